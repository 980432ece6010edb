// Fills, and the operations that take their values from the random source.
#include "colour_ops.h"
#include "colour_ops_loops.h"
#include "random_source.h"

namespace pnv::texture {
namespace {

// The amount 0..100 in 0..255 units, rounded.
uint32_t noise_extent(uint16_t amount) { return (510u * amount + 100) / 200; }

// Adds a draw spread evenly over -e..e to one byte.
class NoiseChannel {
 public:
  explicit NoiseChannel(uint16_t amount)
      : m_extent(static_cast<int32_t>(noise_extent(amount))), m_remainder(2 * noise_extent(amount) + 1) {}

  uint8_t apply(uint8_t value, uint16_t draw) const {
    const auto spread = static_cast<int32_t>(m_remainder(draw));
    return clamp_byte(int32_t{value} + spread - m_extent);
  }

 private:
  int32_t m_extent;
  loops::DrawRemainder m_remainder;
};

}  // namespace

void txr_fill_colour(const Area& area, Colour c) {
  const uint8_t b = c.blue, g = c.green, r = c.red;
  loops::for_each_pixel_split(area, [=](uint8_t* p) {
    p[0] = b;
    p[1] = g;
    p[2] = r;
  });
}

void txr_fill_field(const Area& area, uint8_t value) {
  loops::for_each_pixel_split(area, [=](uint8_t* p) { p[0] = value; });
}

void txr_fill_noise(const Area& area) {
  loops::for_each_pixel_drawing<1>(area,
                                   [](uint8_t* p, RandomChain& draws) { p[0] = static_cast<uint8_t>(draws.next()); });
}

void txr_field_noise(const Area& area, uint16_t amount) {
  const NoiseChannel noise(amount);
  loops::for_each_pixel_drawing<1>(area,
                                   [&](uint8_t* p, RandomChain& draws) { p[0] = noise.apply(p[0], draws.next()); });
}

void txr_colour_noise(const Area& area, uint16_t red, uint16_t green, uint16_t blue) {
  const NoiseChannel nb(blue), ng(green), nr(red);
  loops::for_each_pixel_drawing<3>(area, [&](uint8_t* p, RandomChain& draws) {
    p[0] = nb.apply(p[0], draws.next());
    p[1] = ng.apply(p[1], draws.next());
    p[2] = nr.apply(p[2], draws.next());
  });
}

void txr_random_from_table(const Area& area, const uint8_t* table) {
  // Each byte comes from its own entry, drawn in byte order.
  loops::for_each_pixel_drawing<3>(area, [table](uint8_t* p, RandomChain& draws) {
    p[0] = table[3 * (draws.next() & 0xFF)];
    p[1] = table[3 * (draws.next() & 0xFF) + 1];
    p[2] = table[3 * (draws.next() & 0xFF) + 2];
  });
}

}  // namespace pnv::texture
