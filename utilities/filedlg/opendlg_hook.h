// The open dialog's hook: what it does with the platform dialog's messages
// and commands.
#pragma once

#include "opendlg_state.h"

namespace pnv::utl::filedlg {

void start_dialog(HWND dialog, OpenDialogState& state);
UINT dialog_command(HWND dialog, OpenDialogState& state, UINT message, WPARAM wparam, LPARAM lparam);
// A state of a call now running, or null for anything else.
OpenDialogState* running_state(LPARAM pointer);

}  // namespace pnv::utl::filedlg
