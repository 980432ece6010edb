// Stroke generators: short random walks on the pixel grid, drawn solid or
// averaged into the picture, scattered at random or from a jittered grid.
//
// A walk heads in one of eight directions (0 = +x, counting toward +y) and
// turns by at most one eighth per step. Coordinates, step counts and bounds
// are signed 16-bit; only steps that land inside the area are drawn. Every
// stroke reseeds the random source from a running seed, so a stroke's shape
// does not depend on how long the previous stroke was.
#pragma once

#include <cstdint>

#include "core_types.h"

namespace pnv::texture {

// Plots the starting point and every in-area point of a `steps`-long walk in
// one solid colour; one draw per step picks the turn.
void txr_walk(const Area& area, int16_t x, int16_t y, uint16_t direction, int16_t steps, Colour colour);

// A walk whose turns stay within a band, that averages its colour into the
// pixels it visits (not its starting point) and sprouts weaker, shorter
// branches, each colour channel and length scaled by `ratio`.
void txr_branch_walk(const Area& area, int16_t steps, int16_t band, uint16_t direction, int16_t x, int16_t y,
                     Colour colour, double ratio);

// `count` strokes of min..max steps (the bounds are ordered first), each in a
// colour blended between a and b.
void txr_strokes_blend(const Area& area, uint16_t count, uint16_t min_steps, uint16_t max_steps, Colour a, Colour b);
// As txr_strokes_blend, each channel drawn independently between a and b.
void txr_strokes_range(const Area& area, uint16_t count, uint16_t min_steps, uint16_t max_steps, Colour a, Colour b);
// `count` branching strokes with channels drawn between a and b.
void txr_branches(const Area& area, double ratio, int16_t band, uint16_t count, uint16_t min_steps, uint16_t max_steps,
                  Colour a, Colour b);
// `walks` short diagonal walks from every point of a jittered grid whose
// cells shrink as the spacing percentages (0..100) grow.
void txr_strokes_grid(const Area& area, uint16_t walks, uint16_t horizontal_percentage, uint16_t vertical_percentage,
                      Colour colour);

}  // namespace pnv::texture
