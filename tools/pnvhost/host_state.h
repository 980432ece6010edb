// What the program keeps while it runs: its instance, its windows, the
// roll-up set it offers and the picture it shows. One instance for the
// whole program, as a Windows program keeps such things in its data segment.
#pragma once

#include <cstdint>
#include <string>

#include "host_dialogs.h"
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
  std::string picture_path;  // the file the picture came from or went to; empty for a new one
  double picture_date = 0;   // when it was made or saved: days since 30 December 1899
  StatusFormats status_formats;
  PageSetup page_setup;
};

// The program's folder, and the settings file and section of the status
// bar's formats.
inline constexpr const char* kProgramFolder = "C:\\PNVHOST";
inline constexpr const char* kHostSettingsFile = "C:\\PNVHOST\\PNVHOST.INI";
inline constexpr const char* kStatusSection = "Status Bar";

HostState& host();

// The program's own string-table text (an empty text when it is missing).
const char* host_text(UINT id);

}  // namespace pnv::host
