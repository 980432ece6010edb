// Operations that recompute every channel from its own value: averaging,
// multiplying, brightness, ramps between two colours, difference blending,
// and the blend towards grey.
#include <algorithm>
#include <array>

#include "colour_ops.h"
#include "colour_ops_loops.h"

namespace pnv::texture {

void txr_average_colour(const Area& area, Colour c) {
  loops::apply_channel_tables(area, loops::make_channel_tables(c, [](uint32_t v, uint32_t arg) {
                                return static_cast<uint8_t>((v + arg + 1) / 2);
                              }));
}

void txr_multiply_colour(const Area& area, Colour c) {
  loops::apply_channel_tables(area, loops::make_channel_tables(c, [](uint32_t v, uint32_t arg) {
                                return static_cast<uint8_t>((2 * v * arg + 255) / 510);
                              }));
}

void txr_brightness(const Area& area, int16_t red, int16_t green, int16_t blue) {
  if (red == 0 && green == 0 && blue == 0) return;
  const auto table = [](int16_t percent) {
    const int32_t q = std::clamp<int32_t>(percent, -100, 100);
    return loops::make_byte_table([q](int32_t c) { return clamp_byte((100 * c + 255 * q + 50) / 100); });
  };
  loops::apply_channel_tables(area, loops::ChannelTables{table(blue), table(green), table(red)});
}

void txr_channel_ramp(const Area& area, Colour a, Colour b) {
  const auto ramp = [](uint8_t from, uint8_t to) {
    return loops::make_byte_table([=](int32_t c) {
      const int32_t t = (2 * c * (int32_t{to} - from) + 255) / 510;  // truncates toward zero
      return static_cast<uint8_t>(from + t);
    });
  };
  loops::apply_channel_tables(area,
                              loops::ChannelTables{ramp(a.blue, b.blue), ramp(a.green, b.green), ramp(a.red, b.red)});
}

void txr_difference_blend(const Area& area, Colour c) {
  loops::apply_channel_tables(area, loops::make_channel_tables(c, [](int32_t v, int32_t arg) {
                                const int32_t l = arg > v ? arg - v : v - arg;
                                return static_cast<uint8_t>((2 * (v * l + (255 - v) * (255 - l)) + 255) / 510);
                              }));
}

namespace {

// The grey of a pixel from the sum of its three bytes, rounded.
std::array<uint8_t, 766> grey_of_sum() {
  std::array<uint8_t, 766> t{};
  for (uint32_t sum = 0; sum < t.size(); ++sum) t[sum] = static_cast<uint8_t>((2 * sum + 3) / 6);
  return t;
}

// Weights up to 1000 keep every term non-negative, so the blend can run in
// unsigned arithmetic; larger weights need the signed form.
template <typename Int>
void grey_blend(const Area& area, Int wr, Int wg, Int wb) {
  static const std::array<uint8_t, 766> kGrey = grey_of_sum();
  const Int kr = 1000 - wr, kg = 1000 - wg, kb = 1000 - wb;
  loops::for_each_pixel_split(area, [&](uint8_t* p) {
    const Int b = p[0], g = p[1], r = p[2];
    const Int grey = kGrey[b + g + r];
    p[0] = static_cast<uint8_t>((2 * (b * kb + grey * wb + 500)) / 2000);
    p[1] = static_cast<uint8_t>((2 * (g * kg + grey * wg + 500)) / 2000);
    p[2] = static_cast<uint8_t>((2 * (r * kr + grey * wr + 500)) / 2000);
  });
}

}  // namespace

void txr_grey_blend(const Area& area, uint16_t red_weight, uint16_t green_weight, uint16_t blue_weight) {
  if (red_weight <= 1000 && green_weight <= 1000 && blue_weight <= 1000) {
    grey_blend<uint32_t>(area, red_weight, green_weight, blue_weight);
  } else {
    grey_blend<int32_t>(area, red_weight, green_weight, blue_weight);
  }
}

}  // namespace pnv::texture
