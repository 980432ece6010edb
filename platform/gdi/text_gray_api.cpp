// GrayString: text drawn into a monochrome bitmap by the caller's output
// function (or TextOut), then copied to the context through a half-tone:
// every other inked pixel, in the brush's colour.
#include <cstring>

#include "display.h"
#include "export_guard.h"
#include "font_object.h"
#include "gdi_objects.h"
#include "painter.h"

using namespace pnv::gdi;

namespace {

// A memory context on a fresh white monochrome bitmap, with the target's
// font and black text on a transparent background; cleans up after itself.
class MaskContext {
 public:
  MaskContext(const DeviceContext& target, int width, int height) {
    m_dc = CreateCompatibleDC(target.handle());
    m_bitmap = CreateBitmap(width, height, 1, 1, nullptr);  // refuses sizes past its limits
    auto* bitmap = find_as<BitmapObject>(m_bitmap);
    if (m_dc == 0 || bitmap == nullptr || SelectObject(m_dc, m_bitmap) == 0) return;
    bitmap->surface().fill(kWhitePixel);
    m_surface = &bitmap->surface();
    if (target.state().font != 0) SelectObject(m_dc, target.state().font);
    SetTextColor(m_dc, RGB(0, 0, 0));
    SetBkMode(m_dc, TRANSPARENT);
  }
  ~MaskContext() {
    if (m_dc != 0) DeleteDC(m_dc);  // drops its selections first
    if (m_bitmap != 0) DeleteObject(m_bitmap);
  }
  MaskContext(const MaskContext&) = delete;
  MaskContext& operator=(const MaskContext&) = delete;

  bool valid() const { return m_surface != nullptr; }
  HDC dc() const { return m_dc; }
  const Surface& surface() const { return *m_surface; }

 private:
  static constexpr Pixel kWhitePixel = 0xFFFFFFu;
  HDC m_dc = 0;
  HBITMAP m_bitmap = 0;
  Surface* m_surface = nullptr;
};

void copy_grayed(DeviceContext& target, const Surface& mask, int x, int y, HBRUSH brush_handle) {
  Painter painter(target);
  if (!painter.valid()) return;
  const auto* brush = find_as<BrushObject>(brush_handle);
  const Pixel plain = painter.device_colour(GetSysColor(COLOR_WINDOWTEXT));
  for (int my = 0; my < mask.height(); ++my) {
    for (int mx = 0; mx < mask.width(); ++mx) {
      if (mask.pixel(mx, my) != 0) continue;  // white: no ink
      const IntPoint s = target.to_surface(x + mx, y + my);
      if (((s.x + s.y) & 1) != 0) continue;
      Pixel colour = plain;
      if (brush != nullptr && !painter.brush_pixel(*brush, s.x, s.y, colour)) continue;
      painter.put(s.x, s.y, colour);
    }
  }
}

}  // namespace

extern "C" PNV_API BOOL GrayString(HDC handle, HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x,
                                   int y, int width, int height) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    DeviceContext* target = find_dc(handle);
    if (target == nullptr) return FALSE;
    // Without an output function, or without a size, data is the text.
    const auto* text = reinterpret_cast<LPCSTR>(data);
    const bool data_is_text = output == nullptr || width == 0 || height == 0;
    if (data_is_text && text == nullptr) return FALSE;
    if (data_is_text && count == 0) count = static_cast<int>(std::strlen(text));
    if (width == 0 || height == 0) {
      const DWORD extent = GetTextExtent(handle, text, count);
      if (width == 0) width = LOWORD(extent);
      if (height == 0) height = HIWORD(extent);
    }
    if (width <= 0 || height <= 0) return TRUE;  // nothing to gray

    MaskContext mask(*target, width, height);
    if (!mask.valid()) return FALSE;
    const BOOL drawn = output != nullptr ? output(mask.dc(), data, count) : TextOut(mask.dc(), 0, 0, text, count);
    if (!drawn) return FALSE;
    copy_grayed(*target, mask.surface(), x, y, brush);
    return TRUE;
  });
}
