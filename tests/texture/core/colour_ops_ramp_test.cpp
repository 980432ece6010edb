// Ramps between two colours: the building blocks of colour tables.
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
using test::channel;
using test::TestArea;

TEST(ColourOpsRamp, SegmentFromBlackToWhiteNeverReachesWhite) {
  ColourTable t{};
  txr_ramp_segment(table_area(t), Colour{0, 0, 0}, Colour{255, 255, 255});
  // Entry i is 255 i / 256 rounded half up: rising one step at a time.
  const std::pair<unsigned, int> known[] = {{0, 0}, {1, 1}, {2, 2}, {128, 128}, {129, 128}, {254, 253}, {255, 254}};
  for (const auto& [i, v] : known) EXPECT_EQ(t[3 * i], v) << i;
  for (unsigned i = 0; i < 256; ++i) {
    ASSERT_TRUE(t[3 * i] == t[3 * i + 1] && t[3 * i] == t[3 * i + 2]) << i;
    if (i > 0) {
      ASSERT_LE(t[3 * i] - t[3 * (i - 1)], 1) << i;
      ASSERT_GE(t[3 * i], t[3 * (i - 1)]) << i;
    }
    ASSERT_NE(t[3 * i], 255) << i;
  }
}

TEST(ColourOpsRamp, ConsecutiveSegmentsEachStartOnTheirOwnColour) {
  // Three colours over two 128-entry segments, as a three-colour table is built.
  ColourTable t{};
  const Colour c0{0, 100, 255}, c1{128, 50, 0}, c2{255, 0, 128};
  txr_ramp_segment(table_area(t, 0, 128), c0, c1);
  txr_ramp_segment(table_area(t, 128, 128), c1, c2);
  for (unsigned k = 0; k < 3; ++k) {
    EXPECT_EQ(t[k], channel(c0, k));
    EXPECT_EQ(t[3 * 128 + k], channel(c1, k)) << "the second segment starts on its colour exactly";
  }
}

// Four entries from a = (250, 3, 99) to b = (7, 255, 100), worked by hand:
// the segment weighs a by 4 - i and b by i over 4, the table a by 3 - i.
TEST(ColourOpsRamp, EachRampGivesItsKnownEntriesOnEveryRow) {
  struct Case {
    const char* name;
    void (*apply)(const Area&, Colour, Colour);
    std::array<Bytes, 4> entries;  // blue, green, red
  };
  const Case cases[] = {
      {"segment", txr_ramp_segment, {{{99, 3, 250}, {99, 66, 189}, {100, 129, 129}, {100, 192, 68}}}},
      {"table", txr_ramp_table, {{{74, 2, 188}, {75, 65, 127}, {75, 128, 66}, {75, 191, 5}}}},
  };
  const Colour a{250, 3, 99}, b{7, 255, 100};
  for (const Case& c : cases) {
    TestArea area(4, 3);
    c.apply(area.area(), a, b);
    area.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t*) {
      EXPECT_EQ((Bytes{now[0], now[1], now[2]}), c.entries[i]) << c.name << ": row " << r << " pixel " << i;
    });
    EXPECT_TRUE(area.padding_untouched()) << c.name;
  }
}

TEST(ColourOpsRamp, TableRampEndsOneStepInsideBothColours) {
  ColourTable t{};
  txr_ramp_table(table_area(t), Colour{255, 255, 255}, Colour{200, 100, 0});
  EXPECT_EQ(t[2], 254);            // A * 255/256 rounded
  EXPECT_EQ(t[3 * 255 + 2], 199);  // B * 255/256 rounded
  EXPECT_EQ(t[3 * 255 + 1], 100);
  EXPECT_EQ(t[3 * 255], 0);
}

TEST(ColourOpsRamp, ModulatedRampScalesTheSegmentColourByTheFieldByte) {
  const Colour a{250, 3, 99}, b{7, 255, 100};
  // Four entries whose field bytes are 255, 0, 128 and 77: the segment's
  // colours of the test above, times v / 255, rounded.
  uint8_t px[12] = {255, 9, 9, 0, 9, 9, 128, 9, 9, 77, 9, 9};
  txr_ramp_modulated(Area{px, 0, 4, 1}, a, b);
  EXPECT_EQ(std::vector<int>(px, px + 12), (std::vector<int>{99, 3, 250, 0, 0, 0, 50, 65, 65, 30, 58, 20}));

  // Field 255 gives the segment colour, field 0 black.
  ColourTable full{}, zero{}, segment{};
  for (unsigned e = 0; e < 256; ++e) full[3 * e] = 255;
  txr_ramp_modulated(table_area(full), a, b);
  txr_ramp_modulated(table_area(zero), a, b);
  txr_ramp_segment(table_area(segment), a, b);
  EXPECT_TRUE(std::equal(full.begin(), full.begin() + 768, segment.begin()));
  EXPECT_TRUE(std::all_of(zero.begin(), zero.begin() + 768, [](uint8_t x) { return x == 0; }));
  TestArea area(11, 4);
  txr_ramp_modulated(area.area(), a, b);
  EXPECT_TRUE(area.padding_untouched());
}

}  // namespace
}  // namespace pnv::texture
