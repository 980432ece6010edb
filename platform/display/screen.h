// The screen surface that screen and window contexts draw on.
#pragma once

#include "surface.h"

namespace pnv::display {

// The screen, created at the default size on first use.
raster::Surface& screen_surface();
int screen_depth();
// A new screen of this size and depth (4, 8 or 24 bits), cleared to the
// desktop colour, with the system palette back to its static colours; false
// and nothing changed for a size or depth the screen cannot take.
bool configure_screen(int width, int height, int bits_per_pixel);

}  // namespace pnv::display
