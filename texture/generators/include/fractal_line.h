// The fractal line: a one-dimensional midpoint-displacement profile in one
// byte of a row of 3-byte entries (colour tables, row and column profiles).
#pragma once

#include <cstdint>

namespace pnv::texture {

// Fills `count` bytes at line[0], line[3], line[6], ... Parameters are in
// thousandths (above 1000 counts as 1000). The caller seeds the random source;
// the line leaves it reseeded with its first draw and advanced by one draw per
// midpoint. A count below 3, or an index map that cannot be had, writes and
// draws nothing.
void txr_fractal_line(uint8_t* line, uint16_t count, uint16_t detail, uint16_t decay, uint16_t bias);

}  // namespace pnv::texture
