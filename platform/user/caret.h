#pragma once

#include "user.h"

namespace pnv::user {

// BeginPaint hides the window's caret while it paints; EndPaint shows it.
void caret_hide_for_paint(HWND window);
void caret_show_after_paint(HWND window);
// The owner is being destroyed.
void caret_window_gone(HWND window);

}  // namespace pnv::user
