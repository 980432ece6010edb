// The corner-colour fractal: corner placement, pass order, per-channel
// ranges and their factors, draw counts, and the failure path of its index map.
#include "corner_fractal.h"

#include <gtest/gtest.h>

#include <array>

#include "fractal_test_support.h"
#include "leak_check.h"
#include "testsupport.h"

namespace pnv::texture::test {
namespace {

// Twelve distinct corner bytes: corners (0,0), (0,S-1), (S-1,S-1), (S-1,0).
constexpr CornerColours kCorners = {10, 20, 30, 200, 150, 100, 90, 250, 5, 60, 70, 240};

class CornerFractal : public pnv::test::LeakCheckedTest {};

TEST_F(CornerFractal, CornersSitAtTheFourCornersOfEverySide) {
  for (const uint16_t side : {3, 6, 9, 130}) {
    SCOPED_TRACE(side);
    TestSquare square(side);
    txr_seed(1);
    txr_corner_fractal(square.plane(), {500, 500, 500, 500, 500, 500}, kCorners);
    const uint32_t last = side - 1u;
    const std::array<std::pair<uint32_t, uint32_t>, 4> corners = {{{0, 0}, {0, last}, {last, last}, {last, 0}}};
    for (unsigned i = 0; i < 4; ++i) {
      for (unsigned ch = 0; ch < 3; ++ch) {
        EXPECT_EQ(square.at(corners[i].first, corners[i].second, kByteOf[ch]), kCorners[3 * i + ch]);
      }
    }
    EXPECT_TRUE(square.margins_intact());
  }
}

TEST_F(CornerFractal, ThreeByThreeComputesRowsThenColumnsThenTheCentre) {
  const uint16_t seed = 99;
  const auto q = draws(seed, 15);
  TestSquare square(3);
  txr_seed(seed);
  txr_corner_fractal(square.plane(), {0, 0, 0, 0, 0, 0}, kCorners);
  for (unsigned ch = 0; ch < 3; ++ch) {
    SCOPED_TRACE(ch);
    const unsigned byte = kByteOf[ch];
    const int c00 = kCorners[ch], c02 = kCorners[3 + ch], c22 = kCorners[6 + ch], c20 = kCorners[9 + ch];
    // The first level spreads 255 each way: modulus 511.
    EXPECT_EQ(square.at(0, 1, byte), displaced((c00 + c02 + 1) / 2, q[ch], 255, 255));
    EXPECT_EQ(square.at(2, 1, byte), displaced((c20 + c22 + 1) / 2, q[3 + ch], 255, 255));
    EXPECT_EQ(square.at(1, 0, byte), displaced((c00 + c20 + 1) / 2, q[6 + ch], 255, 255));
    EXPECT_EQ(square.at(1, 2, byte), displaced((c02 + c22 + 1) / 2, q[9 + ch], 255, 255));
    EXPECT_EQ(square.at(1, 1, byte), displaced((c00 + c02 + c20 + c22 + 2) / 4, q[12 + ch], 255, 255));
  }
}

TEST_F(CornerFractal, EachFactorScalesItsOwnChannelAndDirection) {
  struct Case {
    CornerFactors factors;    // red, green, blue down; red, green, blue up
    std::array<int, 3> down;  // second-level extents: trunc(255 x factor / 1000)
    std::array<int, 3> up;
  };
  const Case cases[] = {
      /* 0 */ {{500, 0, 1000, 1000, 500, 0}, {127, 0, 255}, {255, 127, 0}},
      /* 1 */ {{2000, 250, 1, 3000, 999, 10}, {510, 63, 0}, {765, 254, 2}},  // no limit at 1000
  };
  const uint16_t seed = 1234;
  const auto q = draws(seed, 54);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    TestSquare square(5);
    txr_seed(seed);
    txr_corner_fractal(square.plane(), cases[i].factors, kCorners);
    // Second level: draws 15..17 go to row midpoint (0, 1), 33..35 to
    // column midpoint (1, 0) and 51..53 to centre (1, 1).
    for (unsigned ch = 0; ch < 3; ++ch) {
      SCOPED_TRACE(ch);
      auto at = [&](uint32_t r, uint32_t c) -> int { return square.at(r, c, kByteOf[ch]); };
      const int down = cases[i].down[ch], up = cases[i].up[ch];
      EXPECT_EQ(at(0, 1), displaced((at(0, 0) + at(0, 2) + 1) / 2, q[15 + ch], down, up));
      EXPECT_EQ(at(1, 0), displaced((at(0, 0) + at(2, 0) + 1) / 2, q[33 + ch], down, up));
      EXPECT_EQ(at(1, 1), displaced((at(0, 0) + at(0, 2) + at(2, 0) + at(2, 2) + 2) / 4, q[51 + ch], down, up));
    }
  }
}

TEST_F(CornerFractal, ZeroFactorsInterpolateBelowTheFirstLevel) {
  TestSquare square(9);
  txr_seed(5);
  txr_corner_fractal(square.plane(), {0, 0, 0, 0, 0, 0}, kCorners);
  for (const unsigned byte : kByteOf) {
    auto at = [&](uint32_t r, uint32_t c) -> int { return square.at(r, c, byte); };
    for (uint32_t r = 0; r < 9; r += 2) {
      for (uint32_t c = 1; c < 9; c += 2) {
        ASSERT_EQ(at(r, c), (at(r, c - 1) + at(r, c + 1) + 1) / 2);  // rows
        ASSERT_EQ(at(c, r), (at(c - 1, r) + at(c + 1, r) + 1) / 2);  // columns
      }
    }
    for (uint32_t r = 1; r < 9; r += 2) {
      for (uint32_t c = 1; c < 9; c += 2) {
        ASSERT_EQ(at(r, c), (at(r - 1, c - 1) + at(r - 1, c + 1) + at(r + 1, c - 1) + at(r + 1, c + 1) + 2) / 4);
      }
    }
  }
}

TEST_F(CornerFractal, DrawsThreeValuesPerComputedPointAndNeverSeeds) {
  struct Case {
    uint16_t side;
    size_t draws;  // 3 x (N^2 - 4)
  };
  const Case cases[] = {
      /* 0 */ {3, 15},
      /* 1 */ {9, 231},
      /* 2 */ {6, 231},  // folded onto 9
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    TestSquare square(cases[i].side);
    const uint16_t next = next_after(700, [&] {
      txr_corner_fractal(square.plane(), {500, 500, 500, 500, 500, 500}, kCorners);
    });
    EXPECT_EQ(next, draw_at(700, cases[i].draws));
  }
}

TEST_F(CornerFractal, GrowingRangesStayBoundedAndSaturate) {
  // Factor 65535 multiplies each extent by 65.535 per level; the extents are
  // held at 16383, so every finer level spreads far beyond a byte.
  TestSquare square(33);
  txr_seed(8);
  txr_corner_fractal(square.plane(), {65535, 65535, 65535, 65535, 65535, 65535}, kCorners);
  int between = 0, total = 0;
  for (uint32_t r = 1; r < 33; r += 2) {
    for (uint32_t c = 0; c < 33; ++c) {
      for (const unsigned byte : kByteOf) {
        const uint8_t v = square.at(r, c, byte);
        between += v != 0 && v != 255;
        ++total;
      }
    }
  }
  EXPECT_LT(between * 20, total);
  EXPECT_TRUE(square.margins_intact());
}

TEST_F(CornerFractal, SmallSidesAndAMissingIndexMapWriteAndDrawNothing) {
  const UntouchedCase cases[] = {
      /* 0 */ {1, 0},
      /* 1 */ {2, 0},
      /* 2 */ {6, PNV_FAULT_ALLOC},
      /* 3 */ {6, PNV_FAULT_LOCK},
  };
  expect_untouched(
      cases, 44, [](uint16_t side) { return TestSquare(side, 3); },
      [](TestSquare& square) {
        txr_corner_fractal(square.plane(), {500, 500, 500, 500, 500, 500}, kCorners);
      });
}

}  // namespace
}  // namespace pnv::texture::test
