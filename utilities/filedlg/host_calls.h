// What the dialogs say to the host and the user: messages delivered by a
// direct call of the host's hook, the library's warning boxes and its texts.
#pragma once

#include <string>

#include "opendlg_state.h"

namespace pnv::utl::filedlg {

// Calls the host hook with (dialog, message, 0, value); 0 without one.
UINT call_host(HWND dialog, const OpenDialogState& state, UINT message, LPARAM value);
// Hands a dialog message on to the host hook; its answer, 0 without one.
UINT pass_on(HWND dialog, const OpenDialogState& state, UINT message, WPARAM wparam, LPARAM lparam);
// The same with a pointer to a pointer to the name.
UINT tell_host_name(HWND dialog, const OpenDialogState& state, UINT message, const char* name);

// A text of the library's string table (at most 99 characters).
std::string dialog_text(UINT id);
// A warning box (exclamation, OK) with the text, captioned with the title.
void warn(HWND owner, const OpenDialogState& state, UINT text_id);

}  // namespace pnv::utl::filedlg
