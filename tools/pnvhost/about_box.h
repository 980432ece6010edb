// The About box of the Help menu. Its messages go to the credits screen
// first: double-clicking the picture turns the box into the credits.
#pragma once

#include "win16.h"

namespace pnv::host {

bool register_about_picture(HINSTANCE instance);
void show_about_box(HWND owner);

}  // namespace pnv::host
