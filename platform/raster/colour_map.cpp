#include "colour_map.h"

#include <array>

#include "system_palette.h"

namespace pnv::raster {

namespace {

constexpr Pixel kStandard16[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

int channel(Pixel p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

int distance(Pixel a, Pixel b) {
  const int dr = channel(a, 16) - channel(b, 16);
  const int dg = channel(a, 8) - channel(b, 8);
  const int db = channel(a, 0) - channel(b, 0);
  return dr * dr + dg * dg + db * db;
}

int nearest_of(const Pixel* colours, int count, Pixel value) {
  int best = 0;
  int best_distance = distance(colours[0], value);
  for (int i = 1; i < count && best_distance != 0; ++i) {
    const int d = distance(colours[i], value);
    if (d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return best;
}

Pixel nearest_monochrome(Pixel value) {
  // Weighted brightness, as the eye sees it.
  const int brightness = (channel(value, 16) * 30 + channel(value, 8) * 59 + channel(value, 0) * 11) / 100;
  return brightness >= 128 ? kWhite : kBlack;
}

// Searching 236 used slots for every pixel of a large fill is slow, so the
// answers are kept in a small direct-mapped table per thread, dropped
// whenever the system palette changes.
uint32_t nearest_system_slot(Pixel value) {
  constexpr size_t kSlots = 4096;
  struct Cache {
    uint32_t generation = 0;
    bool ready = false;
    std::array<Pixel, kSlots> keys{};
    std::array<uint8_t, kSlots> values{};
    std::array<bool, kSlots> used{};
  };
  thread_local Cache cache;
  const uint32_t generation = system_palette_generation();
  if (!cache.ready || cache.generation != generation) {
    cache.used.fill(false);
    cache.generation = generation;
    cache.ready = true;
  }
  const size_t slot = ((value * 2654435761u) >> 20) & (kSlots - 1);
  if (cache.used[slot] && cache.keys[slot] == value) return cache.values[slot];
  const auto index = static_cast<uint8_t>(nearest_system_index(value));
  cache.keys[slot] = value;
  cache.values[slot] = index;
  cache.used[slot] = true;
  return index;
}

Pixel system_colour(uint32_t index) {
  const PALETTEENTRY& e = system_palette().entries[index & 0xFF];
  return pixel_from_rgb(e.peRed, e.peGreen, e.peBlue);
}

}  // namespace

const Pixel* standard_colours16() { return kStandard16; }

Pixel nearest_for_depth(int depth, Pixel value) {
  value &= kPixelMask;
  switch (depth) {
    case 1:
      return nearest_monochrome(value);
    case 4:
      return kStandard16[nearest_of(kStandard16, 16, value)];
    case 8:
      return system_colour(nearest_system_slot(value));
    default:
      return value;
  }
}

uint32_t colour_index(int depth, Pixel value) {
  value &= kPixelMask;
  return depth == 4 ? static_cast<uint32_t>(nearest_of(kStandard16, 16, value)) : nearest_system_slot(value);
}

Pixel indexed_colour(int depth, uint32_t index) {
  return depth == 4 ? kStandard16[index & 0x0F] : system_colour(index);
}

}  // namespace pnv::raster
