// Four-corner gradients.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "colour_ops.h"
#include "colour_ops_test_area.h"

namespace pnv::texture {
namespace {

using test::Bytes;
using test::TestArea;

const Colour kC1{255, 0, 0}, kC2{0, 255, 0}, kC3{0, 0, 255}, kC4{250, 200, 30};

struct GradientCase {
  const char* name;
  void (*apply)(const Area&, Colour, Colour, Colour, Colour);
};
const GradientCase kGradients[] = {{"bilinear", txr_corner_gradient}, {"sum", txr_corner_gradient_sum}};

// Worked by hand: C1 red at row 0 pixel 0, C2 green at row 0 pixel w, C3 blue
// at row h pixel w, C4 (250, 200, 30) at row h pixel 0. The bilinear gradient
// puts each colour on its corner; the sum averages a row-wise ramp C4 -> C2
// and a column-wise one C1 -> C3, so no corner gets its colour alone.
TEST(ColourOpsGradient, KnownPixelsOfSmallAreas) {
  struct Case {
    size_t gradient;
    uint16_t width, rows;
    std::vector<Bytes> pixels;  // row by row, blue, green, red
  };
  const Case cases[] = {
      /* 0 */ {0, 2, 2, {{0, 0, 255}, {0, 255, 0}, {30, 200, 250}, {255, 0, 0}}},
      /* 1 */ {1, 2, 2, {{15, 100, 253}, {0, 128, 128}, {143, 100, 125}, {128, 128, 0}}},
      /* 2 */
      {0,
       3,
       3,
       {{0, 0, 255},
        {0, 128, 128},
        {0, 255, 0},
        {15, 100, 253},
        {71, 114, 126},
        {128, 128, 0},
        {30, 200, 250},
        {143, 100, 125},
        {255, 0, 0}}},
      /* 3 */
      {1,
       3,
       3,
       {{15, 100, 253},
        {8, 114, 190},
        {0, 128, 128},
        {79, 100, 189},
        {71, 114, 126},
        {64, 128, 64},
        {143, 100, 125},
        {135, 114, 63},
        {128, 128, 0}}},
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    TestArea a(c.width, c.rows);
    kGradients[c.gradient].apply(a.area(), kC1, kC2, kC3, kC4);
    a.each([&](unsigned i, unsigned j, const uint8_t* now, const uint8_t*) {
      EXPECT_EQ((Bytes{now[0], now[1], now[2]}), c.pixels[i * c.width + j])
          << "case " << n << ": row " << i << " pixel " << j;
    });
    EXPECT_TRUE(a.padding_untouched()) << "case " << n;
  }
}

TEST(ColourOpsGradient, BilinearCornersAreTheirColours) {
  TestArea a(9, 6);
  txr_corner_gradient(a.area(), kC1, kC2, kC3, kC4);
  const struct {
    unsigned row, pixel;
    Colour colour;
  } corners[] = {{0, 0, kC1}, {0, 8, kC2}, {5, 8, kC3}, {5, 0, kC4}};
  for (const auto& c : corners) {
    const uint8_t* p = a.pixel(c.row, c.pixel);
    EXPECT_EQ(std::vector<int>(p, p + 3), (std::vector<int>{c.colour.blue, c.colour.green, c.colour.red}))
        << "row " << c.row << " pixel " << c.pixel;
  }
}

TEST(ColourOpsGradient, OneRowOrOnePixelPerRowTakesTheFirstColour) {
  const struct { uint16_t width, rows; } sizes[] = {{1, 1}, {1, 6}, {9, 1}};
  for (const GradientCase& g : kGradients) {
    for (const auto& s : sizes) {
      TestArea a(s.width, s.rows);
      g.apply(a.area(), kC1, kC2, kC3, kC4);
      a.each([&](unsigned i, unsigned j, const uint8_t* now, const uint8_t*) {
        ASSERT_EQ(std::vector<int>(now, now + 3), (std::vector<int>{kC1.blue, kC1.green, kC1.red}))
            << g.name << " " << s.width << "x" << s.rows << ": row " << i << " pixel " << j;
      });
      EXPECT_TRUE(a.padding_untouched());
    }
  }
}

TEST(ColourOpsGradient, LargeAreasDoNotWrapAt32Bits) {
  // The widest row a 16-bit stride holds, 200 rows: w * h * 510 is beyond
  // 2^31, where 32-bit sums would break the gradient into bands. Along the
  // first and last rows every channel runs steadily between its corners.
  const uint16_t width = 21845, rows = 200, stride = 65535;
  std::vector<uint8_t> px(size_t{stride} * rows);
  struct Known {
    unsigned row, pixel;
    Bytes bilinear, sum;
  };
  // Pixel 10922 is the middle of the row: the mean of the row's two corners.
  const Known known[] = {{0, 10922, {0, 128, 128}, {8, 114, 190}},
                         {199, 10922, {143, 100, 125}, {135, 114, 63}},
                         {100, 0, {15, 101, 252}, {79, 100, 188}}};
  for (size_t g = 0; g < std::size(kGradients); ++g) {
    kGradients[g].apply(Area{px.data(), stride, width, rows}, kC1, kC2, kC3, kC4);
    const auto at = [&](unsigned i, unsigned j) {
      const uint8_t* p = px.data() + size_t{i} * stride + 3 * j;
      return Bytes{p[0], p[1], p[2]};
    };
    for (const Known& k : known)
      EXPECT_EQ(at(k.row, k.pixel), g == 0 ? k.bilinear : k.sum) << kGradients[g].name << " row " << k.row;
    for (const unsigned i : {0u, rows - 1u}) {
      const Bytes first = at(i, 0), last = at(i, width - 1u);
      for (unsigned j = 1; j < width; ++j) {
        const Bytes before = at(i, j - 1), now = at(i, j);
        for (unsigned k = 0; k < 3; ++k) {
          const bool rising = last[k] >= first[k];
          ASSERT_TRUE(rising ? now[k] >= before[k] : now[k] <= before[k])
              << kGradients[g].name << ": row " << i << " pixel " << j << " byte " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pnv::texture
