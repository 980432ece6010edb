// The welcome window's layout: which picture suits the screen, the fonts,
// the texts joined from the program's string table, and where each part
// goes.
#pragma once

#include <string>

#include "welcome_state.h"

namespace pnv::utl::screens {

// From the screen's NUMCOLORS (-1 on a true-colour screen, which has more
// than enough), RASTERCAPS and SIZEPALETTE.
ColourClass classify_display(int num_colours, int raster_caps, int palette_size);

// Strings first..first + count - 1 of a module, joined by the separator;
// a string ending in a line feed takes no separator after it.
std::string join_strings(HINSTANCE instance, WORD first, WORD count, const char* separator);

// Loads the picture, logo, fonts and texts of the state's description and
// lays the window out; what cannot be loaded takes its stand-in size.
void lay_out_welcome(WelcomeState& s);

// The picture resource of the colour class (locked by the caller).
WORD welcome_picture_id(const WelcomeState& s);

}  // namespace pnv::utl::screens
