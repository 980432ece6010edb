// The text that cut and copy leave for paste. Kept inside the process: the
// platform has no clipboard shared with other programs.
#pragma once

#include <string>

namespace pnv::user::controls {

std::string& edit_clipboard();

}  // namespace pnv::user::controls
