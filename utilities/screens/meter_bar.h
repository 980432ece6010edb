// The progress meter's bar: the percentage centred on white, the finished
// part inverted so it shows black with the figures reversed.
#pragma once

#include <cstdint>

#include "gdi.h"
#include "wintypes.h"

namespace pnv::utl::screens {

// Draws the bar over area (the bar control's client rectangle) on dc.
void draw_meter_bar(HDC dc, const RECT& area, int16_t percent);

// Makes the bar control draw itself from its meter's slot.
void take_over_meter_bar(HWND bar);

}  // namespace pnv::utl::screens
