// The engine's seeded random source and the small helpers generators share.
//
// The state (a value and a draw counter) is per thread, so several threads can
// render at once and each gets the bytes a lone call would give.
#pragma once

#include <cstdint>

#include "wintypes.h"

namespace pnv::texture {

uint16_t txr_seed(uint16_t seed);
// Next value, 0..32767.
uint16_t txr_random();
void txr_skip_random(uint16_t n);

// Unlocks and frees the block the variable holds and zeroes the variable; a
// zero handle is left alone.
void txr_free_block(HGLOBAL* handle_variable);

void txr_swap_bytes(uint8_t* a, uint8_t* b);
void txr_swap_words(uint16_t* a, uint16_t* b);

}  // namespace pnv::texture
