// Ramps between two colours: the building blocks of colour tables.
#include <algorithm>

#include <gtest/gtest.h>

#include "colour_ops.h"
#include "colour_ops_test_area.h"

namespace pnv::texture {
namespace {

using test::channel;
using test::TestArea;

TEST(ColourOpsRamp, SegmentFromBlackToWhiteNeverReachesWhite) {
  TxrColourTable t{};
  txr_ramp_segment(table_area(t), TxrColour{0, 0, 0}, TxrColour{255, 255, 255});
  for (unsigned i = 0; i < 256; ++i) {
    for (unsigned k = 0; k < 3; ++k) ASSERT_EQ(t[3 * i + k], (2 * 255 * i + 256) / 512) << i;
  }
  EXPECT_EQ(t[3 * 255], 254);
}

TEST(ColourOpsRamp, ConsecutiveSegmentsEachStartOnTheirOwnColour) {
  // Three colours over two 128-entry segments, as a three-colour table is built.
  TxrColourTable t{};
  const TxrColour c0{0, 100, 255}, c1{128, 50, 0}, c2{255, 0, 128};
  txr_ramp_segment(table_area(t, 0, 128), c0, c1);
  txr_ramp_segment(table_area(t, 128, 128), c1, c2);
  for (unsigned k = 0; k < 3; ++k) {
    EXPECT_EQ(t[k], channel(c0, k));
    EXPECT_EQ(t[3 * 128 + k], channel(c1, k)) << "the second segment starts on its colour exactly";
  }
}

TEST(ColourOpsRamp, EachRampFollowsItsFormulaOnEveryRow) {
  struct Case {
    const char* name;
    void (*apply)(const TxrArea&, TxrColour, TxrColour);
    int (*expected)(int n, int i, int a, int b);
  };
  const Case cases[] = {
      {"segment", txr_ramp_segment,
       [](int n, int i, int a, int b) { return (2 * (a * (n - i) + b * i) + n) / (2 * n); }},
      {"table", txr_ramp_table,
       [](int n, int i, int a, int b) { return (2 * (a * (n - 1 - i) + b * i) + n) / (2 * n); }},
  };
  const TxrColour a{250, 3, 99}, b{7, 255, 100};
  for (const Case& c : cases) {
    TestArea area(11, 4);
    c.apply(area.area(), a, b);
    area.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t*) {
      for (unsigned k = 0; k < 3; ++k)
        ASSERT_EQ(now[k], c.expected(11, i, channel(a, k), channel(b, k)))
            << c.name << ": row " << r << " pixel " << i << " byte " << k;
    });
    EXPECT_TRUE(area.padding_untouched()) << c.name;
  }
}

TEST(ColourOpsRamp, TableRampEndsOneStepInsideBothColours) {
  TxrColourTable t{};
  txr_ramp_table(table_area(t), TxrColour{255, 255, 255}, TxrColour{200, 100, 0});
  EXPECT_EQ(t[2], (2 * 255 * 255 + 256) / 512);  // A * 255/256 rounded: 254
  EXPECT_EQ(t[2], 254);
  EXPECT_EQ(t[3 * 255 + 2], 199);  // B * 255/256 rounded
  EXPECT_EQ(t[3 * 255 + 1], 100);
  EXPECT_EQ(t[3 * 255], 0);
}

TEST(ColourOpsRamp, ModulatedRampScalesTheSegmentColourByTheFieldByte) {
  const TxrColour a{250, 3, 99}, b{7, 255, 100};
  TestArea area(11, 4);
  txr_ramp_modulated(area.area(), a, b);
  area.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
    const int n = 11, v = was[0];
    for (unsigned k = 0; k < 3; ++k) {
      const int expected = (255 * n + 2 * v * (channel(b, k) * int(i) + channel(a, k) * (n - int(i)))) / (510 * n);
      ASSERT_EQ(now[k], expected) << "row " << r << " pixel " << i << " byte " << k;
    }
  });

  // Field 255 gives the segment colour, field 0 black.
  TxrColourTable full{}, zero{}, segment{};
  for (unsigned e = 0; e < 256; ++e) full[3 * e] = 255;
  txr_ramp_modulated(table_area(full), a, b);
  txr_ramp_modulated(table_area(zero), a, b);
  txr_ramp_segment(table_area(segment), a, b);
  EXPECT_TRUE(std::equal(full.begin(), full.begin() + 768, segment.begin()));
  EXPECT_TRUE(std::all_of(zero.begin(), zero.begin() + 768, [](uint8_t x) { return x == 0; }));
}

}  // namespace
}  // namespace pnv::texture
