// SetScrollPos and its companions: SB_CTL talks to a scroll-bar control
// through its messages; SB_VERT and SB_HORZ change the window's own bars.
#include <initializer_list>

#include "guard.h"
#include "scroll_bar_control.h"
#include "window_scroll_bars.h"

using pnv::user::controls::ScrollState;

namespace {

bool is_window_bar(int bar) { return bar == SB_VERT || bar == SB_HORZ; }

// The frame changes when a bar comes or goes: the client area is recomputed.
void frame_changed(HWND window) {
  SetWindowPos(window, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void redraw_window_bar(HWND window, int bar) {
  if (bar == SB_BOTH) {
    pnv::user::controls::repaint_window_scroll_bar(window, SB_VERT);
    pnv::user::controls::repaint_window_scroll_bar(window, SB_HORZ);
  } else {
    pnv::user::controls::repaint_window_scroll_bar(window, bar);
  }
}

// A window bar whose range is empty disappears; one with a range appears.
// Answers whether it came or went.
bool show_window_bar_for_range(HWND window, int bar, const ScrollState& s) {
  const DWORD bit = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
  const DWORD wanted = s.maximum > s.minimum ? (style | bit) : (style & ~bit);
  if (wanted == style) return false;
  SetWindowLong(window, GWL_STYLE, static_cast<LONG>(wanted));
  frame_changed(window);
  return true;
}

}  // namespace

extern "C" {

int SetScrollPos(HWND window, int bar, int position, BOOL redraw) noexcept {
  return pnv::user::guarded<int>(0, [&]() -> int {
    if (!IsWindow(window)) return 0;
    if (bar == SB_CTL) return static_cast<int>(SendMessage(window, SBM_SETPOS, static_cast<WPARAM>(position), redraw));
    if (!is_window_bar(bar)) return 0;
    ScrollState s = pnv::user::controls::window_scroll_state(window, bar);
    const int previous = s.position;
    s.position = position < s.minimum ? s.minimum : (position > s.maximum ? s.maximum : position);
    pnv::user::controls::set_window_scroll_state(window, bar, s);
    if (redraw) redraw_window_bar(window, bar);
    return previous;
  });
}

int GetScrollPos(HWND window, int bar) noexcept {
  return pnv::user::guarded<int>(0, [&]() -> int {
    if (!IsWindow(window)) return 0;
    if (bar == SB_CTL) return static_cast<INT16>(SendMessage(window, SBM_GETPOS, 0, 0));
    if (!is_window_bar(bar)) return 0;
    return pnv::user::controls::window_scroll_state(window, bar).position;
  });
}

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) noexcept {
  pnv::user::guarded_void([&] {
    if (!IsWindow(window)) return;
    if (bar == SB_CTL) {
      SendMessage(window, SBM_SETRANGE, static_cast<WPARAM>(redraw), MAKELPARAM(minimum, maximum));
      return;
    }
    if (!is_window_bar(bar)) return;
    ScrollState s = pnv::user::controls::window_scroll_state(window, bar);
    s.minimum = static_cast<INT16>(minimum);
    s.maximum = static_cast<INT16>(maximum);
    if (s.position < s.minimum) s.position = s.minimum;
    if (s.position > s.maximum) s.position = s.maximum;
    pnv::user::controls::set_window_scroll_state(window, bar, s);
    if (!show_window_bar_for_range(window, bar, s) && redraw) redraw_window_bar(window, bar);
  });
}

void GetScrollRange(HWND window, int bar, INT16 FAR* minimum, INT16 FAR* maximum) noexcept {
  pnv::user::guarded_void([&] {
    int lo = 0;
    int hi = 0;
    if (IsWindow(window)) {
      if (bar == SB_CTL) {
        const LRESULT r = SendMessage(window, SBM_GETRANGE, 0, 0);
        lo = static_cast<INT16>(LOWORD(r));
        hi = static_cast<INT16>(HIWORD(r));
      } else if (is_window_bar(bar)) {
        const ScrollState s = pnv::user::controls::window_scroll_state(window, bar);
        lo = s.minimum;
        hi = s.maximum;
      }
    }
    if (minimum != nullptr) *minimum = static_cast<INT16>(lo);
    if (maximum != nullptr) *maximum = static_cast<INT16>(hi);
  });
}

void ShowScrollBar(HWND window, int bar, BOOL show) noexcept {
  pnv::user::guarded_void([&] {
    if (!IsWindow(window)) return;
    if (bar == SB_CTL) {
      ShowWindow(window, show ? SW_SHOW : SW_HIDE);
      return;
    }
    DWORD bits = 0;
    if (bar == SB_VERT || bar == SB_BOTH) bits |= WS_VSCROLL;
    if (bar == SB_HORZ || bar == SB_BOTH) bits |= WS_HSCROLL;
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    const DWORD wanted = show ? (style | bits) : (style & ~bits);
    if (wanted == style) return;
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(wanted));
    frame_changed(window);
  });
}

BOOL EnableScrollBar(HWND window, int bar, UINT arrows) noexcept {
  return pnv::user::guarded<BOOL>(FALSE, [&]() -> BOOL {
    if (!IsWindow(window)) return FALSE;
    if (bar == SB_CTL) return static_cast<BOOL>(SendMessage(window, SBM_ENABLE_ARROWS, arrows, 0));
    if (!is_window_bar(bar) && bar != SB_BOTH) return FALSE;
    for (int b : {SB_VERT, SB_HORZ}) {
      if (bar != SB_BOTH && bar != b) continue;
      ScrollState s = pnv::user::controls::window_scroll_state(window, b);
      s.disabled_arrows = arrows & ESB_DISABLE_BOTH;
      pnv::user::controls::set_window_scroll_state(window, b, s);
    }
    redraw_window_bar(window, bar);
    return TRUE;
  });
}

}  // extern "C"
