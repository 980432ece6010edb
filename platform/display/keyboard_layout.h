// The keyboard layout: the US keys, which character each makes with and
// without Shift, and back.
#pragma once

#include "wintypes.h"

namespace pnv::display {

// The character of a key (0 for none); Caps Lock turns letters only.
int layout_character(UINT virtual_key, bool shift, bool caps_lock);
struct KeyStroke {
  UINT virtual_key = 0;  // 0: no key makes it
  bool shift = false;
};
KeyStroke layout_key_for(unsigned char character);

}  // namespace pnv::display
