// The system palette of 8-bit screens. It sits below drawing and the screen
// because both map colours through it: colour maps find the nearest slot,
// palette calls realize into it, the screen shows it.
#pragma once

#include <array>
#include <cstdint>

#include "gdi.h"
#include "pixel.h"

namespace pnv::raster {

// 256 slots; the first and last ten hold the static colours. Only 8-bit
// screens use it, but it always exists so that palette code has one path.
struct SystemPalette {
  std::array<PALETTEENTRY, 256> entries{};
  std::array<bool, 256> in_use{};
};
SystemPalette& system_palette();
// Back to the twenty static colours with every other slot free (black).
void reset_system_palette();
// Anyone who changes the system palette calls this, so that caches of
// nearest colours know to start again.
void system_palette_changed();
uint32_t system_palette_generation();
// The index of the nearest colour among the used slots.
int nearest_system_index(Pixel value);
// The twenty static colours in their usual order (the default palette).
const PALETTEENTRY* static_colours();

}  // namespace pnv::raster
