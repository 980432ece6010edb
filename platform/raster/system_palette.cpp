#include "system_palette.h"

namespace pnv::raster {

namespace {

// The twenty colours every palette screen reserves: the first ten go to the
// bottom slots, the last ten to the top ones.
constexpr PALETTEENTRY kStatic[20] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

SystemPalette make_initial() {
  SystemPalette palette;
  for (int i = 0; i < 10; ++i) {
    palette.entries[i] = kStatic[i];
    palette.in_use[i] = true;
    palette.entries[246 + i] = kStatic[10 + i];
    palette.in_use[246 + i] = true;
  }
  return palette;
}

}  // namespace

const PALETTEENTRY* static_colours() { return kStatic; }

SystemPalette& system_palette() {
  static SystemPalette palette = make_initial();
  return palette;
}

namespace {

uint32_t& generation() {
  static uint32_t count = 0;
  return count;
}

}  // namespace

void system_palette_changed() { ++generation(); }
uint32_t system_palette_generation() { return generation(); }

void reset_system_palette() {
  system_palette() = make_initial();
  system_palette_changed();
}

int nearest_system_index(Pixel value) {
  const SystemPalette& palette = system_palette();
  const int r = static_cast<int>((value >> 16) & 0xFF);
  const int g = static_cast<int>((value >> 8) & 0xFF);
  const int b = static_cast<int>(value & 0xFF);
  int best = 0;
  int best_distance = 1 << 30;
  for (int i = 0; i < 256; ++i) {
    if (!palette.in_use[i]) continue;
    const PALETTEENTRY& e = palette.entries[i];
    const int d = (e.peRed - r) * (e.peRed - r) + (e.peGreen - g) * (e.peGreen - g) + (e.peBlue - b) * (e.peBlue - b);
    if (d < best_distance) {
      best = i;
      best_distance = d;
      if (d == 0) break;
    }
  }
  return best;
}

}  // namespace pnv::raster
