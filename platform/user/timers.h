#pragma once

#include "user.h"

namespace pnv::user {

// Ends the timers of a window that is being destroyed.
void kill_window_timers(HWND window);

}  // namespace pnv::user
