// The axis-wise fractal field: row, column and centre passes with their own
// ranges, draw counts, and the failure path of its index map.
#include "fractal_axes.h"

#include <gtest/gtest.h>

#include "fractal_test_support.h"
#include "leak_check.h"
#include "testsupport.h"

namespace pnv::texture::test {
namespace {

class FractalAxes : public pnv::test::LeakCheckedTest {};

TEST_F(FractalAxes, ThreeByThreeRefinesRowsThenColumnsThenTheCentreFromTheEdges) {
  // Bias 500 for the rows (127/128), 0 for the columns (255/0); the centre
  // range is their rounded mean, 191/64.
  const uint16_t seed = 31337;
  const auto s = draws(seed, 5);
  const auto q = draws(s[0], 5);
  TestSquare square(3, 7);
  txr_seed(seed);
  txr_fractal_axes(square.plane(), 1000, 0, 0, 500, 0);
  auto at = [&](uint32_t r, uint32_t c) -> int { return square.at(r, c); };
  EXPECT_EQ(at(0, 0), s[1] & 0xFF);
  EXPECT_EQ(at(0, 2), s[2] & 0xFF);
  EXPECT_EQ(at(2, 0), s[3] & 0xFF);
  EXPECT_EQ(at(2, 2), s[4] & 0xFF);
  EXPECT_EQ(at(0, 1), displaced((at(0, 0) + at(0, 2) + 1) / 2, q[0], 127, 128));
  EXPECT_EQ(at(2, 1), displaced((at(2, 0) + at(2, 2) + 1) / 2, q[1], 127, 128));
  EXPECT_EQ(at(1, 0), displaced((at(0, 0) + at(2, 0) + 1) / 2, q[2], 255, 0));
  EXPECT_EQ(at(1, 2), displaced((at(0, 2) + at(2, 2) + 1) / 2, q[3], 255, 0));
  EXPECT_EQ(at(1, 1), displaced((at(0, 1) + at(1, 0) + at(2, 1) + at(1, 2) + 2) / 4, q[4], 191, 64));
  // Only the field byte is written.
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) {
      EXPECT_EQ(square.at(r, c, 1), 7);
      EXPECT_EQ(square.at(r, c, 2), 7);
    }
  }
  EXPECT_TRUE(square.margins_intact());
}

TEST_F(FractalAxes, FullColumnDecayLeavesOnlyTheRowsRough) {
  TestSquare square(33);
  txr_seed(2);
  txr_fractal_axes(square.plane(), 1000, 0, 1000, 500, 500);
  // At the finest level the column midpoints (odd row, even column) are plain
  // averages; the row midpoints (even row, odd column) keep their range.
  int rough_rows = 0;
  for (uint32_t a = 0; a < 33; a += 2) {
    for (uint32_t m = 1; m < 33; m += 2) {
      ASSERT_EQ(square.at(m, a), (square.at(m - 1, a) + square.at(m + 1, a) + 1) / 2) << m << ", " << a;
      rough_rows += square.at(a, m) != (square.at(a, m - 1) + square.at(a, m + 1) + 1) / 2;
    }
  }
  EXPECT_GT(rough_rows, 100);
}

TEST_F(FractalAxes, LeavesTheSourceReseededAndAdvancedPerLevel) {
  // Draws: the sum of 3w^2 + 2w over the levels.
  const DrawCountCase cases[] = {
      /* 0 */ {3, 1000, 5},
      /* 1 */ {17, 1000, 285},  // w = 1, 2, 4, 8
      /* 2 */ {12, 1000, 285},  // folded onto 17
      /* 3 */ {9, 500, 56},     // spacing 2
      /* 4 */ {9, 0, 0},
  };
  expect_reseeded_and_advanced(cases, 61, &TestSquare::margins_intact, [](TestSquare& square, uint16_t detail) {
    txr_fractal_axes(square.plane(), detail, 500, 500, 500, 500);
  });
}

TEST_F(FractalAxes, SmallSidesAndAMissingIndexMapWriteAndDrawNothing) {
  const UntouchedCase cases[] = {
      /* 0 */ {2, 0},
      /* 1 */ {12, PNV_FAULT_ALLOC},
      /* 2 */ {12, PNV_FAULT_LOCK},
  };
  expect_untouched(
      cases, 17, [](uint16_t side) { return TestSquare(side, 200); },
      [](TestSquare& square) { txr_fractal_axes(square.plane(), 1000, 500, 500, 500, 500); });
}

}  // namespace
}  // namespace pnv::texture::test
