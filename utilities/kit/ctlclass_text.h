// Text as the kit's painted controls draw it: in the control's font, on an
// opaque face-grey background, black when enabled and grey when disabled,
// optionally over a white copy one pixel off for an engraved look.
#pragma once

#include <string_view>

#include "win16.h"

namespace pnv::utl::kit {

enum KitTextFlags : unsigned {
  kTextWhiteUpLeft = 1,     // a white copy up and to the left first
  kTextWhiteDownRight = 2,  // a white copy down and to the right first
  kTextGrey = 4,            // disabled
  kTextBlack = 8,           // enabled
  kTextNavy = 16,
};

void draw_kit_text(HDC dc, HWND control, std::string_view text, RECT rect, UINT format, unsigned flags);

// kTextGrey for a disabled control, kTextBlack otherwise.
unsigned enabled_text_flags(HWND control);

// The part of the window procedure every kit control shares: a window that
// no longer exists answers 0 instead of reaching a procedure.
LRESULT call_previous(WNDPROC previous, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The window text, cut to fit size - 1 characters.
int window_text(HWND window, char* buffer, int size);

}  // namespace pnv::utl::kit
