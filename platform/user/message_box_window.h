// The message box as a real modal window: text, icon and buttons in the
// Windows 3.1 look, run in a modal loop with its owner disabled.
#pragma once

#include "user.h"

namespace pnv::user {

// Shows the box and answers the id of the button chosen (its default
// button when the loop can never get input).
INT16 run_message_box(HWND owner, LPCSTR text, LPCSTR caption, UINT style, INT16 default_answer);

}  // namespace pnv::user
