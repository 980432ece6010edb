// The texture roll-up: the style list from the style table, the seed with
// the kit's spinner, the two colours through the quick picker, the detail
// slider and the fill buttons. It edits the picture's parameter block; the
// main window does the fills.
#pragma once

#include "win16.h"

namespace pnv::host {

// Sets up the program's roll-up set (one entry, the texture roll-up).
void init_rollup_set(HWND main_window);
// Opens the roll-up (or brings it back); its window, or 0.
HWND open_texture_rollup();

BOOL CALLBACK texture_rollup_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace pnv::host
