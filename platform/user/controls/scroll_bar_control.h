// The system's "ScrollBar" class. A scroll-bar control keeps its range,
// position and disabled arrows in its window words and tells its parent of
// presses with WM_VSCROLL / WM_HSCROLL (code in wParam, MAKELPARAM(position,
// control) in lParam); it never moves its own position: the parent does,
// with SetScrollPos.
#pragma once

#include "scroll_bar_geometry.h"

namespace pnv::user::controls {

ScrollState control_scroll_state(HWND bar);
void set_control_scroll_state(HWND bar, const ScrollState& state, bool redraw);

LRESULT CALLBACK scroll_bar_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace pnv::user::controls
