// Per-channel colour operations: each channel recomputed from its own value.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "colour_ops.h"
#include "colour_ops_test_area.h"

namespace pnv::texture {
namespace {

using test::channel;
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
    txr_brightness(TxrArea{px, 0, 1, 1}, cases[n].percent, 0, 0);
    EXPECT_EQ(px[2], cases[n].after) << "case " << n;
    EXPECT_EQ(px[0], cases[n].before) << "case " << n << ": blue had percentage 0";
    EXPECT_EQ(px[1], cases[n].before) << "case " << n << ": green had percentage 0";
  }
}

TEST(ColourOpsBrightness, ZeroLeavesEveryByteAndEachChannelTakesItsOwnPercentage) {
  TestArea a(19, 14);
  txr_brightness(a.area(), 0, 0, 0);
  a.each(
      [](unsigned, unsigned, const uint8_t* now, const uint8_t* was) { EXPECT_TRUE(std::equal(now, now + 3, was)); });

  txr_brightness(a.area(), 37, -64, 5);  // red, green, blue
  const int q[3] = {5, -64, 37};
  a.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
    for (unsigned k = 0; k < 3; ++k) {
      const int expected = std::clamp((100 * was[k] + 255 * q[k] + 50) / 100, 0, 255);
      ASSERT_EQ(now[k], expected) << "row " << r << " pixel " << i << " byte " << k;
    }
  });
  EXPECT_TRUE(a.padding_untouched());
}

// The formulas, one per channel value c and argument x (or ramp ends a, b).
struct ChannelCase {
  const char* name;
  void (*apply)(const TxrArea&, TxrColour, TxrColour);
  int (*expected)(int c, int a, int b);
};

const ChannelCase kChannelCases[] = {
    {"average", [](const TxrArea& ar, TxrColour a, TxrColour) { txr_average_colour(ar, a); },
     [](int c, int a, int) { return (c + a + 1) / 2; }},
    {"multiply", [](const TxrArea& ar, TxrColour a, TxrColour) { txr_multiply_colour(ar, a); },
     [](int c, int a, int) { return (2 * c * a + 255) / 510; }},
    {"difference", [](const TxrArea& ar, TxrColour a, TxrColour) { txr_difference_blend(ar, a); },
     [](int c, int a, int) {
       const int l = std::abs(a - c);
       return (2 * (c * l + (255 - c) * (255 - l)) + 255) / 510;
     }},
    {"channel ramp", txr_channel_ramp, [](int c, int a, int b) { return a + (2 * c * (b - a) + 255) / 510; }},
};

TEST(ColourOpsChannels, EveryChannelValueFollowsItsFormulaWithItsOwnArgument) {
  // Ramp ends rising in one channel and falling in another, to exercise the
  // division that truncates toward zero.
  const TxrColour a{200, 17, 90}, b{40, 250, 90};
  for (const ChannelCase& cc : kChannelCases) {
    TestArea area(19, 14);
    cc.apply(area.area(), a, b);
    area.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
      for (unsigned k = 0; k < 3; ++k) {
        ASSERT_EQ(now[k], cc.expected(was[k], channel(a, k), channel(b, k)))
            << cc.name << ": row " << r << " pixel " << i << " byte " << k;
      }
    });
    EXPECT_TRUE(area.padding_untouched()) << cc.name;
  }
}

TEST(ColourOpsChannels, ChannelRampStartsAtAAndAFallingRampStopsOneShortOfB) {
  // At c = 255 the rounding term is exactly half a step; truncating toward
  // zero drops it for a falling channel.
  uint8_t px[6] = {0, 0, 0, 255, 255, 255};
  txr_channel_ramp(TxrArea{px, 0, 2, 1}, TxrColour{10, 200, 255}, TxrColour{250, 3, 0});
  EXPECT_EQ(std::vector<int>(px, px + 6), (std::vector<int>{255, 200, 10, 1, 4, 250}));
}

TEST(ColourOpsGreyBlend, WeightsBlendTowardsTheRoundedMeanOfTheBytesBeforeTheChange) {
  struct Case {
    uint16_t red, green, blue;
  };
  // Weights above 1000 fall outside 0..255 on both sides; a pixel keeps the
  // low byte of the signed result.
  const Case cases[] = {/* 0 */ {1000, 1000, 1000}, /* 1 */ {0, 0, 0}, /* 2 */ {250, 500, 999},
                        /* 3 */ {1400, 0, 1001}};
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    TestArea a(19, 14);
    txr_grey_blend(a.area(), c.red, c.green, c.blue);
    const int weight[3] = {c.blue, c.green, c.red};
    a.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
      const int g = (2 * (was[0] + was[1] + was[2]) + 3) / 6;
      for (unsigned k = 0; k < 3; ++k) {
        ASSERT_EQ(now[k], static_cast<uint8_t>((2 * (was[k] * (1000 - weight[k]) + g * weight[k] + 500)) / 2000))
            << "case " << n << " row " << r << " pixel " << i << " byte " << k;
      }
    });
    EXPECT_TRUE(a.padding_untouched());
  }
  uint8_t px[3] = {10, 20, 61};  // mean 30.33
  txr_grey_blend(TxrArea{px, 0, 1, 1}, 1000, 1000, 1000);
  EXPECT_EQ(std::vector<int>(px, px + 3), (std::vector<int>{30, 30, 30}));
}

}  // namespace
}  // namespace pnv::texture
