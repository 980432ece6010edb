// Operations that colour a pixel from its field byte: table mapping, tints
// and two-colour blends.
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

// A table whose entries all differ in their three bytes.
ColourTable distinct_table() {
  ColourTable t{};
  for (unsigned e = 0; e < 257; ++e) {
    t[3 * e] = static_cast<uint8_t>(255 - e);
    t[3 * e + 1] = static_cast<uint8_t>(e * 3 + 1);
    t[3 * e + 2] = static_cast<uint8_t>(e * 5 + 128);
  }
  return t;
}

TEST(ColourOpsMap, EveryPixelTakesTheEntryOfItsFieldByte) {
  const ColourTable t = distinct_table();
  TestArea a(19, 14);
  txr_map_table(a.area(), t.data());
  a.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
    ASSERT_TRUE(std::equal(now, now + 3, t.data() + 3 * was[0])) << "row " << r << " pixel " << i;
  });
  EXPECT_TRUE(a.padding_untouched());
}

TEST(ColourOpsMap, ShadingAddsTheShareOfByteOneAndSaturates) {
  // Entry 100 of the table is (155, 45, 116), entry 200 (55, 89, 104).
  const ColourTable t = distinct_table();
  struct Case {
    uint16_t percentage;
    Bytes before, after;
  };
  const Case cases[] = {
      /* 0 */ {0, {100, 250, 9}, {155, 45, 116}},     // nothing added
      /* 1 */ {37, {100, 250, 9}, {247, 137, 208}},   // 250 * 37 div 100 = 92
      /* 2 */ {37, {100, 2, 9}, {155, 45, 116}},      // 2 * 37 div 100 = 0
      /* 3 */ {100, {100, 120, 0}, {255, 165, 236}},  // 120 added, blue saturates
      /* 4 */ {250, {200, 255, 0}, {255, 255, 255}},  // 637 added
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    const auto apply = [&](const Area& area) { txr_map_table_shaded(area, t.data(), c.percentage); };
    EXPECT_EQ(test::on_pixel(c.before, apply), c.after) << "case " << n;
    EXPECT_TRUE(test::works_pixel_by_pixel(apply)) << "case " << n;
  }
}

// Operations of one or two colours whose result depends on the field byte v
// only; the other two bytes of the pixel must not matter. Rows worked by hand
// for a = (201, 7, 120) and b = (30, 255, 64).
struct FieldCase {
  const char* name;
  void (*apply)(const Area&, Colour, Colour);
  std::array<std::pair<Bytes, Bytes>, 4> rows;  // pixel before, after (blue, green, red)
};

const FieldCase kFieldCases[] = {
    // (v + x + 1) div 2
    {"tint average",
     [](const Area& ar, Colour a, Colour) { txr_tint_average(ar, a); },
     {{{{0, 9, 9}, {60, 4, 101}},
       {{255, 9, 9}, {188, 131, 228}},
       {{100, 0, 255}, {110, 54, 151}},
       {{37, 1, 2}, {79, 22, 119}}}}},
    // (2 v x + 255) div 510
    {"tint multiply",
     [](const Area& ar, Colour a, Colour) { txr_tint_multiply(ar, a); },
     {{{{0, 9, 9}, {0, 0, 0}}, {{255, 9, 9}, {120, 7, 201}}, {{100, 0, 255}, {47, 3, 79}}, {{37, 1, 2}, {17, 1, 29}}}}},
    // (2 (a (255 - v) + b v) + 255) div 510
    {"two colours",
     txr_map_two_colours,
     {{{{0, 9, 9}, {120, 7, 201}},
       {{255, 9, 9}, {64, 255, 30}},
       {{100, 0, 255}, {98, 104, 134}},
       {{37, 1, 2}, {112, 43, 176}}}}},
};

TEST(ColourOpsMap, TintsAndTwoColourBlendsFollowTheFieldByteBeforeTheChange) {
  const Colour a{201, 7, 120}, b{30, 255, 64};
  for (const FieldCase& fc : kFieldCases) {
    const auto apply = [&](const Area& area) { fc.apply(area, a, b); };
    for (size_t n = 0; n < fc.rows.size(); ++n)
      EXPECT_EQ(test::on_pixel(fc.rows[n].first, apply), fc.rows[n].second) << fc.name << " row " << n;
    EXPECT_TRUE(test::works_pixel_by_pixel(apply)) << fc.name;
  }
}

TEST(ColourOpsMap, TwoColoursGiveTheirEndsExactly) {
  uint8_t px[9] = {0, 99, 99, 255, 1, 1, 128, 0, 0};
  txr_map_two_colours(Area{px, 0, 3, 1}, Colour{10, 20, 30}, Colour{250, 240, 230});
  EXPECT_EQ(std::vector<int>(px, px + 9), (std::vector<int>{30, 20, 10, 230, 240, 250, 130, 130, 130}));
}

}  // namespace
}  // namespace pnv::texture
