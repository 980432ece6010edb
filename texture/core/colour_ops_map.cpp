// Operations that colour a pixel from its field byte alone: mapping through
// the colour table, and the tints and two-colour blends, which are the same
// mapping through a table built for the call.
#include <algorithm>

#include "colour_ops.h"
#include "colour_ops_loops.h"

namespace pnv::texture {

void txr_map_table(const Area& area, const uint8_t* table) { loops::map_field_through(area, table); }

void txr_map_table_shaded(const Area& area, const uint8_t* table, uint16_t percentage) {
  // The shade depends on byte 1 only, so it is a table too.
  std::array<uint32_t, 256> shade{};
  for (uint32_t g = 0; g < 256; ++g) shade[g] = g * percentage / 100;
  loops::for_each_pixel_split(area, [&](uint8_t* p) {
    const uint32_t s = shade[p[1]];
    const uint8_t* e = table + 3 * unsigned{p[0]};
    const uint32_t b = e[0] + s, g = e[1] + s, r = e[2] + s;
    p[0] = static_cast<uint8_t>(std::min<uint32_t>(b, 255));
    p[1] = static_cast<uint8_t>(std::min<uint32_t>(g, 255));
    p[2] = static_cast<uint8_t>(std::min<uint32_t>(r, 255));
  });
}

void txr_tint_average(const Area& area, Colour c) {
  const auto table = loops::make_field_table(
      c, c, [](uint32_t v, uint32_t arg, uint32_t) { return static_cast<uint8_t>((v + arg + 1) / 2); });
  loops::map_field_through(area, table.data());
}

void txr_tint_multiply(const Area& area, Colour c) {
  const auto table = loops::make_field_table(
      c, c, [](uint32_t v, uint32_t arg, uint32_t) { return static_cast<uint8_t>((2 * v * arg + 255) / 510); });
  loops::map_field_through(area, table.data());
}

void txr_map_two_colours(const Area& area, Colour a, Colour b) {
  const auto table = loops::make_field_table(a, b, [](uint32_t v, uint32_t from, uint32_t to) {
    return static_cast<uint8_t>((2 * (from * (255 - v) + to * v) + 255) / 510);
  });
  loops::map_field_through(area, table.data());
}

}  // namespace pnv::texture
