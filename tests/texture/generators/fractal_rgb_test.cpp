// The three-channel fractal field: interleaved draws, per-channel ranges,
// draw counts, and the failure path of its index map.
#include "fractal_rgb.h"

#include <gtest/gtest.h>

#include <array>

#include "fractal_test_support.h"
#include "leak_check.h"
#include "testsupport.h"

namespace pnv::texture::test {
namespace {

// A channel's biases and decays, and the ranges they give the level a test
// looks at.
struct Channel {
  FieldSet set;
  int centre_down, centre_up, edge_down, edge_up;
};

void fill(TestSquare& square, uint16_t seed, const Channel (&channels)[3]) {
  txr_seed(seed);
  txr_fractal_rgb(square.plane(), 1000, channels[0].set, channels[1].set, channels[2].set);
}

class FractalRgb : public pnv::test::LeakCheckedTest {};

TEST_F(FractalRgb, ThreeByThreeTakesThreeDrawsPerPointRedFirst) {
  // Each channel gets biases that give it its own centre and edge ranges.
  const Channel channels[3] = {
      /* red */ {{0, 0, 500, 500}, 127, 128, 127, 128},
      /* green */ {{0, 0, 0, 1000}, 128, 128, 255, 0},
      /* blue */ {{0, 0, 1000, 250}, 96, 160, 0, 255},
  };
  const uint16_t seed = 555;
  const auto s = draws(seed, 13);
  const auto q = draws(s[0], 15);
  TestSquare square(3);
  fill(square, seed, channels);

  for (unsigned ch = 0; ch < 3; ++ch) {
    SCOPED_TRACE(ch);
    const unsigned byte = kByteOf[ch];
    const Channel& k = channels[ch];
    auto at = [&](uint32_t r, uint32_t c) -> int { return square.at(r, c, byte); };
    // Seeding: (0, 0), then (0, 2), (2, 0), (2, 2), three draws each.
    EXPECT_EQ(at(0, 0), s[1 + ch] & 0xFF);
    EXPECT_EQ(at(0, 2), s[4 + ch] & 0xFF);
    EXPECT_EQ(at(2, 0), s[7 + ch] & 0xFF);
    EXPECT_EQ(at(2, 2), s[10 + ch] & 0xFF);
    // After the reseed: the centre, then left, right, bottom and top.
    const int centre =
        displaced((at(0, 0) + at(0, 2) + at(2, 0) + at(2, 2) + 2) / 4, q[ch], k.centre_down, k.centre_up);
    EXPECT_EQ(at(1, 1), centre);
    auto three = [&](int a, int b, uint16_t draw) {
      return displaced((2 * (a + b + centre) + 3) / 6, draw, k.edge_down, k.edge_up);
    };
    EXPECT_EQ(at(1, 0), three(at(0, 0), at(2, 0), q[3 + ch]));
    EXPECT_EQ(at(1, 2), three(at(0, 2), at(2, 2), q[6 + ch]));
    EXPECT_EQ(at(2, 1), three(at(2, 0), at(2, 2), q[9 + ch]));
    EXPECT_EQ(at(0, 1), three(at(0, 0), at(0, 2), q[12 + ch]));
  }
  EXPECT_TRUE(square.margins_intact());
}

TEST_F(FractalRgb, TheSecondLevelRunsItsPassesInOrderWithShrunkRanges) {
  // 5 x 5: the first level takes draws 0..14 after the reseed. The second
  // takes 15..26 for the four centres, 27..50 for the eight border points,
  // then 51..56 for the inner vertical edges (1, 2), (3, 2) and 57..62 for the
  // inner horizontal edges (2, 1), (2, 3). The ranges are the second level's.
  const Channel channels[3] = {
      /* red: no decay */ {{0, 0, 500, 500}, 127, 128, 127, 128},
      /* green: halved, 63.5 rounds up */ {{500, 500, 500, 500}, 64, 64, 64, 64},
      /* blue: pair 1 gone, pair 2 kept */ {{1000, 0, 500, 500}, 64, 64, 0, 0},
  };
  const uint16_t seed = 2718;
  const auto q = draws(draw_at(seed, 0), 63);
  TestSquare square(5);
  fill(square, seed, channels);
  for (unsigned ch = 0; ch < 3; ++ch) {
    SCOPED_TRACE(ch);
    const Channel& k = channels[ch];
    auto at = [&](uint32_t r, uint32_t c) -> int { return square.at(r, c, kByteOf[ch]); };
    auto four = [&](uint32_t r, uint32_t c, size_t draw) {
      const int mean = (at(r - 1, c) + at(r, c - 1) + at(r + 1, c) + at(r, c + 1) + 2) / 4;
      return displaced(mean, q[draw + ch], k.edge_down, k.edge_up);
    };
    EXPECT_EQ(at(1, 1),
              displaced((at(0, 0) + at(0, 2) + at(2, 0) + at(2, 2) + 2) / 4, q[15 + ch], k.centre_down, k.centre_up));
    EXPECT_EQ(at(1, 0), displaced((2 * (at(0, 0) + at(2, 0) + at(1, 1)) + 3) / 6, q[27 + ch], k.edge_down, k.edge_up));
    EXPECT_EQ(at(1, 2), four(1, 2, 51));
    EXPECT_EQ(at(3, 2), four(3, 2, 54));
    EXPECT_EQ(at(2, 1), four(2, 1, 57));
    EXPECT_EQ(at(2, 3), four(2, 3, 60));
  }
}

TEST_F(FractalRgb, LeavesTheSourceReseededAndAdvancedByThreeDrawsPerPoint) {
  // Draws: 3 x the sum of 3w^2 + 2w over the levels.
  const DrawCountCase cases[] = {
      /* 0 */ {3, 1000, 15},
      /* 1 */ {17, 1000, 855},  // w = 1, 2, 4, 8
      /* 2 */ {10, 1000, 855},  // folded onto 17: the same draws
      /* 3 */ {9, 500, 168},    // spacing 2: one level, w = 4
      /* 4 */ {9, 0, 0},
  };
  const FieldSet set{300, 300, 500, 500};
  expect_reseeded_and_advanced(cases, 808, &TestSquare::margins_intact, [&](TestSquare& square, uint16_t detail) {
    txr_fractal_rgb(square.plane(), detail, set, set, set);
  });
}

// Finest-level centres that are not exactly the average of their cell's
// corners; the corners are final once the level before has run.
int rough_centres(TestSquare& square, unsigned byte) {
  int count = 0;
  for (uint32_t r = 1; r < square.side(); r += 2) {
    for (uint32_t c = 1; c < square.side(); c += 2) {
      const int mean = (square.at(r - 1, c - 1, byte) + square.at(r - 1, c + 1, byte) + square.at(r + 1, c - 1, byte) +
                        square.at(r + 1, c + 1, byte) + 2) /
                       4;
      count += square.at(r, c, byte) != mean;
    }
  }
  return count;
}

TEST_F(FractalRgb, EachChannelKeepsItsOwnRoughness) {
  TestSquare square(33);
  txr_seed(4242);
  const FieldSet rough{0, 0, 500, 500};
  const FieldSet smooth{1000, 1000, 500, 500};
  txr_fractal_rgb(square.plane(), 1000, rough, rough, smooth);
  EXPECT_EQ(rough_centres(square, 0), 0);  // blue
  EXPECT_GT(rough_centres(square, 1), 100);
  EXPECT_GT(rough_centres(square, 2), 100);
}

TEST_F(FractalRgb, EqualSetsStillGiveThreeDifferentPlanes) {
  TestSquare square(17);
  txr_seed(3);
  const FieldSet set{500, 500, 500, 500};
  txr_fractal_rgb(square.plane(), 1000, set, set, set);
  int red_green = 0, green_blue = 0;
  for (uint32_t r = 0; r < 17; ++r) {
    for (uint32_t c = 0; c < 17; ++c) {
      red_green += square.at(r, c, 2) != square.at(r, c, 1);
      green_blue += square.at(r, c, 1) != square.at(r, c, 0);
    }
  }
  EXPECT_GT(red_green, 200);
  EXPECT_GT(green_blue, 200);
}

TEST_F(FractalRgb, SmallSidesAndAMissingIndexMapWriteAndDrawNothing) {
  const UntouchedCase cases[] = {
      /* 0 */ {2, 0},
      /* 1 */ {10, PNV_FAULT_ALLOC},
      /* 2 */ {10, PNV_FAULT_LOCK},
  };
  const FieldSet set;
  expect_untouched(
      cases, 12, [](uint16_t side) { return TestSquare(side, 9); },
      [&](TestSquare& square) { txr_fractal_rgb(square.plane(), 1000, set, set, set); });
}

}  // namespace
}  // namespace pnv::texture::test
