// Fills and the operations that draw from the random source: the values and
// the order of the draws.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "colour_ops.h"
#include "colour_ops_loops.h"
#include "colour_ops_test_area.h"
#include "random_source.h"

namespace pnv::texture {
namespace {

using test::TestArea;

std::vector<uint16_t> draws(uint16_t seed, size_t n) {
  txr_seed(seed);
  std::vector<uint16_t> v(n);
  for (auto& x : v) x = txr_random();
  return v;
}

TEST(ColourOpsFill, FillsWriteTheirBytesAndNothingElse) {
  TestArea a(7, 5);
  txr_fill_colour(a.area(), Colour{1, 2, 3});
  a.each([](unsigned r, unsigned i, const uint8_t* now, const uint8_t*) {
    ASSERT_EQ(std::vector<int>(now, now + 3), (std::vector<int>{3, 2, 1})) << "row " << r << " pixel " << i;
  });
  EXPECT_TRUE(a.padding_untouched());

  TestArea f(7, 5);
  txr_fill_field(f.area(), 201);
  f.each([](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
    ASSERT_EQ(std::vector<int>(now, now + 3), (std::vector<int>{201, was[1], was[2]})) << "row " << r << " pixel " << i;
  });
  EXPECT_TRUE(f.padding_untouched());
}

TEST(ColourOpsNoise, FillNoiseTakesTheLowByteOfOneDrawPerPixelInMemoryOrder) {
  const auto expected = draws(4321, 7 * 5 + 1);
  TestArea a(7, 5);
  txr_seed(4321);
  txr_fill_noise(a.area());
  a.each([&](unsigned r, unsigned i, const uint8_t* now, const uint8_t* was) {
    ASSERT_EQ(now[0], expected[r * 7 + i] & 0xFF) << "row " << r << " pixel " << i;
    ASSERT_EQ(now[1], was[1]);
    ASSERT_EQ(now[2], was[2]);
  });
  EXPECT_EQ(txr_random(), expected.back()) << "one draw per pixel";
}

TEST(ColourOpsNoise, FieldNoiseSpreadsOneDrawPerPixelOverPlusMinusTheAmount) {
  struct Case {
    uint16_t amount;
    int extent;  // (510 a + 100) div 200
  };
  const Case cases[] = {/* 0 */ {0, 0}, /* 1 */ {1, 3}, /* 2 */ {40, 102}, /* 3 */ {100, 255}};
  for (const Case& c : cases) {
    const auto r = draws(99, 7 * 5 + 1);
    TestArea a(7, 5);
    txr_seed(99);
    txr_field_noise(a.area(), c.amount);
    a.each([&](unsigned row, unsigned i, const uint8_t* now, const uint8_t* was) {
      const int v = was[0] + r[row * 7 + i] % (2 * c.extent + 1) - c.extent;
      ASSERT_EQ(now[0], std::clamp(v, 0, 255)) << "amount " << c.amount << " row " << row << " pixel " << i;
      ASSERT_EQ(now[1], was[1]);
    });
    EXPECT_EQ(txr_random(), r.back()) << "amount " << c.amount << ": one draw per pixel";
  }
}

TEST(ColourOpsNoise, ColourNoiseDrawsBlueGreenRedForEachPixel) {
  const auto r = draws(7, 3 * 7 * 5);
  TestArea a(7, 5);
  txr_seed(7);
  txr_colour_noise(a.area(), 100, 10, 0);  // red, green, blue
  const int extent[3] = {0, 26, 255};      // blue, green, red
  a.each([&](unsigned row, unsigned i, const uint8_t* now, const uint8_t* was) {
    for (unsigned k = 0; k < 3; ++k) {
      const int v = was[k] + r[3 * (row * 7 + i) + k] % (2 * extent[k] + 1) - extent[k];
      ASSERT_EQ(now[k], std::clamp(v, 0, 255)) << "row " << row << " pixel " << i << " byte " << k;
    }
  });
}

TEST(ColourOpsNoise, RandomFromTableTakesEachByteFromItsOwnEntry) {
  ColourTable t{};
  for (unsigned e = 0; e < 256; ++e) {
    t[3 * e] = static_cast<uint8_t>(e);
    t[3 * e + 1] = static_cast<uint8_t>(e ^ 0x55);
    t[3 * e + 2] = static_cast<uint8_t>(255 - e);
  }
  const auto r = draws(31, 3 * 7 * 5);
  TestArea a(7, 5);
  txr_seed(31);
  txr_random_from_table(a.area(), t.data());
  a.each([&](unsigned row, unsigned i, const uint8_t* now, const uint8_t*) {
    const size_t n = 3 * (row * 7 + i);
    for (unsigned k = 0; k < 3; ++k)
      ASSERT_EQ(now[k], t[3 * (r[n + k] % 256) + k]) << "row " << row << " pixel " << i << " byte " << k;
  });
  EXPECT_TRUE(a.padding_untouched());
}

TEST(ColourOpsLoops, DrawRemainderAgreesWithTheRemainderForEveryDraw) {
  // Every divisor the amounts 0..100 give, the edges of the exact range, and
  // divisors no draw reaches.
  std::vector<uint32_t> divisors;
  for (uint32_t d = 1; d <= 511; d += 2) divisors.push_back(d);
  for (uint32_t d : {2u, 1000u, 32767u, 32768u, 32769u, 65535u, 65536u, 65537u, 334229u}) divisors.push_back(d);
  for (uint32_t d : divisors) {
    const loops::DrawRemainder rem(d);
    for (uint32_t r = 0; r < 32768; ++r) ASSERT_EQ(rem(r), r % d) << r << " mod " << d;
  }
}

TEST(ColourOpsLoops, StepQuotientAgreesWithDivisionForRisingAndFallingSteps) {
  struct Case {
    int64_t first, step, divisor;
    int count;
  };
  const Case cases[] = {
      /* 0 */ {0, 129, 400, 400},
      /* 1 */ {399 * 129, -129, 400, 400},
      /* 2 */ {7, 0, 3, 5},
      /* 3 */ {1000000, -1999, 1000, 500},
      /* 4 */ {5, 1'000'003, 17, 1000},
      /* 5 */ {int64_t{1} << 40, -(int64_t{1} << 28), 999'983, 4096},
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    loops::StepQuotient q(c.first, c.step, c.divisor);
    for (int k = 0; k < c.count; ++k, q.advance()) {
      ASSERT_EQ(q.value(), (c.first + k * c.step) / c.divisor) << "case " << n << " step " << k;
    }
  }
}

}  // namespace
}  // namespace pnv::texture
