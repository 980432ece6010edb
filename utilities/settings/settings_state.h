// Where the suite's settings files are: found once, then kept for every
// client of the library until it is unloaded.
#pragma once

#include "wintypes.h"

namespace pnv::utl::settings {

// Each path buffer holds 145 characters and a terminator.
constexpr INT16 kPathSize = 146;

struct SettingsState {
  INT16 initialised = 0;
  // Ends in a backslash once found; empty while the files are not found.
  char config_dir[kPathSize] = {};
  // Full paths, upper-cased; empty while the files are not found, so that
  // reads fall back to their defaults.
  char common_file[kPathSize] = {};
  char printer_file[kPathSize] = {};
  char font_file[kPathSize] = {};
};

SettingsState& state();

// Looks for the files again unless they were found; callers go on with
// whatever that leaves, defaults included.
void ensure_initialised();

// Back to the state of a freshly loaded library. The library itself never
// forgets the files; tests need each case to start before the first call.
void forget_settings_files();

}  // namespace pnv::utl::settings
