// The colours the texture roll-up offers through the quick picker: the
// sixteen colours of the standard palette, as the engine's percentages.
#pragma once

#include <cstdint>

#include "pnvtxr.h"
#include "win16.h"

namespace pnv::host {

inline constexpr int kColourChoices = 16;

struct PercentColour {
  uint16_t red, green, blue;  // 0..100
};

PercentColour colour_choice(int index);
COLORREF colour_to_rgb(PercentColour c);
// The colour at W[first], W[first + 1], W[first + 2].
PercentColour colour_of(const TXR_PARAMS& params, uint8_t first);
void set_colour(TXR_PARAMS& params, uint8_t first, PercentColour c);
// The choice nearest to a colour (the picker's selection).
int nearest_choice(PercentColour c);

// Draws a swatch of a colour inside rect: a black frame around the colour.
void draw_swatch(HDC dc, const RECT& rect, COLORREF colour);

// Drops the quick picker below anchor_control of dialog; the chosen index,
// or -1 when the user cancelled.
int pick_colour(HWND dialog, int anchor_control, int selection);

}  // namespace pnv::host
