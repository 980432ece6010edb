// The keyword search over the current directory or every directory of the
// drive shown in the open dialog's drive combo.
#pragma once

#include "opendlg_state.h"

namespace pnv::utl::filedlg {

// Lists in the open dialog the files with the default extension whose
// keywords (asked of the host) satisfy the expression, or every such file
// when keywords is null. keywords is split in place. A list that could not
// hold everything is warned about in a box owned by owner.
void keyword_search(HWND open_dialog, HWND owner, OpenDialogState& state, char* keywords, bool all_directories);

}  // namespace pnv::utl::filedlg
