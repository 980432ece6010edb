#include "bmb_registry.h"

#include "win16.h"

namespace pnv::utl::kit {

namespace {

// Library-wide, as the display is the same for every registry.
bool g_lacks_light_grey = false;

constexpr COLORREF kLightGrey = RGB(192, 192, 192);

}  // namespace

BMBREGISTRYINFO registry_info(HBMBREGISTRY registry) {
  BMBREGISTRYINFO info{};
  if (registry == 0 || PLIST_UGETPROP(registry, 0, &info, sizeof info) != static_cast<INT16>(sizeof info)) return {};
  return info;
}

bool display_lacks_light_grey() { return g_lacks_light_grey; }

void note_display_light_grey() {
  HDC ic = CreateIC("display", nullptr, nullptr, nullptr);
  if (ic == 0) return;
  g_lacks_light_grey = GetNearestColor(ic, kLightGrey) != kLightGrey;
  DeleteDC(ic);
}

DrawBitmap::DrawBitmap(HBMBREGISTRY registry, WORD resource_id, HBITMAP bitmap) : m_bitmap(bitmap) {
  if (m_bitmap == 0) {
    const BMBREGISTRYINFO info = registry_info(registry);
    if (info.instance != 0) m_bitmap = LoadBitmap(info.instance, MAKEINTRESOURCE(resource_id));
    m_owned = m_bitmap != 0;
  }
  BITMAP b{};
  if (m_bitmap != 0 && GetObject(m_bitmap, sizeof b, &b) == static_cast<int>(sizeof b)) {
    m_width = b.bmWidth;
    m_height = b.bmHeight;
  }
}

DrawBitmap::~DrawBitmap() {
  if (m_owned) DeleteObject(m_bitmap);
}

void DrawBitmap::blit(HDC dc, int x, int y, int w, int h, DWORD rop) const {
  if (m_bitmap == 0) return;
  HDC memory = CreateCompatibleDC(0);
  if (memory == 0) return;
  const HGDIOBJ old = SelectObject(memory, m_bitmap);
  StretchBlt(dc, x, y, w, h, memory, 0, 0, m_width, m_height, rop);
  SelectObject(memory, old);
  DeleteDC(memory);
}

}  // namespace pnv::utl::kit
