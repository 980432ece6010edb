// Guided fractal refinement: the weighted midpoint rules on all three bytes,
// the halving weight, untouched corners and random source, and the failure
// path of its index map.
#include "fractal_refine.h"

#include <gtest/gtest.h>

#include <array>

#include "fractal_test_support.h"
#include "leak_check.h"
#include "testsupport.h"

namespace pnv::texture::test {
namespace {

using Grid3 = std::array<std::array<uint8_t, 3>, 3>;

// Distinct pictures for bytes 0, 1 and 2 of a 3 x 3 square.
constexpr std::array<Grid3, 3> kPictures = {{
    {{{200, 90, 30}, {140, 60, 170}, {10, 225, 120}}},
    {{{5, 250, 17}, {33, 128, 99}, {240, 3, 77}}},
    {{{64, 64, 64}, {0, 255, 129}, {192, 1, 250}}},
}};

void load(TestSquare& square, const std::array<Grid3, 3>& pictures) {
  for (unsigned byte = 0; byte < 3; ++byte) {
    for (uint32_t r = 0; r < 3; ++r) {
      for (uint32_t c = 0; c < 3; ++c) square.at(r, c, byte) = pictures[byte][r][c];
    }
  }
}

// Byte 0 of every pixel from a fixed formula that is neither smooth nor
// symmetric; the refinement of it is worked out outside this code.
void load_pattern(TestSquare& square) {
  for (uint32_t r = 0; r < square.side(); ++r) {
    for (uint32_t c = 0; c < square.side(); ++c) {
      square.at(r, c) = static_cast<uint8_t>((37 * r + 23 * c + 11 * r * c) % 256);
    }
  }
}

template <size_t kSide>
void expect_picture(const TestSquare& square, const std::array<std::array<uint8_t, kSide>, kSide>& expected) {
  for (uint32_t r = 0; r < kSide; ++r) {
    for (uint32_t c = 0; c < kSide; ++c) EXPECT_EQ(square.at(r, c), expected[r][c]) << r << ", " << c;
  }
}

class FractalRefine : public pnv::test::LeakCheckedTest {};

TEST_F(FractalRefine, ThreeByThreeFollowsTheWeightedMidpointRules) {
  struct Case {
    uint16_t weight;
    std::array<Grid3, 3> expected;  // worked out from the rules by hand
  };
  const Case cases[] = {
      /* 0: k = 0, plain rounded averages */
      {0,
       {{{{{200, 115, 30}, {105, 90, 75}, {10, 65, 120}}},
         {{{5, 11, 17}, {123, 85, 47}, {240, 159, 77}}},
         {{{64, 64, 64}, {128, 143, 157}, {192, 221, 250}}}}}},
      /* 1: k = 327: (0, 1) of byte 0 is 115 + 327 x (90 - 127.5) / 255 */
      {10,
       {{{{{200, 67, 30}, {121, 3, 130}, {10, 190, 120}}},
         {{{5, 168, 17}, {1, 85, 10}, {240, 0, 77}}},
         {{{64, 0, 64}, {0, 255, 159}, {192, 59, 250}}}}}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    TestSquare square(3);
    load(square, kPictures);
    txr_fractal_refine(square.plane(), cases[i].weight);
    for (unsigned byte = 0; byte < 3; ++byte) {
      for (uint32_t r = 0; r < 3; ++r) {
        for (uint32_t c = 0; c < 3; ++c) {
          EXPECT_EQ(square.at(r, c, byte), cases[i].expected[byte][r][c]) << byte << ": " << r << ", " << c;
        }
      }
    }
    EXPECT_TRUE(square.margins_intact());
  }
}

TEST_F(FractalRefine, AHeavyWeightPushesEveryMidpointToBlackOrWhite) {
  // Weight 255 gives k = 8355, then 4177: both levels of a 5 x 5 square
  // saturate for values this far from the middle.
  TestSquare square(5);
  for (uint32_t r = 0; r < 5; ++r) {
    for (uint32_t c = 0; c < 5; ++c) {
      for (unsigned byte = 0; byte < 3; ++byte) square.at(r, c, byte) = (r * 7 + c * 3 + byte) % 4 < 2 ? 10 : 245;
    }
  }
  TestSquare original = square;
  txr_fractal_refine(square.plane(), 255);
  for (uint32_t r = 0; r < 5; ++r) {
    for (uint32_t c = 0; c < 5; ++c) {
      const bool corner = (r == 0 || r == 4) && (c == 0 || c == 4);
      for (unsigned byte = 0; byte < 3; ++byte) {
        const uint8_t before = original.at(r, c, byte);
        EXPECT_EQ(square.at(r, c, byte), corner ? before : before < 128 ? 0 : 255) << r << ", " << c << ", " << byte;
      }
    }
  }
}

TEST_F(FractalRefine, TheWeightHalvesFromLevelToLevel) {
  // Weight 5: k = 163 at the first level of a 5 x 5 square, 81 at the second.
  // The expected picture was worked out from the rules outside this code; 14
  // of its 25 values differ if the weight is not halved.
  constexpr std::array<std::array<uint8_t, 5>, 5> kExpected = {{
      {0, 0, 0, 27, 92},
      {0, 23, 54, 109, 164},
      {40, 79, 123, 191, 207},
      {89, 113, 136, 112, 168},
      {148, 146, 89, 114, 160},
  }};
  TestSquare square(5);
  load_pattern(square);
  txr_fractal_refine(square.plane(), 5);
  expect_picture(square, kExpected);
}

TEST_F(FractalRefine, AFoldedSquareReadsAndWritesThroughTheIndexMap) {
  // 6 x 6 folds lattice 9 with map 0, 1, 1, 2, 3, 3, 4, 4, 5: several lattice
  // points share a pixel, later writes win and later reads see them. The
  // expected picture was worked out from the rules outside this code.
  constexpr std::array<std::array<uint8_t, 6>, 6> kExpected = {{
      {0, 0, 0, 21, 74, 115},
      {0, 0, 0, 38, 99, 123},
      {33, 19, 34, 35, 84, 95},
      {104, 115, 80, 45, 80, 97},
      {164, 146, 120, 117, 104, 84},
      {185, 157, 145, 147, 104, 63},
  }};
  TestSquare square(6);
  load_pattern(square);
  txr_fractal_refine(square.plane(), 5);
  expect_picture(square, kExpected);
  EXPECT_TRUE(square.margins_intact());
}

TEST_F(FractalRefine, CornersAndTheRandomSourceAreNeverTouched) {
  for (const uint16_t side : {3, 6, 9, 17}) {
    SCOPED_TRACE(side);
    TestSquare square(side);
    for (uint32_t r = 0; r < side; ++r) {
      for (uint32_t c = 0; c < side; ++c) {
        for (unsigned byte = 0; byte < 3; ++byte) square.at(r, c, byte) = static_cast<uint8_t>(r * 31 + c * 17 + byte);
      }
    }
    const TestSquare original = square;
    txr_seed(321);
    txr_fractal_refine(square.plane(), 200);
    const uint16_t next = txr_random();
    EXPECT_EQ(next, draw_at(321, 0));
    const uint32_t last = side - 1u;
    for (const auto& [r, c] : {std::pair{0u, 0u}, {0u, last}, {last, 0u}, {last, last}}) {
      for (unsigned byte = 0; byte < 3; ++byte) EXPECT_EQ(square.at(r, c, byte), original.at(r, c, byte));
    }
    EXPECT_NE(square.bytes(), original.bytes());
    EXPECT_TRUE(square.margins_intact());
  }
}

TEST_F(FractalRefine, SmallSidesAndAMissingIndexMapChangeNothing) {
  const UntouchedCase cases[] = {
      /* 0 */ {2, 0},
      /* 1 */ {6, PNV_FAULT_ALLOC},
      /* 2 */ {6, PNV_FAULT_LOCK},
  };
  // Refinement never draws, so there is no seed to compare against.
  expect_untouched(
      cases, std::nullopt, [](uint16_t side) { return TestSquare(side, 77); },
      [](TestSquare& square) { txr_fractal_refine(square.plane(), 100); });
}

}  // namespace
}  // namespace pnv::texture::test
