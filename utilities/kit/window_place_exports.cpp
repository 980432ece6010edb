// Placing windows: centred on the screen or another window, and kept on
// the screen, at most a border's width off any edge.
#include "export_guard.h"
#include "utlwin.h"
#include "win16.h"

namespace {

struct ScreenMetrics {
  int width = 0;  // 0: not read yet
  int height = 0;
  int border_x = 0;
  int border_y = 0;
};

ScreenMetrics g_screen;

const ScreenMetrics& screen() {
  if (g_screen.width == 0) {
    g_screen.width = GetSystemMetrics(SM_CXSCREEN);
    g_screen.height = GetSystemMetrics(SM_CYSCREEN);
    g_screen.border_x = GetSystemMetrics(SM_CXBORDER);
    g_screen.border_y = GetSystemMetrics(SM_CYBORDER);
  }
  return g_screen;
}

struct Placement {
  int x, y, w, h;
};

Placement current(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Right, left, bottom, top, in that order: a window larger than the screen
// ends at the top-left.
Placement on_screen(Placement p) {
  const ScreenMetrics& s = screen();
  if (p.x + p.w > s.width + s.border_x) p.x = s.width + s.border_x - p.w;
  if (p.x < -s.border_x) p.x = -s.border_x;
  if (p.y + p.h > s.height + s.border_y) p.y = s.height + s.border_y - p.h;
  if (p.y < -s.border_y) p.y = -s.border_y;
  return p;
}

// p is in screen coordinates; a child window moves in its parent's client.
void move_to(HWND window, const Placement& p) {
  POINT at{static_cast<INT16>(p.x), static_cast<INT16>(p.y)};
  if ((GetWindowLong(window, GWL_STYLE) & WS_CHILD) != 0 && GetParent(window) != 0)
    ScreenToClient(GetParent(window), &at);
  SetWindowPos(window, 0, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Placement centred_on_screen(Placement p) {
  const ScreenMetrics& s = screen();
  p.x = (s.width - p.w) / 2;
  p.y = (s.height - p.h) / 2;
  return p;
}

}  // namespace

extern "C" {

PNV_API void UTLCENTERWINDOWONSCREEN(HWND window) noexcept {
  pnv::guarded([&] {
    if (!IsWindow(window)) return;
    const ScreenMetrics& s = screen();
    Placement p = centred_on_screen(current(window));
    if (p.x < -s.border_x) p.x = -s.border_x;
    if (p.y < -s.border_y) p.y = -s.border_y;
    move_to(window, p);
  });
}

PNV_API void UTLCENTERWINDOWONWINDOW(HWND window, HWND reference) noexcept {
  pnv::guarded([&] {
    if (!IsWindow(window)) return;
    Placement p = current(window);
    if (reference == 0 || !IsWindow(reference) || IsIconic(reference)) {
      p = centred_on_screen(p);
    } else {
      const Placement r = current(reference);
      p.x = r.x + (r.w - p.w) / 2;
      p.y = r.y + (r.h - p.h) / 2;
    }
    move_to(window, on_screen(p));
  });
}

PNV_API void UTLCENTERWINDOWONPARENT(HWND window) noexcept {
  pnv::guarded([&] { UTLCENTERWINDOWONWINDOW(window, GetParent(window)); });
}

PNV_API BOOL UTLENSUREWINDOWONSCREEN(HWND window) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (!IsWindow(window)) return FALSE;
    const Placement was = current(window);
    const Placement p = on_screen(was);
    if (p.x == was.x && p.y == was.y) return FALSE;
    move_to(window, p);
    return TRUE;
  });
}

PNV_API INT16 UTLGETCTLRECT(HWND dialog, WORD id, RECT FAR* rect) noexcept {
  return pnv::guarded(static_cast<INT16>(0), [&]() -> INT16 {
    if (rect == nullptr) return 0;
    *rect = RECT{};
    const HWND control = GetDlgItem(dialog, id);
    if (control == 0) return 0;
    RECT r;
    GetWindowRect(control, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ScreenToClient(dialog, &corners[0]);
    ScreenToClient(dialog, &corners[1]);
    *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    return rect->bottom;
  });
}

}  // extern "C"
