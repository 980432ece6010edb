// Operations on windows that several exports share.
#pragma once

#include "window.h"

namespace pnv::user {

// SetWindowPos itself: the messages, the z-order, what needs painting.
bool set_window_pos(HWND window, HWND insert_after, int x, int y, int cx, int cy, UINT flags);
// Sends WM_NCCALCSIZE for the window rectangle and stores the client area.
void recalc_client(HWND window);
// Paints now everything of the thread that is pending (MoveWindow with
// repaint, UpdateWindow of the desktop).
void update_now(HWND window);
// The window under a screen point and its hit-test code, looked up the way
// mouse input is: shown windows from the top, HTTRANSPARENT passing
// through, disabled children giving way to their parent. 0 over nothing.
HWND window_at(POINT screen, int* hit);
// Activation and focus when windows come and go (activation.cpp).
void activate_window(HWND window, bool by_click);
void activation_after_hide(HWND window);
// The focus leaves a window that goes (to its parent, when allowed and
// able to take it) or is disabled (to no window).
void focus_window_gone(HWND window, bool to_parent_allowed);
void capture_window_gone(HWND window);
HWND active_window();
// Drops the window from the focus, activation and capture without messages.
void forget_window(HWND window);
// Runs the move loop of WM_SYSCOMMAND SC_MOVE (move_loop.cpp).
void run_move_loop(HWND window, bool by_mouse, POINT start);
bool destroy_window(HWND window);

}  // namespace pnv::user
