// The steps the open dialog's hook is made of: the file type's pattern and
// extension, the current file whose keywords and notes are shown, saving
// their edits, the preview, the options section, the file list's selection
// and OK.
#pragma once

#include <string>

#include "opendlg_state.h"

namespace pnv::utl::filedlg {

// Takes the pattern list and default extension of the selected file type;
// with host_step the host may name a directory for the type.
void file_type_step(HWND dialog, OpenDialogState& state, bool host_step);

// The full name of the file named in the file-name edit, with the default
// extension where it names no other; empty for no name or a pattern.
std::string current_file_name(HWND dialog, const OpenDialogState& state);
// When the file named changed: offers to save the edits and asks the host
// to show the new file's keywords, notes and preview.
void current_file_step(HWND dialog, OpenDialogState& state);
// Offers to save edited keywords and notes (ending: the dialog is closing).
void save_step(HWND dialog, OpenDialogState& state, bool ending);
// Asks the host to draw the preview of the current file (forced: of name).
void preview_step(HWND dialog, OpenDialogState& state, bool forced, const char* name = "");

// The options section hidden (the dialog shortened to the options button)
// or shown at the dialog's full size.
void collapse_options(HWND dialog, OpenDialogState& state);
void expand_options(HWND dialog, OpenDialogState& state);
// True when the file browser program is installed.
bool browser_exists();

// The file list's selection written into the file-name edit.
void name_step(HWND dialog, OpenDialogState& state);
// Before the platform dialog handles OK: a typed pattern or directory is
// taken, the preview state and the chosen name told to the host. The answer
// is the hook's: non-zero keeps the dialog open.
UINT ok_processing(HWND dialog, OpenDialogState& state);

}  // namespace pnv::utl::filedlg
