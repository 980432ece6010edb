// The palettes the conversions select: a DIB's own, and the system
// palette's slots.
#pragma once

#include <optional>

#include "gdi.h"
#include "kernel.h"

namespace pnv::utl::dib {

// The palette of a DIB's colour table (0 for a DIB that has none to give);
// none when it has one and it could not be made.
std::optional<HPALETTE> own_palette(HGLOBAL dib);

// Slots of the screen's palette, or the colours it shows when it has none;
// 0 on a true-colour screen, which has neither; none when the screen cannot
// be asked.
std::optional<int> system_palette_slots();

}  // namespace pnv::utl::dib
