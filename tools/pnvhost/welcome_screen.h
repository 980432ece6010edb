// The welcome screen the program shows while it starts, from its own
// pictures, logo and texts.
#pragma once

#include "win16.h"

namespace pnv::host {

// Opens it over the main window; 0 when it is not shown (a minimised start).
HWND show_welcome(HWND main_window, int show_mode);

}  // namespace pnv::host
