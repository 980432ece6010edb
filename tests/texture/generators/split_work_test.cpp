// Colour operations and waves on areas large enough to be split over
// threads: band edges, and the column blocks of the sine plasma, must not
// show.
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "colour_ops.h"
#include "random_source.h"
#include "strokes.h"
#include "waves.h"
#include "waves_math.h"
#include "worker_pool.h"

namespace pnv::texture {
namespace {

// An odd width and height, a stride with spare bytes, well above the size
// from which work is split.
constexpr uint16_t kWidth = 1301;
constexpr uint16_t kRows = 1703;
constexpr uint16_t kStride = 3 * kWidth + 5;

TEST(SplitWork, FieldRangeSeesTheFirstAndTheLastRow) {
  std::vector<uint8_t> bytes(size_t{kStride} * kRows, 100);
  const Area area{bytes.data(), kStride, kWidth, kRows};
  *area.pixel(0, 17) = 250;
  *area.pixel(kRows - 1, kWidth - 1) = 3;
  EXPECT_EQ(txr_field_range(area), (std::pair<uint8_t, uint8_t>{3, 250}));

  // Stretched, the extremes reach 0 and 255 wherever they lie.
  txr_stretch_field(area);
  EXPECT_EQ(*area.pixel(0, 17), 255);
  EXPECT_EQ(*area.pixel(kRows - 1, kWidth - 1), 0);
  EXPECT_EQ(*area.pixel(kRows / 2, kWidth / 2), (97 * 510 + 247) / (2 * 247));
}

TEST(SplitWork, SinePlasmaMatchesThePixelByPixelSums) {
  std::vector<uint8_t> bytes(size_t{kStride} * kRows, 0x77);
  txr_seed(2024);
  txr_sine_plasma(Area{bytes.data(), kStride, kWidth, kRows});

  // The same sums pixel by pixel, with the same draws.
  txr_seed(2024);
  const auto below = [](uint16_t m) { return static_cast<uint16_t>(smod16(s16(txr_random()), s16(m))); };
  uint16_t f[6];
  for (uint16_t& fi : f) fi = static_cast<uint16_t>(below(16) + 1);
  const double two_pi = 2.0 * pi();
  double kx[3], ky[3], y[3], x0[3];
  for (int c = 0; c < 3; ++c) {
    kx[c] = two_pi * f[2 * c] / kWidth;
    ky[c] = two_pi * f[2 * c + 1] / kRows;
  }
  for (int c = 0; c < 3; ++c) y[c] = below(static_cast<uint16_t>(f[2 * c + 1] + 1)) * ky[c];
  for (int c = 0; c < 3; ++c) x0[c] = below(static_cast<uint16_t>(f[2 * c] + 1)) * kx[c];
  size_t wrong = 0;
  for (uint32_t t = 0; t < kRows; ++t) {
    double hx[3] = {x0[0], x0[1], x0[2]};
    for (uint32_t x = 0; x < kWidth; ++x) {
      for (int c = 0; c < 3; ++c) {
        const auto v = static_cast<uint8_t>(truncate((127 * std::sin(hx[c]) + 127 * std::sin(y[c])) * 0.5) + 127);
        wrong += bytes[size_t{t} * kStride + 3 * x + 2 - c] != v;
        hx[c] += kx[c];
      }
    }
    for (int c = 0; c < 3; ++c) y[c] += ky[c];
  }
  EXPECT_EQ(wrong, 0u);
  for (uint32_t t = 0; t < kRows; ++t) EXPECT_EQ(bytes[size_t{t} * kStride + 3 * kWidth], 0x77) << "row " << t;
}

struct Drawn {
  std::vector<uint8_t> bytes;
  uint16_t next_draw;
};

Drawn drawn(bool one_thread, const std::function<void(const Area&)>& op) {
  Drawn d{std::vector<uint8_t>(size_t{kStride} * kRows), 0};
  for (size_t i = 0; i < d.bytes.size(); ++i) d.bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 11));
  txr_seed(555);
  {
    std::optional<OneThreadScope> alone;
    if (one_thread) alone.emplace();
    op(Area{d.bytes.data(), kStride, kWidth, kRows});
  }
  d.next_draw = txr_random();
  return d;
}

// Operations that draw per pixel: every band starts where the pixels before
// it leave the random source, and the source ends after the last pixel.
TEST(SplitWork, DrawingOperationsMatchTheWalkOnOneThread) {
  static uint8_t table[3 * kTableEntries];
  for (unsigned i = 0; i < sizeof table; ++i) table[i] = static_cast<uint8_t>(i * 3 + 1);
  const std::function<void(const Area&)> ops[] = {
      /* 0 */ [](const Area& a) { txr_fill_noise(a); },
      /* 1 */ [](const Area& a) { txr_field_noise(a, 37); },
      /* 2 */ [](const Area& a) { txr_colour_noise(a, 10, 55, 100); },
      /* 3 */ [](const Area& a) { txr_random_from_table(a, table); },
  };
  for (size_t i = 0; i < std::size(ops); ++i) {
    const Drawn alone = drawn(true, ops[i]);
    const Drawn split = drawn(false, ops[i]);
    EXPECT_TRUE(alone.bytes == split.bytes) << "operation " << i;
    EXPECT_EQ(alone.next_draw, split.next_draw) << "operation " << i;
  }
}

// Branching strokes in batches over threads average into every pixel in the
// order of the strokes; 5000 strokes take more than one batch.
TEST(SplitWork, BranchesMatchTheStrokesOneByOne) {
  const auto branches = [](const Area& a) {
    txr_branches(a, 2.0 / 3.0, 4, 5000, 40, 400, Colour{250, 30, 0}, Colour{0, 90, 240});
  };
  const Drawn alone = drawn(true, branches);
  const Drawn split = drawn(false, branches);
  EXPECT_TRUE(alone.bytes == split.bytes);
  EXPECT_EQ(alone.next_draw, split.next_draw);
}

}  // namespace
}  // namespace pnv::texture
