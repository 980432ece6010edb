// The texture styles, one function per style or family of styles.
#pragma once

#include "style_call.h"

namespace pnv::texture {

// Brightens or darkens every channel of the area by a brightness word, a
// signed percentage.
void brighten(const Area& area, uint16_t word);

// Styles that render nothing and succeed.
int16_t style_nothing(StyleCall& call);

// Directly coloured styles.
int16_t style_random_palette(StyleCall& call);  // 1
int16_t style_noise_average(StyleCall& call);   // 2
int16_t style_noise_ramp(StyleCall& call);      // 3
int16_t style_noise_multiply(StyleCall& call);  // 4
int16_t style_corner_blend(StyleCall& call);    // 5
int16_t style_corner_sum(StyleCall& call);      // 6

// One square fractal field through a table of N = 2, 3 or 5 colours.
template <unsigned N>
int16_t style_field_ramp(StyleCall& call);  // 13, 27, 28
template <unsigned N>
int16_t style_field_noisy_table(StyleCall& call);  // 43, 44, 45
int16_t style_difference_clouds(StyleCall& call);  // 15
int16_t style_two_field(StyleCall& call);          // 26

int16_t style_brightness(StyleCall& call);  // 16384

// Strokes over a solid background.
int16_t style_strokes_blend(StyleCall& call);  // 7
int16_t style_branches(StyleCall& call);       // 10
int16_t style_strokes_range(StyleCall& call);  // 23
int16_t style_strokes_grid(StyleCall& call);   // 38

// Colour fields from the three-channel and corner-colour fractals.
int16_t style_colour_clouds(StyleCall& call);       // 8
int16_t style_corner_crystal(StyleCall& call);      // 11
int16_t style_random_corner_tint(StyleCall& call);  // 16
int16_t style_random_corner_dye(StyleCall& call);   // 17
int16_t style_random_corner_ramp(StyleCall& call);  // 18

// Shapes drawn into a 129-pixel square, rescaled and refined.
int16_t style_scattered_shapes(StyleCall& call);  // 14

// Waves.
int16_t style_sine_plasma(StyleCall& call);     // 12
int16_t style_tangent_clouds(StyleCall& call);  // 25
template <unsigned N>
int16_t style_wave_table(StyleCall& call);  // 29, 30, 31
template <unsigned N>
int16_t style_sine_bands(StyleCall& call);  // 56, 57, 58

// Weaves and the stretched square fractal, coloured through a banded table.
int16_t style_weave_fractal_cos(StyleCall& call);  // 19
int16_t style_square_fractal(StyleCall& call);     // 32
int16_t style_weave_sine(StyleCall& call);         // 35
int16_t style_weave_tangent(StyleCall& call);      // 36
int16_t style_weave_fractal(StyleCall& call);      // 37
int16_t style_weave_sine_smooth(StyleCall& call);  // 39

// Fields coloured through tables given a course by the fractal line.
template <unsigned N>
int16_t style_stretched_field(StyleCall& call);  // 40, 41, 42
template <unsigned N>
int16_t style_banded_noisy_table(StyleCall& call);  // 46, 47, 48
int16_t style_channel_lines(StyleCall& call);       // 49
template <unsigned N>
int16_t style_banded_table(StyleCall& call);  // 53, 54, 55

// Grain and relief.
int16_t style_grain_columns(StyleCall& call);  // 21, 60
int16_t style_grain_rows(StyleCall& call);     // 61
int16_t style_relief(StyleCall& call);         // 59

// Sequences several of the styles above share.
namespace seq {

// FIELD(1000 - 10 * roughness, 10 * smoothing, 10 * smoothing, 500, 500), in
// 16-bit words.
void rough_field(StyleCall& call, uint16_t roughness, uint16_t smoothing);
// LINE(x, detail, decay, bias): the fractal line over the 257 table entries,
// starting `byte` bytes into the table.
void line(StyleCall& call, unsigned byte, uint16_t detail, uint16_t decay, uint16_t bias);
void chain_banded(StyleCall& call);       // CHAIN-C
void chain_two_colours(StyleCall& call);  // CHAIN-E
void chain_grain(StyleCall& call);        // CHAIN-D
// COUNT: the stroke count from the density word W[2].
uint16_t stroke_count(const StyleCall& call);
// f = (width - 1) * u (16-bit) * sin(pi u / 900) * 0.005.
double wave_frequency(const StyleCall& call, uint16_t u);

}  // namespace seq

}  // namespace pnv::texture
