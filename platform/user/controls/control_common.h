// What every standard control does the same way: asking its parent for
// colours, telling its parent what happened, keeping its font, and reading
// the point of a mouse message.
#pragma once

#include "kernel_strings.h"
#include "user.h"

namespace pnv::user::controls {

// Sends WM_CTLCOLOR to the control's parent (or the control itself when it
// has none) and answers the brush to paint the background with. A parent
// that answers 0 gets the default colours from DefWindowProc, as a window
// procedure that leaves the message would.
HBRUSH ask_parent_colours(HWND control, HDC dc, int ctlcolor_type);

// WM_COMMAND to the parent: the control's id, the control and the code.
void notify_parent(HWND control, UINT code);

// The font kept in the control's window word at `offset` (0: the system
// font), selected into dc; answers the font it replaced (to reselect).
HFONT select_control_font(HWND control, int offset, HDC dc);

// The point of a mouse message, in client coordinates.
POINT mouse_point(LPARAM lparam);

}  // namespace pnv::user::controls
