// Whether the screen has colours enough for the three-dimensional look.
#pragma once

namespace pnv::utl::settings {

// A colour count as the display reports it: -1 means more than 256 colours,
// so the count is taken as an unsigned 16-bit number.
bool enough_colours_for_3d_look(int reported_colours);

bool screen_shows_3d_look();

}  // namespace pnv::utl::settings
