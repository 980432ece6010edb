// The status bar along the bottom of the main window: one sunken panel on
// the kit's face, showing a read-out of the picture.
#pragma once

#include "win16.h"

namespace pnv::host {

inline constexpr int kStatusBarHeight = 20;

bool register_status_bar(HINSTANCE instance);
HWND create_status_bar(HWND parent, HINSTANCE instance);
// Keeps the bar along the bottom of the parent's client area.
void place_status_bar(HWND bar, int client_width, int client_height);
// Shows the read-out of the current picture again.
void refresh_status_bar();

}  // namespace pnv::host
