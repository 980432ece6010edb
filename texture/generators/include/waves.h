// Wave and weave generators: trigonometric waves written into field bytes
// (byte 0 of each pixel) of areas and profiles, and weaves that blend two
// horizontal and two vertical profiles into a woven-looking field.
//
// A profile is an area of stride 0 and one row. Reals are doubles evaluated
// as written; a real becomes a byte by truncation to a 64-bit integer whose
// low 8 bits are kept. Frequencies count cycles across a row of n entries.
#pragma once

#include <cstdint>

#include "core_types.h"

namespace pnv::texture {

// The first row gets 127.5 * wave(2 pi f (start + i) / n) + 127 (the index
// taken as 16 bits); every further row is a copy of the whole first row.
void txr_sine_rows(const Area& area, double frequency, uint16_t start);
void txr_cosine_rows(const Area& area, double frequency, uint16_t start);
void txr_tangent_rows(const Area& area, double frequency, uint16_t start);

// Cosine along every row with the phase accumulated step by step, scaled by
// the amplitude percentage and shifted by the offset percentage (50 = none),
// clamped to 0..255.
void txr_cosine_ramp(const Area& area, uint16_t amplitude, uint16_t offset, double frequency);
// Tangent along every row with the accumulated phase; wraps modulo 256.
void txr_tangent_ramp(const Area& area, double frequency);

// Turn the source's field bytes into a phase and write its wave into the
// destination, which has the source's geometry; the frequency's index runs on
// across rows.
void txr_cos_transfer(const Area& destination, const uint8_t* source, double frequency);
void txr_sin_transfer(const Area& destination, const uint8_t* source, double frequency);
// destination = (w * first + (1000 - w) * second) / 1000 rounded; second and
// destination have first's geometry.
void txr_blend_fields(const Area& first, const uint8_t* second, uint16_t weight, uint8_t* destination);
// Each pixel averages a left-to-right blend of the vertical profiles p4 -> p2
// (height entries) and a bottom-to-top blend of the horizontal profiles
// p1 -> p3 (width entries).
void txr_weave_combine(const Area& area, const uint8_t* p1, const uint8_t* p2, const uint8_t* p3, const uint8_t* p4);

// Three sums of a horizontal and a vertical sine with random frequencies and
// phases, one per colour channel; writes all three bytes.
void txr_sine_plasma(const Area& area);

// The weaves and the square fractal take a scratch block; they return 1, or 0
// without drawing when the block cannot be had.
int16_t txr_weave_sine(const Area& area, uint16_t percentage);
int16_t txr_weave_tangent(const Area& area, uint16_t percentage);
int16_t txr_weave_fractal(const Area& area, uint16_t percentage);
int16_t txr_weave_fractal_cos(const Area& area, uint16_t percentage);
// A stretched square fractal field whose roughness follows the percentage.
int16_t txr_square_fractal(const Area& square, uint16_t percentage);

}  // namespace pnv::texture
