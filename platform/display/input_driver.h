// The input driver inside the platform: where the pointer is, which buttons
// and keys are down now, and the one place input goes (the windowing layer
// installs it), so that tests, scripts and the live window all give input
// the same way.
#pragma once

#include "wintypes.h"

namespace pnv::display {

struct InputEvent {
  enum class Kind { kMove, kButton, kKey, kChar } kind = Kind::kMove;
  int x = 0;
  int y = 0;
  int button = 0;  // PNV_BUTTON_...
  bool down = false;
  UINT key = 0;  // virtual key; the character for kChar
};

using InputSink = void (*)(const InputEvent& event);
void set_input_sink(InputSink sink);

struct PointerPosition {
  int x = 0;
  int y = 0;
};
PointerPosition pointer_position();
// Moves the pointer without making input (SetCursorPos makes its own).
bool button_down(int button);
bool key_down(UINT virtual_key);

}  // namespace pnv::display
