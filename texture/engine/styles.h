// The texture styles, one function per style or family of styles.
#pragma once

#include "style_call.h"

namespace pnv::texture {

// Brightens or darkens every channel of the area by a brightness word, a
// signed percentage.
void txr_brighten(const TxrArea& area, uint16_t word);

// Styles that render nothing and succeed.
int16_t style_nothing(TxrStyleCall& call);

// Directly coloured styles.
int16_t style_random_palette(TxrStyleCall& call);  // 1
int16_t style_noise_average(TxrStyleCall& call);   // 2
int16_t style_noise_ramp(TxrStyleCall& call);      // 3
int16_t style_noise_multiply(TxrStyleCall& call);  // 4
int16_t style_corner_blend(TxrStyleCall& call);    // 5
int16_t style_corner_sum(TxrStyleCall& call);      // 6

// One square fractal field through a table of N = 2, 3 or 5 colours.
template <unsigned N>
int16_t style_field_ramp(TxrStyleCall& call);  // 13, 27, 28
template <unsigned N>
int16_t style_field_noisy_table(TxrStyleCall& call);  // 43, 44, 45
int16_t style_difference_clouds(TxrStyleCall& call);  // 15
int16_t style_two_field(TxrStyleCall& call);          // 26

int16_t style_brightness(TxrStyleCall& call);  // 16384

}  // namespace pnv::texture
