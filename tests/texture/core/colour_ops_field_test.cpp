// The field byte alone: range, stretch and linear ramp.
#include <gtest/gtest.h>

#include "colour_ops.h"
#include "colour_ops_test_area.h"

namespace pnv::texture {
namespace {

using test::TestArea;

// Sets the field bytes of a 7 x 5 area from a function of the pixel number.
template <typename F>
TestArea field_area(F&& f) {
  TestArea a(7, 5);
  for (unsigned r = 0; r < a.rows(); ++r)
    for (unsigned i = 0; i < a.width(); ++i) a.set_field(r, i, static_cast<uint8_t>(f(r * a.width() + i)));
  return a;
}

bool other_bytes_untouched(TestArea& a) {
  bool same = true;
  a.each([&](unsigned, unsigned, const uint8_t* now, const uint8_t* was) {
    same = same && now[1] == was[1] && now[2] == was[2];
  });
  return same && a.padding_untouched();
}

TEST(ColourOpsField, RangeIsTheLowestAndHighestFieldByte) {
  struct Case {
    int low, high;  // the lowest and highest field byte, at pixels 6 and 30
  };
  const Case cases[] = {/* 0 */ {40, 40}, /* 1 */ {10, 20}, /* 2 */ {0, 255}, /* 3 */ {1, 254}, /* 4 */ {0, 34}};
  for (const Case& c : cases) {
    TestArea a = field_area([&](unsigned n) {
      return n == 6 ? c.low : n == 30 ? c.high : c.low + (n * 17) % (c.high - c.low + 1);
    });
    EXPECT_EQ(txr_field_range(a.area()), (std::pair<uint8_t, uint8_t>(c.low, c.high))) << c.low << ".." << c.high;
  }
  // Zero and 255 in the first row end the scan early; the result is the same.
  TestArea early = field_area([](unsigned n) { return n == 0 ? 0 : n == 3 ? 255 : 100; });
  EXPECT_EQ(txr_field_range(early.area()), (std::pair<uint8_t, uint8_t>(0, 255)));
  // An extreme in the last row is still seen.
  TestArea late = field_area([](unsigned n) { return n == 34 ? 3 : 100; });
  EXPECT_EQ(txr_field_range(late.area()), (std::pair<uint8_t, uint8_t>(3, 100)));
}

TEST(ColourOpsField, StretchMapsTheRangeOntoZeroTo255Rounded) {
  TestArea a = field_area([](unsigned n) { return 10 + n % 11; });  // 10..20
  txr_stretch_field(a.area());
  // (v - 10) * 255 / 10, halves rounded up.
  const int stretched[11] = {0, 26, 51, 77, 102, 128, 153, 179, 204, 230, 255};
  a.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
    ASSERT_EQ(now[0], stretched[was[0] - 10]) << "row " << r << " pixel " << i;
  });
  EXPECT_EQ(a.pixel(0, 0)[0], 0);    // 10
  EXPECT_EQ(a.pixel(0, 5)[0], 128);  // 15
  EXPECT_EQ(a.pixel(1, 3)[0], 255);  // 20
  EXPECT_TRUE(other_bytes_untouched(a));
}

TEST(ColourOpsField, StretchLeavesAFlatOrFullRangeAlone) {
  const auto flat = [](unsigned) { return 77; };
  const auto full = [](unsigned n) { return n == 0 ? 0 : n == 34 ? 255 : (n * 37) % 256; };
  for (int which = 0; which < 2; ++which) {
    TestArea a = which == 0 ? field_area(flat) : field_area(full);
    txr_stretch_field(a.area());
    a.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
      ASSERT_EQ(now[0], was[0]) << "case " << which << " row " << r << " pixel " << i;
    });
  }
}

TEST(ColourOpsField, LinearFieldOverATableStopsOneStepBelowItsEnd) {
  ColourTable t{};
  t.fill(0x5A);
  txr_linear_field(table_area(t), 0, 255);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[3 * 128], 128);
  EXPECT_EQ(t[3 * 255], 254);
  EXPECT_EQ(t[3 * 1], 1);
  EXPECT_EQ(t[3 * 129], 128);  // 255 * 129 / 256 = 128.496: the ramp holds still here
  for (unsigned i = 0; i < 256; ++i) {
    if (i > 0) {
      ASSERT_GE(t[3 * i], t[3 * (i - 1)]) << i;
      ASSERT_LE(t[3 * i], t[3 * (i - 1)] + 1) << i;
    }
    ASSERT_EQ(t[3 * i + 1], 0x5A);
    ASSERT_EQ(t[3 * i + 2], 0x5A);
  }
  EXPECT_EQ(t[3 * 256], 0x5A) << "the spare entry is not part of the table area";
}

TEST(ColourOpsField, LinearFieldRepeatsOnEveryRowAndWrapsItsProductsAt16Bits) {
  TestArea a(7, 5);
  txr_linear_field(a.area(), 200, 9);
  a.each([](unsigned r, unsigned i, const uint8_t* now, const uint8_t*) {
    ASSERT_EQ(now[0], (2 * (200 * (7 - i) + 9 * i) + 7) / 14) << "row " << r << " pixel " << i;
  });
  EXPECT_TRUE(other_bytes_untouched(a));

  // 300 pixels: 255 * 300 = 76500 keeps 10964, so the first pixel is 37.
  TestArea wide(300, 1);
  txr_linear_field(wide.area(), 255, 0);
  EXPECT_EQ(wide.pixel(0, 0)[0], 37);
  EXPECT_EQ(wide.pixel(0, 299)[0], (2 * 255 + 300) / 600);
}

}  // namespace
}  // namespace pnv::texture
