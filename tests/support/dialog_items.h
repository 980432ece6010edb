// What a dialog's controls show, read as the tests compare it: the items of a
// list box or combo box and the text of a control, each whole however long.
#pragma once

#include <string>
#include <vector>

#include "win16.h"

namespace pnv::test {

// The texts of the items of the list box or combo box id, in their order.
std::vector<std::string> list_items(HWND dialog, int id);

// The text of the control id ("" when the dialog has no such control).
std::string dialog_item_text(HWND dialog, int id);

// The centre of a window's rectangle on the screen.
POINT window_centre(HWND window);

}  // namespace pnv::test
