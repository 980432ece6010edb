// What the program keeps while it runs: its instance, its windows, the
// roll-up set it offers and the picture it shows. One instance for the
// whole program, as a Windows program keeps such things in its data segment.
#pragma once

#include <cstdint>

#include "picture.h"
#include "rollups.h"
#include "win16.h"

namespace pnv::host {

struct HostState {
  HINSTANCE instance = 0;
  HWND main_window = 0;
  HWND status_bar = 0;
  HMENU source_menu = 0;  // the menu from the resources: the owner-drawn copies read it
  HMENU menu_bar = 0;     // the bar the window shows, of owner-drawn copies
  ROLLUPENTRY rollups[1]{};
  ROLLUPSET rollup_set{};
  Picture picture;
};

HostState& host();

// The program's own string-table text (an empty text when it is missing).
const char* host_text(UINT id);

}  // namespace pnv::host
