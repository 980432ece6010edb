// Small drawing and window helpers the program's windows share.
#pragma once

#include "win16.h"

namespace pnv::host {

// Registers a plain class of the program with the arrow cursor; background
// may be 0 (the window paints all of itself).
bool register_window_class(HINSTANCE instance, const char* name, WNDPROC procedure, HBRUSH background = 0);

// One-pixel edges around rect: light along the top and left, dark along
// the bottom and right (swap them for a sunken look).
void draw_bevel(HDC dc, const RECT& rect, HBRUSH light, HBRUSH dark);

}  // namespace pnv::host
