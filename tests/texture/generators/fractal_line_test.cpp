// The fractal line: which draw lands on which element, how many draws a line
// takes, folded lines, and the failure path of its index map.
#include "fractal_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "fractal_test_support.h"
#include "leak_check.h"
#include "testsupport.h"

namespace pnv::texture::test {
namespace {

// Entries of 3 bytes, each with the line byte in the middle so that writes to
// the wrong byte or past the end show; two entries of marker at the end.
class LineBuffer {
 public:
  explicit LineBuffer(uint16_t count) : m_count(count), m_bytes(3u * (count + 2u), kMarker) {}
  uint8_t* line() { return m_bytes.data() + 1; }
  uint16_t count() const { return m_count; }
  uint8_t at(uint32_t i) const { return m_bytes[3 * i + 1]; }
  bool others_untouched() const {
    for (size_t i = 0; i < m_bytes.size(); ++i) {
      const bool line_byte = i % 3 == 1 && i / 3 < m_count;
      if (!line_byte && m_bytes[i] != kMarker) return false;
    }
    return true;
  }
  const std::vector<uint8_t>& bytes() const { return m_bytes; }

 private:
  uint16_t m_count;
  std::vector<uint8_t> m_bytes;
};

class FractalLine : public pnv::test::LeakCheckedTest {};

TEST_F(FractalLine, ThreeEntriesAreSeededLikeTheSquareAtStrideZero) {
  struct Case {
    uint16_t bias;
    int down;  // 255 - up; every row's modulus is 256
  };
  const Case cases[] = {
      /* 0 */ {0, 255},
      /* 1 */ {250, 191},
      /* 2 */ {500, 127},
      /* 3 */ {1000, 0},
      /* 4 */ {4000, 0},  // above 1000 counts as 1000
  };
  const uint16_t seed = 4321;
  const auto seeding = draws(seed, 5);
  const uint16_t displacement = draw_at(seeding[0], 0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    LineBuffer buffer(3);
    txr_seed(seed);
    txr_fractal_line(buffer.line(), 3, 1000, 1000, cases[i].bias);
    // The square seeding's rows fall onto the line: P(2, 0) and P(2, 2) are
    // written last and win.
    const uint8_t first = seeding[3] & 0xFF;
    const uint8_t last = seeding[4] & 0xFF;
    EXPECT_EQ(buffer.at(0), first);
    EXPECT_EQ(buffer.at(2), last);
    EXPECT_EQ(buffer.at(1), displaced((first + last + 1) / 2, displacement, cases[i].down, 255 - cases[i].down));
    EXPECT_TRUE(buffer.others_untouched());
  }
}

TEST_F(FractalLine, AFoldedLineSeedsInOneDimensionAndLaterWritesWin) {
  // Four entries: lattice 5, map 0, 1, 2, 2, 3; detail 1000 seeds L(0) and
  // L(4) only. Decay 500 turns the ranges 127/128 into 63.5/64, rounded to
  // 64/64 for the second level.
  const uint16_t seed = 77;
  const auto seeding = draws(seed, 3);
  const auto q = draws(seeding[0], 3);
  LineBuffer buffer(4);
  txr_seed(seed);
  txr_fractal_line(buffer.line(), 4, 1000, 500, 500);

  const uint8_t l0 = seeding[1] & 0xFF;
  const uint8_t l4 = seeding[2] & 0xFF;
  const uint8_t l2 = displaced((l0 + l4 + 1) / 2, q[0], 127, 128);
  const uint8_t l1 = displaced((l0 + l2 + 1) / 2, q[1], 64, 64);
  const uint8_t l3 = displaced((l2 + l4 + 1) / 2, q[2], 64, 64);  // lands on element 2 after L(2)
  EXPECT_EQ(buffer.at(0), l0);
  EXPECT_EQ(buffer.at(1), l1);
  EXPECT_EQ(buffer.at(2), l3);
  EXPECT_EQ(buffer.at(3), l4);
  EXPECT_TRUE(buffer.others_untouched());
}

TEST_F(FractalLine, LeavesTheSourceReseededAndAdvancedByOneDrawPerMidpoint) {
  // Draws: one per midpoint, N - 1 - (N - 1) / spacing.
  const DrawCountCase cases[] = {
      /* 0 */ {257, 1000, 255},   // the colour tables: spacing 256
      /* 1 */ {257, 0, 0},        // every element random
      /* 2 */ {1025, 500, 992},   // spacing 32
      /* 3 */ {640, 1000, 1023},  // a width: folded onto 1025
      /* 4 */ {513, 3000, 511},   // detail above 1000 counts as 1000
      /* 5 */ {3, 1000, 1},
      /* 6 */ {32769, 1000, 32767},  // the longest line with a 16-bit lattice
  };
  expect_reseeded_and_advanced(cases, 2024, &LineBuffer::others_untouched, [](LineBuffer& buffer, uint16_t detail) {
    txr_fractal_line(buffer.line(), buffer.count(), detail, 500, 500);
  });
}

TEST_F(FractalLine, FullDecayMakesEveryLevelAfterTheFirstAPlainAverage) {
  LineBuffer buffer(257);
  txr_seed(9);
  txr_fractal_line(buffer.line(), 257, 1000, 1000, 500);
  for (uint32_t u = 128; u > 1; u /= 2) {
    for (uint32_t a = 0; a + u < 257; a += u) {
      ASSERT_EQ(buffer.at(a + u / 2), (buffer.at(a) + buffer.at(a + u) + 1) / 2) << "level " << u << " at " << a;
    }
  }
  // With no decay the finest level keeps its full range, so it is not smooth.
  LineBuffer rough(257);
  txr_seed(9);
  txr_fractal_line(rough.line(), 257, 1000, 0, 500);
  int deviations = 0;
  for (uint32_t a = 0; a + 2 < 257; a += 2) deviations += rough.at(a + 1) != (rough.at(a) + rough.at(a + 2) + 1) / 2;
  EXPECT_GT(deviations, 64);
}

TEST_F(FractalLine, ShortLinesUnmappableLinesAndAMissingIndexMapWriteAndDrawNothing) {
  const UntouchedCase cases[] = {
      /* 0 */ {0, 0},
      /* 1 */ {2, 0},
      /* 2 */ {640, PNV_FAULT_ALLOC},
      /* 3 */ {640, PNV_FAULT_LOCK},
      /* 4 */ {32770, 0},  // widths whose lattice would not fit 16 bits
      /* 5 */ {65535, 0},
  };
  expect_untouched(
      cases, 31, [](uint16_t count) { return LineBuffer(count); },
      [](LineBuffer& buffer) { txr_fractal_line(buffer.line(), buffer.count(), 1000, 500, 500); });
}

TEST_F(FractalLine, OnlyAFoldedLineTakesAnIndexMap) {
  LineBuffer table(257);
  txr_seed(1);
  txr_fractal_line(table.line(), 257, 1000, 500, 500);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_GLOBAL), 0u);

  LineBuffer row(640);
  txr_seed(1);
  txr_fractal_line(row.line(), 640, 1000, 500, 500);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_ALLOC), 1u);
  // The fixture checks that the map's block was freed.
}

}  // namespace
}  // namespace pnv::texture::test
