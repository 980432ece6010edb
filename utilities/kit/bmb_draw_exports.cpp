// Drawing bitmaps into control faces: stretched over a rectangle, at their
// own size, and the buttons of a registry in their states.
#include <algorithm>

#include "bmb_registry.h"
#include "export_guard.h"
#include "win16.h"

using namespace pnv::utl::kit;

namespace {

constexpr WORD kPressed = 1;

void outline(HDC dc, const RECT& r) { FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); }

// The bitmap of a button's state, loaded into the registry when first
// needed; 0 when it cannot be had.
HBITMAP button_bitmap(HBMBREGISTRY registry, WORD id, WORD state) {
  if (registry == 0 || id == 0) return 0;
  if (PLIST_EXISTPROP(registry, id) <= 0 && !BMBRECORDBITMAPBUTTON(registry, id)) return 0;
  BMBBUTTON record{};
  if (PLIST_UGETPROP(registry, id, &record, sizeof record) != static_cast<INT16>(sizeof record)) return 0;
  if (!BMBLOADBITMAPBUTTON(registry, &record, id, state)) return 0;
  return record.bitmaps[state];
}

// Pressed faces are shown inverted where the display cannot show the grey
// they are drawn on.
DWORD button_rop(WORD state) { return state == kPressed && display_lacks_light_grey() ? NOTSRCCOPY : SRCCOPY; }

// The largest whole multiple of the bitmap's size that fits, centred.
void draw_centred(HDC dc, const RECT& r, const DrawBitmap& bitmap, DWORD rop) {
  if (bitmap.width() <= 0 || bitmap.height() <= 0) return;
  const int scale = std::max(1, std::min((r.right - r.left) / bitmap.width(), (r.bottom - r.top) / bitmap.height()));
  const int w = scale * bitmap.width();
  const int h = scale * bitmap.height();
  bitmap.blit(dc, (r.left + r.right - w) / 2, (r.top + r.bottom - h) / 2, w, h, rop);
}

}  // namespace

extern "C" {

PNV_API void BMBDRAWBITMAP(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD resource_id, HBITMAP bitmap,
                           DWORD rop) noexcept {
  pnv::guarded([&] {
    if (rect == nullptr) return;
    const DrawBitmap b(registry, resource_id, bitmap);
    if (!b) return;
    b.blit(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, rop);
    if (registry_info(registry).three_d == 0) outline(dc, *rect);
  });
}

PNV_API void BMBDRAWBITMAPINRECT(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD resource_id, HBITMAP bitmap,
                                 DWORD rop) noexcept {
  BMBDRAWBITMAP(registry, dc, rect, resource_id, bitmap, rop);
}

PNV_API void BMBDRAWBITMAPNOSTRETCH(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD resource_id,
                                    HBITMAP bitmap, DWORD rop, WORD corner) noexcept {
  pnv::guarded([&] {
    if (rect == nullptr) return;
    const DrawBitmap b(registry, resource_id, bitmap);
    if (!b) return;
    const int x = corner != 0 ? rect->right - b.width() - 2 : rect->left;
    const int y = corner != 0 ? rect->bottom - b.height() - 2 : rect->top;
    b.blit(dc, x, y, b.width(), b.height(), rop);
  });
}

PNV_API BOOL BMBDRAWBITMAPBUTTON(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD id, WORD state) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (rect == nullptr) return FALSE;
    const HBITMAP bitmap = button_bitmap(registry, id, state);
    if (bitmap == 0) return FALSE;
    const int old_mode = SetStretchBltMode(dc, COLORONCOLOR);
    BMBDRAWBITMAPINRECT(registry, dc, rect, 0, bitmap, button_rop(state));
    SetStretchBltMode(dc, old_mode);
    return TRUE;
  });
}

PNV_API BOOL BMBDRAW3DBITMAPBUTTON(HBMBREGISTRY registry, HDC dc, const RECT FAR* rect, WORD id, WORD state) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (rect == nullptr) return FALSE;
    const HBITMAP handle = button_bitmap(registry, id, state);
    if (handle == 0) return FALSE;
    const bool three_d = registry_info(registry).three_d != 0;
    RECT inner = *rect;
    if (three_d) {
      BMBDRAW3DBACKGROUND(dc, rect, state == kPressed, 1);
      InflateRect(&inner, -2, -2);
    }
    const int old_mode = SetStretchBltMode(dc, COLORONCOLOR);
    draw_centred(dc, inner, DrawBitmap(registry, 0, handle), button_rop(state));
    SetStretchBltMode(dc, old_mode);
    if (!three_d) outline(dc, *rect);
    return TRUE;
  });
}

}  // extern "C"
