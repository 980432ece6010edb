// Starting and ending the credits in the host's About window.
#pragma once

#include "credits_state.h"

namespace pnv::utl::screens {

// The host's picture: the first child that answers WM_USER + 1 with
// something other than 0; 0 when there is none.
HWND credits_picture(HWND host);

// Loads and lays out everything and starts the timer; false (with nothing
// left behind) when the text is not sound or a picture is missing.
bool start_credits(HWND host);
// Kills the timer and releases what the start took.
void end_credits();

}  // namespace pnv::utl::screens
