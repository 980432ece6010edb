// Turns a picture into the packed DIBs the platform loads: a 40-byte
// BITMAPINFOHEADER, a colour table of 2^bits entries (none at 24 bits), and
// the rows bottom first, each padded to four bytes. The bit count is the
// smallest of 1, 4, 8 and 24 that holds the picture's colours, and the table
// keeps the colours in the order the picture lists them.
#pragma once

#include <cstdint>
#include <vector>

#include "picture.h"

namespace pnv::rc {

int bits_for_colours(size_t colour_count);

// A BITMAP resource. The picture must be opaque.
std::vector<uint8_t> packed_dib(const Picture& picture);

// The image of a cursor or icon: its hot spot (two words), then a packed DIB
// of twice the picture's height holding the colour (XOR) rows followed by a
// one-bit AND mask of the same size. Transparent pixels have AND 1 and a
// black XOR pixel, so that drawing with AND then XOR leaves the screen as it
// was; every other pixel has AND 0 and its colour.
std::vector<uint8_t> cursor_icon_image(const Picture& picture, HotSpot hot_spot);

// Little-endian writers shared by the builders.
void put_word(std::vector<uint8_t>& out, uint32_t value);
void put_dword(std::vector<uint8_t>& out, uint32_t value);

}  // namespace pnv::rc
