// Calling window procedures: the one way into a window.
#pragma once

#include "user.h"

namespace pnv::user {

// Calls the window's current procedure (a sent message, noted by the spy).
LRESULT send(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Sends to the parent of a child window a WM_COMMAND notification the
// Windows 3.1 way: id in wParam, MAKELPARAM(control, code) in lParam.
LRESULT notify_parent(HWND control, WORD code);

}  // namespace pnv::user
