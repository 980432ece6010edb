// Four-corner gradients.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "colour_ops.h"
#include "colour_ops_test_area.h"

namespace pnv::texture {
namespace {

using test::channel;
using test::TestArea;

const TxrColour kC1{255, 0, 0}, kC2{0, 255, 0}, kC3{0, 0, 255}, kC4{250, 200, 30};

int64_t bilinear(int64_t w, int64_t h, int64_t i, int64_t j, int64_t c1, int64_t c2, int64_t c3, int64_t c4) {
  return (2 * ((h - i) * ((w - j) * c1 + j * c2) + i * (j * c3 + (w - j) * c4)) + w * h) / (2 * w * h);
}

int64_t summed(int64_t w, int64_t h, int64_t i, int64_t j, int64_t c1, int64_t c2, int64_t c3, int64_t c4) {
  return (2 * (h * ((w - j) * c4 + j * c2) + w * ((h - i) * c1 + i * c3)) + 2 * w * h) / (4 * w * h);
}

struct GradientCase {
  const char* name;
  void (*apply)(const TxrArea&, TxrColour, TxrColour, TxrColour, TxrColour);
  int64_t (*expected)(int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t);
};
const GradientCase kGradients[] = {{"bilinear", txr_corner_gradient, bilinear},
                                   {"sum", txr_corner_gradient_sum, summed}};

TEST(ColourOpsGradient, EveryPixelFollowsItsFormula) {
  struct Size {
    uint16_t width, rows;
  };
  const Size sizes[] = {/* 0 */ {7, 5}, /* 1 */ {2, 2}, /* 2 */ {13, 3}, /* 3 */ {3, 17}};
  for (const GradientCase& g : kGradients) {
    for (const Size& s : sizes) {
      TestArea a(s.width, s.rows);
      g.apply(a.area(), kC1, kC2, kC3, kC4);
      a.each([&](unsigned i, unsigned j, const uint8_t* now, const uint8_t*) {
        for (unsigned k = 0; k < 3; ++k) {
          ASSERT_EQ(now[k], g.expected(s.width - 1, s.rows - 1, i, j, channel(kC1, k), channel(kC2, k), channel(kC3, k),
                                       channel(kC4, k)))
              << g.name << " " << s.width << "x" << s.rows << ": row " << i << " pixel " << j << " byte " << k;
        }
      });
      EXPECT_TRUE(a.padding_untouched());
    }
  }
}

TEST(ColourOpsGradient, BilinearCornersAreTheirColours) {
  TestArea a(9, 6);
  txr_corner_gradient(a.area(), kC1, kC2, kC3, kC4);
  const struct {
    unsigned row, pixel;
    TxrColour colour;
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
  // 2^31, where 32-bit sums would break the gradient into bands.
  const uint16_t width = 21845, rows = 200, stride = 65535;
  std::vector<uint8_t> px(size_t{stride} * rows);
  for (const GradientCase& g : kGradients) {
    g.apply(TxrArea{px.data(), stride, width, rows}, kC1, kC2, kC3, kC4);
    for (unsigned i = 0; i < rows; i += 9) {
      for (unsigned j = 0; j < width; ++j) {
        const uint8_t* p = px.data() + size_t{i} * stride + 3 * j;
        for (unsigned k = 0; k < 3; ++k) {
          ASSERT_EQ(p[k], g.expected(width - 1, rows - 1, i, j, channel(kC1, k), channel(kC2, k), channel(kC3, k),
                                     channel(kC4, k)))
              << g.name << ": row " << i << " pixel " << j << " byte " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pnv::texture
