// A person's mouse at a point of a window's client area, through the input
// driver; each call runs the queue until nothing is pending.
#pragma once

#include "win16.h"

namespace pnv::test {

POINT client_to_screen(HWND window, int x, int y);
void press_at(HWND window, int x, int y);
void release_at(HWND window, int x, int y);
void move_pointer_to(HWND window, int x, int y);

}  // namespace pnv::test
