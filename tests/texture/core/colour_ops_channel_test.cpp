// Per-channel colour operations: each channel recomputed from its own value.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "colour_ops.h"
#include "colour_ops_test_area.h"

namespace pnv::texture {
namespace {

using test::Bytes;
using test::TestArea;

TEST(ColourOpsBrightness, KnownValues) {
  struct Case {
    int16_t percent;
    uint8_t before, after;
  };
  const Case cases[] = {
      /* 0 */ {100, 0, 255},  /* 1 */ {-100, 255, 0}, /* 2 */ {10, 100, 126},
      /* 3 */ {-10, 100, 75}, /* 4 */ {300, 0, 255},  /* 5 */ {-300, 255, 0},  // clamped to +-100
      /* 6 */ {1, 0, 3},      /* 7 */ {-1, 1, 0},     /* 8 */ {50, 200, 255},
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    uint8_t px[3] = {cases[n].before, cases[n].before, cases[n].before};
    txr_brightness(Area{px, 0, 1, 1}, cases[n].percent, 0, 0);
    EXPECT_EQ(px[2], cases[n].after) << "case " << n;
    EXPECT_EQ(px[0], cases[n].before) << "case " << n << ": blue had percentage 0";
    EXPECT_EQ(px[1], cases[n].before) << "case " << n << ": green had percentage 0";
  }
}

TEST(ColourOpsBrightness, ZeroLeavesEveryByteAndEachChannelTakesItsOwnPercentage) {
  EXPECT_TRUE(test::works_pixel_by_pixel([](const Area& a) { txr_brightness(a, 0, 0, 0); }));
  TestArea a(19, 14);
  txr_brightness(a.area(), 0, 0, 0);
  a.each(
      [](unsigned, unsigned, const uint8_t* now, const uint8_t* was) { EXPECT_TRUE(std::equal(now, now + 3, was)); });

  // Red 37, green -64, blue 5: (100 c + 255 q + 50) / 100, clamped.
  const auto apply = [](const Area& area) { txr_brightness(area, 37, -64, 5); };
  EXPECT_EQ(test::on_pixel({10, 200, 128}, apply), (Bytes{23, 37, 222}));
  EXPECT_EQ(test::on_pixel({255, 0, 77}, apply), (Bytes{255, 0, 171}));
  EXPECT_TRUE(test::works_pixel_by_pixel(apply));
}

// Operations of one or two colours that recompute each channel from its own
// value; rows worked by hand for a = (200, 17, 90) and b = (40, 250, 90).
struct ChannelCase {
  const char* name;
  void (*apply)(const Area&, Colour, Colour);
  std::array<std::pair<Bytes, Bytes>, 5> rows;  // pixel before, after (blue, green, red)
};

const ChannelCase kChannelCases[] = {
    // (c + x + 1) div 2
    {"average",
     [](const Area& ar, Colour a, Colour) { txr_average_colour(ar, a); },
     {{{{0, 0, 0}, {45, 9, 100}},
       {{255, 255, 255}, {173, 136, 228}},
       {{90, 17, 200}, {90, 17, 200}},
       {{128, 64, 1}, {109, 41, 101}},
       {{33, 250, 127}, {62, 134, 164}}}}},
    // (2 c x + 255) div 510: 255 gives the colour, 0 black
    {"multiply",
     [](const Area& ar, Colour a, Colour) { txr_multiply_colour(ar, a); },
     {{{{0, 0, 0}, {0, 0, 0}},
       {{255, 255, 255}, {90, 17, 200}},
       {{90, 17, 200}, {32, 1, 157}},
       {{128, 64, 1}, {45, 4, 1}},
       {{33, 250, 127}, {12, 17, 100}}}}},
    // black and white both give 255 - x
    {"difference",
     [](const Area& ar, Colour a, Colour) { txr_difference_blend(ar, a); },
     {{{{0, 0, 0}, {165, 238, 55}},
       {{255, 255, 255}, {165, 238, 55}},
       {{90, 17, 200}, {165, 238, 55}},
       {{128, 64, 1}, {127, 168, 57}},
       {{33, 250, 127}, {180, 229, 128}}}}},
    // a + (2 c (b - a) + 255) / 510, truncating toward zero where b < a
    {"channel ramp",
     txr_channel_ramp,
     {{{{0, 0, 0}, {90, 17, 200}},
       {{255, 255, 255}, {90, 250, 41}},
       {{90, 17, 200}, {90, 33, 76}},
       {{128, 64, 1}, {90, 75, 200}},
       {{33, 250, 127}, {90, 245, 121}}}}},
};

TEST(ColourOpsChannels, KnownValuesWithEachChannelsOwnArgument) {
  const Colour a{200, 17, 90}, b{40, 250, 90};
  for (const ChannelCase& cc : kChannelCases) {
    const auto apply = [&](const Area& area) { cc.apply(area, a, b); };
    for (size_t n = 0; n < cc.rows.size(); ++n)
      EXPECT_EQ(test::on_pixel(cc.rows[n].first, apply), cc.rows[n].second) << cc.name << " row " << n;
    EXPECT_TRUE(test::works_pixel_by_pixel(apply)) << cc.name;
  }
}

TEST(ColourOpsChannels, ChannelRampStartsAtAAndAFallingRampStopsOneShortOfB) {
  // At c = 255 the rounding term is exactly half a step; truncating toward
  // zero drops it for a falling channel.
  uint8_t px[6] = {0, 0, 0, 255, 255, 255};
  txr_channel_ramp(Area{px, 0, 2, 1}, Colour{10, 200, 255}, Colour{250, 3, 0});
  EXPECT_EQ(std::vector<int>(px, px + 6), (std::vector<int>{255, 200, 10, 1, 4, 250}));
}

TEST(ColourOpsGreyBlend, WeightsBlendTowardsTheRoundedMeanOfTheBytesBeforeTheChange) {
  struct Case {
    uint16_t red, green, blue;
    Bytes before, after;  // blue, green, red
  };
  // The mean of (10, 20, 61) is 30.33, of (200, 0, 255) 151.67. Weights
  // above 1000 fall outside 0..255 on both sides; a pixel keeps the low byte
  // of the signed result (-254 and 510 below).
  const Case cases[] = {
      /* 0 */ {1000, 1000, 1000, {10, 20, 61}, {30, 30, 30}},
      /* 1 */ {1000, 1000, 1000, {200, 0, 255}, {152, 152, 152}},
      /* 2 */ {0, 0, 0, {200, 0, 255}, {200, 0, 255}},
      /* 3 */ {250, 500, 999, {10, 20, 61}, {30, 25, 53}},
      /* 4 */ {250, 500, 999, {200, 0, 255}, {152, 76, 229}},
      /* 5 */ {1400, 0, 1001, {200, 0, 255}, {152, 0, 111}},
      /* 6 */ {3000, 0, 0, {255, 255, 0}, {255, 255, 254}},
      /* 7 */ {3000, 0, 0, {0, 0, 255}, {0, 0, 2}},
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    const auto apply = [&](const Area& area) { txr_grey_blend(area, c.red, c.green, c.blue); };
    EXPECT_EQ(test::on_pixel(c.before, apply), c.after) << "case " << n;
    EXPECT_TRUE(test::works_pixel_by_pixel(apply)) << "case " << n;
  }
}

}  // namespace
}  // namespace pnv::texture
