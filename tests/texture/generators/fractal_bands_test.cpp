// Large fractals worked in bands over threads give the bytes, and leave the
// random source where, working alone on one thread, they do. The sides are
// large enough for banding and cover a lattice of its own size, an index map
// with one fold and maps that fold many neighbouring lines.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "corner_fractal.h"
#include "fractal_axes.h"
#include "fractal_field.h"
#include "fractal_refine.h"
#include "fractal_rgb.h"
#include "random_source.h"
#include "worker_pool.h"

namespace pnv::texture {
namespace {

struct Result {
  std::vector<uint8_t> bytes;
  uint16_t next_draw;
};

// A square of `side` pixels, stride one pixel longer than the row, in a
// pattern so that unwritten bytes differ between runs that go wrong.
Result render(uint16_t side, uint16_t seed, bool one_thread, const std::function<void(const Plane&)>& generate) {
  const auto stride = static_cast<uint16_t>(3 * side + 3);
  Result r{std::vector<uint8_t>(size_t{stride} * side), 0};
  for (size_t i = 0; i < r.bytes.size(); ++i) r.bytes[i] = static_cast<uint8_t>(i * 29 + 3);
  txr_seed(seed);
  {
    std::optional<OneThreadScope> alone;
    if (one_thread) alone.emplace();
    generate(Plane{r.bytes.data(), stride, side});
  }
  r.next_draw = txr_random();
  return r;
}

void expect_same_in_bands(const char* what, const std::function<void(const Plane&)>& generate) {
  const uint16_t sides[] = {/* 0 */ 2049, /* 1 */ 2048, /* 2 */ 1500};
  for (size_t i = 0; i < std::size(sides); ++i) {
    const auto seed = static_cast<uint16_t>(77 + i);
    const Result alone = render(sides[i], seed, true, generate);
    const Result banded = render(sides[i], seed, false, generate);
    EXPECT_TRUE(alone.bytes == banded.bytes) << what << ", side " << sides[i];
    EXPECT_EQ(alone.next_draw, banded.next_draw) << what << ", side " << sides[i];
  }
}

TEST(FractalBands, SquareFieldMatchesTheWalkOnOneThread) {
  expect_same_in_bands("full detail", [](const Plane& p) { txr_fractal_field(p, 1000, 500, 500, 500, 500); });
  expect_same_in_bands("coarse seeding", [](const Plane& p) { txr_fractal_field(p, 400, 200, 800, 100, 900); });
}

TEST(FractalBands, ThreeChannelFieldMatchesTheWalkOnOneThread) {
  const FieldSet red{500, 500, 500, 500}, green{200, 700, 300, 800}, blue{900, 100, 1000, 0};
  expect_same_in_bands("three channels", [&](const Plane& p) { txr_fractal_rgb(p, 1000, red, green, blue); });
}

TEST(FractalBands, AxisWiseFieldMatchesTheWalkOnOneThread) {
  expect_same_in_bands("axes", [](const Plane& p) { txr_fractal_axes(p, 1000, 300, 700, 400, 600); });
}

TEST(FractalBands, GuidedRefinementMatchesTheWalkOnOneThread) {
  expect_same_in_bands("refinement", [](const Plane& p) { txr_fractal_refine(p, 700); });
}

TEST(FractalBands, CornerFractalMatchesTheWalkOnOneThread) {
  const CornerFactors factors{500, 600, 400, 550, 450, 500};
  const CornerColours corners{10, 200, 30, 250, 0, 128, 64, 64, 192, 5, 90, 240};
  expect_same_in_bands("corner colours", [&](const Plane& p) { txr_corner_fractal(p, factors, corners); });
}

}  // namespace
}  // namespace pnv::texture
