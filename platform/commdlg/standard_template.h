// The dialogs' own templates, built in memory in the compiled layout that
// DialogBoxIndirectParam reads: the open and the save dialog share one
// arrangement and differ in caption and in the file-type label.
#pragma once

#include <cstdint>
#include <vector>

#include "wintypes.h"

namespace pnv::commdlg {

// With multiple selection the file list takes extended selections.
std::vector<uint8_t> standard_template(bool save, bool multiple);

// A moveable global block holding the bytes; 0 when it cannot be made.
HGLOBAL template_block(const std::vector<uint8_t>& bytes);

}  // namespace pnv::commdlg
