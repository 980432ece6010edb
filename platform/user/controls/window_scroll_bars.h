// The scroll bars of windows (WS_VSCROLL, WS_HSCROLL): their ranges and
// positions, kept per window, and where they lie in the window. The
// non-client code paints them and hands presses on them to the tracker.
#pragma once

#include "scroll_bar_geometry.h"

namespace pnv::user::controls {

// bar: SB_VERT or SB_HORZ. The state of a window that never set one is the
// default range 0 to 100 at 0.
ScrollState window_scroll_state(HWND window, int bar);
void set_window_scroll_state(HWND window, int bar, const ScrollState& state);
// Forgets a window's bars (when it is destroyed).
void forget_window_scroll_bars(HWND window);

// The bar's rectangle in window coordinates (relative to the window
// rectangle's top-left), empty when the window does not show it.
RECT window_scroll_bar_rect(HWND window, int bar);

}  // namespace pnv::user::controls
