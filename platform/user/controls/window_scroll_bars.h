// The scroll bars of windows (WS_VSCROLL, WS_HSCROLL): their ranges and
// positions, kept per window, painted in the window's frame, and pressed
// with the mouse through a tracking loop that tells the window itself
// (WM_VSCROLL / WM_HSCROLL with 0 for the control).
#pragma once

#include "scroll_bar_geometry.h"

namespace pnv::user::controls {

// bar: SB_VERT or SB_HORZ. A window that never set one has the range 0 to
// 100 at 0.
ScrollState window_scroll_state(HWND window, int bar);
void set_window_scroll_state(HWND window, int bar, const ScrollState& state);

// Paints the bar at once, if the window shows it.
void repaint_window_scroll_bar(HWND window, int bar);

// Follows a press on a window's bar (hit: HTVSCROLL or HTHSCROLL) until the
// button goes up.
void track_window_scroll_bar(HWND window, int hit, POINT screen);

}  // namespace pnv::user::controls
