// What every dialog of the program does the same way: the kit's look on its
// controls, the answer to their colour requests, and the program's texts.
#pragma once

#include <optional>
#include <string>

#include "win16.h"

namespace pnv::host {

// The kit's controls in the dialog, centred over its owner.
void give_kit_look(HWND dialog);

// The kit's answer to a colour request of a control, or nothing for any
// other message.
std::optional<BOOL> kit_colour_answer(UINT message, WPARAM wparam, LPARAM lparam);

// A text of the program's string table (empty when it has none).
std::string load_text(HINSTANCE instance, UINT id);

// A warning box over the dialog with the text, the caption and the
// exclamation mark.
void warn(HWND owner, const std::string& text, const std::string& caption);

}  // namespace pnv::host
