// The credits text: kept enciphered in the library's data, deciphered into
// a block of the memory manager when the credits start, and checked before
// anything is shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "pnvmem40.h"

namespace pnv::utl::screens {

constexpr size_t kCreditsTextMax = 2016;  // characters, without the terminator

// The enciphered text, its terminator included.
std::span<const uint8_t> enciphered_credits();

// Deciphers in place: every byte exclusive-or the key.
void decipher_credits(std::span<uint8_t> bytes);
// The deciphered text's bytes up to the terminator, summed as signed 8-bit
// values into 16 bits.
uint16_t credits_check_sum(std::span<const uint8_t> bytes);
// True when the text is not empty and its sum is the recorded one.
bool credits_text_sound(std::span<const uint8_t> bytes);

// A block of the memory manager holding the deciphered text, or 0 when it
// cannot be had or the text is not sound.
MEMHANDLE load_credits_text(std::span<const uint8_t> enciphered);

}  // namespace pnv::utl::screens
