// A screenshot of one window as it shows on the screen, frame included.
#include "display_input.h"
#include "guard.h"
#include "window.h"

extern "C" BOOL PnvDisplayScreenshotWindow(const char* host_path, HANDLE window) noexcept {
  return pnv::user::guarded<BOOL>(FALSE, [&]() -> BOOL {
    const pnv::user::Window* w = pnv::user::find_window(window);
    if (w == nullptr || host_path == nullptr) return FALSE;
    const pnv::user::Rect r = pnv::user::window_on_screen(*w);
    RECT rect;
    SetRect(&rect, r.left, r.top, r.right, r.bottom);
    return PnvDisplayScreenshotRect(host_path, &rect);
  });
}
