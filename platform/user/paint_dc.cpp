// BeginPaint and EndPaint, and the window contexts of GetDC and GetWindowDC:
// contexts on the screen clipped to what of the window shows.
#include "caret.h"
#include "device_context.h"
#include "dispatch.h"
#include "guard.h"
#include "visible_region.h"

using namespace pnv::user;

extern "C" {

HDC BeginPaint(HWND window, PAINTSTRUCT FAR* paint) noexcept {
  return guarded<HDC>(0, [&]() -> HDC {
    Window* w = find_window(window);
    if (w == nullptr || paint == nullptr) return 0;
    caret_hide_for_paint(window);
    if (w->frame_pending) {
      w->frame_pending = false;
      send(window, WM_NCPAINT, 1, 0);
      w = find_window(window);
      if (w == nullptr) return 0;
    }
    const Rect client = client_on_screen(*w);
    Region update = w->update;
    update.offset(client.left, client.top);
    Region clip = Region::combine(visible_region(window, false), update, Region::Op::kAnd);
    const Rect bounds = w->update.bounds();
    const bool erase = w->erase_pending;
    // Validated before the procedure draws, so that what it invalidates
    // while painting is kept for the next round.
    w->update = Region();
    w->erase_pending = false;
    const HDC dc = pnv::gdi::create_window_dc(client, std::move(clip));
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    SetRect(&paint->rcPaint, bounds.left, bounds.top, bounds.right, bounds.bottom);
    paint->fErase = FALSE;
    if (dc != 0 && erase) paint->fErase = send(window, WM_ERASEBKGND, dc, 0) == 0 ? TRUE : FALSE;
    return dc;
  });
}

void EndPaint(HWND window, const PAINTSTRUCT FAR* paint) noexcept {
  guarded_void([&] {
    if (paint != nullptr && paint->hdc != 0) pnv::gdi::release_window_dc(paint->hdc);
    caret_show_after_paint(window);
  });
}

HDC GetDC(HWND window) noexcept {
  return guarded<HDC>(0, [&]() -> HDC {
    if (window == 0) {
      const Rect screen{0, 0, PnvDisplayWidth(), PnvDisplayHeight()};
      return pnv::gdi::create_window_dc(screen, std::nullopt);
    }
    const Window* w = find_window(window);
    if (w == nullptr) return 0;
    return pnv::gdi::create_window_dc(client_on_screen(*w), visible_region(window, false));
  });
}

HDC GetWindowDC(HWND window) noexcept {
  return guarded<HDC>(0, [&]() -> HDC {
    if (window == 0) return GetDC(0);
    const Window* w = find_window(window);
    if (w == nullptr) return 0;
    return pnv::gdi::create_window_dc(window_on_screen(*w), visible_region(window, true));
  });
}

int ReleaseDC(HWND, HDC dc) noexcept {
  return guarded<int>(0, [&] { return pnv::gdi::release_window_dc(dc) ? 1 : 0; });
}

}  // extern "C"
