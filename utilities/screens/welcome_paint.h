// Drawing the welcome window, and the logical palette its picture brings on
// palette screens.
#pragma once

#include "welcome_state.h"

namespace pnv::utl::screens {

void paint_welcome(HDC dc, WelcomeState& s);

// The logo: on colour screens a shadow, then the logo in its colour (or six
// bands); on two-colour screens the bitmap as it is.
void draw_logo(HDC dc, const WelcomeState& s);

// A logical palette of the picture's colour table on a palette screen of
// 256 entries, or 0.
HPALETTE make_picture_palette(HGLOBAL picture);
// Selects and realises the palette for a window; answers the palette the
// window's device context had before.
HPALETTE realise_palette(HWND window, HPALETTE palette);

}  // namespace pnv::utl::screens
