// Operations that colour a pixel from its field byte: table mapping, tints
// and two-colour blends.
#include <algorithm>

#include <gtest/gtest.h>

#include "colour_ops.h"
#include "colour_ops_test_area.h"

namespace pnv::texture {
namespace {

using test::channel;
using test::TestArea;

// A table whose entries all differ in their three bytes.
TxrColourTable distinct_table() {
  TxrColourTable t{};
  for (unsigned e = 0; e < 257; ++e) {
    t[3 * e] = static_cast<uint8_t>(255 - e);
    t[3 * e + 1] = static_cast<uint8_t>(e * 3 + 1);
    t[3 * e + 2] = static_cast<uint8_t>(e * 5 + 128);
  }
  return t;
}

TEST(ColourOpsMap, EveryPixelTakesTheEntryOfItsFieldByte) {
  const TxrColourTable t = distinct_table();
  TestArea a(19, 14);
  txr_map_table(a.area(), t.data());
  a.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
    ASSERT_TRUE(std::equal(now, now + 3, t.data() + 3 * was[0])) << "row " << r << " pixel " << i;
  });
  EXPECT_TRUE(a.padding_untouched());
}

TEST(ColourOpsMap, ShadingAddsTheShareOfByteOneAndSaturates) {
  const TxrColourTable t = distinct_table();
  struct Case {
    uint16_t percentage;
  };
  const Case cases[] = {/* 0 */ {0}, /* 1 */ {37}, /* 2 */ {100}, /* 3 */ {250}};
  for (const Case& c : cases) {
    TestArea a(19, 14);
    txr_map_table_shaded(a.area(), t.data(), c.percentage);
    a.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
      const int s = was[1] * c.percentage / 100;
      for (unsigned k = 0; k < 3; ++k) {
        ASSERT_EQ(now[k], std::min(t[3 * was[0] + k] + s, 255))
            << c.percentage << "%: row " << r << " pixel " << i << " byte " << k;
      }
    });
    EXPECT_TRUE(a.padding_untouched());
  }
}

// Operations of one or two colours whose result depends on the field byte v
// only; the other two bytes of the pixel must not matter.
struct FieldCase {
  const char* name;
  void (*apply)(const TxrArea&, TxrColour, TxrColour);
  int (*expected)(int v, int a, int b);
};

const FieldCase kFieldCases[] = {
    {"tint average", [](const TxrArea& ar, TxrColour a, TxrColour) { txr_tint_average(ar, a); },
     [](int v, int a, int) { return (v + a + 1) / 2; }},
    {"tint multiply", [](const TxrArea& ar, TxrColour a, TxrColour) { txr_tint_multiply(ar, a); },
     [](int v, int a, int) { return (2 * v * a + 255) / 510; }},
    {"two colours", txr_map_two_colours, [](int v, int a, int b) { return (2 * (a * (255 - v) + b * v) + 255) / 510; }},
};

TEST(ColourOpsMap, TintsAndTwoColourBlendsFollowTheFieldByteBeforeTheChange) {
  const TxrColour a{201, 7, 120}, b{30, 255, 64};
  for (const FieldCase& fc : kFieldCases) {
    TestArea area(19, 14);
    fc.apply(area.area(), a, b);
    area.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
      for (unsigned k = 0; k < 3; ++k) {
        ASSERT_EQ(now[k], fc.expected(was[0], channel(a, k), channel(b, k)))
            << fc.name << ": row " << r << " pixel " << i << " byte " << k;
      }
    });
    EXPECT_TRUE(area.padding_untouched()) << fc.name;
  }
}

TEST(ColourOpsMap, TwoColoursGiveTheirEndsExactly) {
  uint8_t px[9] = {0, 99, 99, 255, 1, 1, 128, 0, 0};
  txr_map_two_colours(TxrArea{px, 0, 3, 1}, TxrColour{10, 20, 30}, TxrColour{250, 240, 230});
  EXPECT_EQ(std::vector<int>(px, px + 9), (std::vector<int>{30, 20, 10, 230, 240, 250, 130, 130, 130}));
}

}  // namespace
}  // namespace pnv::texture
