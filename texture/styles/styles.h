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

// Strokes over a solid background.
int16_t style_strokes_blend(TxrStyleCall& call);  // 7
int16_t style_branches(TxrStyleCall& call);       // 10
int16_t style_strokes_range(TxrStyleCall& call);  // 23
int16_t style_strokes_grid(TxrStyleCall& call);   // 38

// Colour fields from the three-channel and corner-colour fractals.
int16_t style_colour_clouds(TxrStyleCall& call);       // 8
int16_t style_corner_crystal(TxrStyleCall& call);      // 11
int16_t style_random_corner_tint(TxrStyleCall& call);  // 16
int16_t style_random_corner_dye(TxrStyleCall& call);   // 17
int16_t style_random_corner_ramp(TxrStyleCall& call);  // 18

// Shapes drawn into a 129-pixel square, rescaled and refined.
int16_t style_scattered_shapes(TxrStyleCall& call);  // 14

// Waves.
int16_t style_sine_plasma(TxrStyleCall& call);     // 12
int16_t style_tangent_clouds(TxrStyleCall& call);  // 25
template <unsigned N>
int16_t style_wave_table(TxrStyleCall& call);  // 29, 30, 31
template <unsigned N>
int16_t style_sine_bands(TxrStyleCall& call);  // 56, 57, 58

// Weaves and the stretched square fractal, coloured through a banded table.
int16_t style_weave_fractal_cos(TxrStyleCall& call);  // 19
int16_t style_square_fractal(TxrStyleCall& call);     // 32
int16_t style_weave_sine(TxrStyleCall& call);         // 35
int16_t style_weave_tangent(TxrStyleCall& call);      // 36
int16_t style_weave_fractal(TxrStyleCall& call);      // 37
int16_t style_weave_sine_smooth(TxrStyleCall& call);  // 39

// Fields coloured through tables given a course by the fractal line.
template <unsigned N>
int16_t style_stretched_field(TxrStyleCall& call);  // 40, 41, 42
template <unsigned N>
int16_t style_banded_noisy_table(TxrStyleCall& call);  // 46, 47, 48
int16_t style_channel_lines(TxrStyleCall& call);       // 49
template <unsigned N>
int16_t style_banded_table(TxrStyleCall& call);  // 53, 54, 55

// Grain and relief.
int16_t style_grain_columns(TxrStyleCall& call);  // 21, 60
int16_t style_grain_rows(TxrStyleCall& call);     // 61
int16_t style_relief(TxrStyleCall& call);         // 59

// Sequences several of the styles above share.
namespace seq {

// FIELD(1000 - 10 * roughness, 10 * smoothing, 10 * smoothing, 500, 500), in
// 16-bit words.
void rough_field(TxrStyleCall& call, uint16_t roughness, uint16_t smoothing);
// LINE(x, detail, decay, bias): the fractal line over the 257 table entries,
// starting `byte` bytes into the table.
void line(TxrStyleCall& call, unsigned byte, uint16_t detail, uint16_t decay, uint16_t bias);
void chain_banded(TxrStyleCall& call);       // CHAIN-C
void chain_two_colours(TxrStyleCall& call);  // CHAIN-E
void chain_grain(TxrStyleCall& call);        // CHAIN-D
// COUNT: the stroke count from the density word W[2].
uint16_t stroke_count(const TxrStyleCall& call);
// f = (width - 1) * u (16-bit) * sin(pi u / 900) * 0.005.
double wave_frequency(const TxrStyleCall& call, uint16_t u);

}  // namespace seq

}  // namespace pnv::texture
