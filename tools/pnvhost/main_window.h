// The main window: the menu bar, the picture on the workspace and the
// status bar, and the commands of its menus.
#pragma once

#include <cstdint>

#include "win16.h"

namespace pnv::host {

inline constexpr uint16_t kPictureWidth = 160;
inline constexpr uint16_t kPictureHeight = 120;
inline constexpr uint16_t kLargePictureWidth = 512;
inline constexpr uint16_t kLargePictureHeight = 384;
// Where the picture sits in the client area.
inline constexpr int kPictureMargin = 8;

bool register_main_window(HINSTANCE instance);
HWND create_main_window(HINSTANCE instance);

// The menu commands (main_commands.cpp).
void run_command(HWND window, UINT id);
void start_picture(HWND window);

}  // namespace pnv::host
