// Banded filters: the threshold filter, the relief, and the memory box.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "banded_filters.h"
#include "leak_check.h"
#include "testsupport.h"
#include "user.h"

namespace pnv::texture {
namespace {

// A width x rows picture with two bytes of row padding. `fill(r, c, b)` gives
// byte b of pixel (r, c).
struct Picture {
  uint16_t width, rows, stride;
  std::vector<uint8_t> bytes;

  Picture(uint16_t w, uint16_t h, const std::function<uint8_t(int, int, int)>& fill)
      : width(w), rows(h), stride(static_cast<uint16_t>(3 * w + 2)), bytes(size_t{stride} * h, 0xEE) {
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c)
        for (int b = 0; b < 3; ++b) bytes[r * stride + 3 * c + b] = fill(r, c, b);
  }
  Area area() { return Area{bytes.data(), stride, width, rows}; }
  uint8_t at(int r, int c, int b) const { return bytes[r * stride + 3 * c + b]; }
  // Byte b of every pixel, row by row.
  std::vector<std::vector<int>> plane(int b) const {
    std::vector<std::vector<int>> out(rows, std::vector<int>(width));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < width; ++c) out[r][c] = at(r, c, b);
    return out;
  }
  bool padding_kept() const {
    for (int r = 0; r < rows; ++r)
      if (bytes[r * stride + 3 * width] != 0xEE || bytes[r * stride + 3 * width + 1] != 0xEE) return false;
    return true;
  }
};

using Plane = std::vector<std::vector<int>>;

Plane uniform(int rows, int width, int v) { return Plane(rows, std::vector<int>(width, v)); }

struct Box {
  HWND owner;
  std::string text, caption;
  UINT style;
};

class BandedFilters : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    PnvSetMessageBoxResponder(&BandedFilters::record, this);
  }
  void TearDown() override {
    PnvSetMessageBoxResponder(nullptr, nullptr);
    LeakCheckedTest::TearDown();
  }
  static INT16 record(void* self, HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    static_cast<BandedFilters*>(self)->m_boxes.push_back(Box{owner, text, caption, style});
    return 0;
  }
  std::vector<Box> m_boxes;
};

TEST_F(BandedFilters, ThresholdOfAUniformPictureDependsOnTheNeighboursInside) {
  // Dark: the weights sum to 16 inside, 12 on an edge and 9 in a corner while
  // the divisor is 9, 6 or 4. Bright: the sum is negative, which gives 255.
  Picture dark(5, 4, [](int, int, int) { return uint8_t{100}; });
  txr_threshold_filter(dark.area(), kBinomialKernel, 127, 127, 127);
  const Plane expected{
      {225, 200, 200, 200, 225}, {200, 177, 177, 177, 200}, {200, 177, 177, 177, 200}, {225, 200, 200, 200, 225}};
  for (int b = 0; b < 3; ++b) EXPECT_EQ(dark.plane(b), expected) << "byte " << b;
  EXPECT_TRUE(dark.padding_kept());

  Picture bright(5, 4, [](int, int, int) { return uint8_t{200}; });
  txr_threshold_filter(bright.area(), kBinomialKernel, 127, 127, 127);
  for (int b = 0; b < 3; ++b) EXPECT_EQ(bright.plane(b), uniform(4, 5, 255)) << "byte " << b;
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(BandedFilters, ThresholdReadsOnlyUnfilteredRows) {
  // Rows of 10, 20, 30, 40: a row computed from an already filtered row above
  // would come out brighter (row 1 inside: 320 / 9 = 35, not 42).
  Picture picture(5, 4, [](int r, int, int) { return static_cast<uint8_t>(10 * (r + 1)); });
  txr_threshold_filter(picture.area(), kBinomialKernel, 127, 127, 127);
  const Plane expected{{30, 26, 26, 26, 30}, {40, 35, 35, 35, 40}, {60, 53, 53, 53, 60}, {82, 73, 73, 73, 82}};
  for (int b = 0; b < 3; ++b) EXPECT_EQ(picture.plane(b), expected) << "byte " << b;
}

TEST_F(BandedFilters, ThresholdsApplyToTheirOwnChannels) {
  // Bytes blue 100, green 60, red 50 with thresholds red 40, green 127,
  // blue 127: only red counts as bright.
  const std::array<uint8_t, 3> bgr{100, 60, 50};
  Picture picture(4, 3, [&](int, int, int b) { return bgr[b]; });
  txr_threshold_filter(picture.area(), kBinomialKernel, 40, 127, 127);
  EXPECT_EQ(picture.at(1, 1, 0), 177);
  EXPECT_EQ(picture.at(1, 1, 1), 60 * 16 / 9);
  EXPECT_EQ(picture.at(1, 1, 2), 255);
}

TEST_F(BandedFilters, ReliefOfFlatAreasIsTheSurfaceTerm) {
  struct Case {
    uint16_t strength;
    int expected;  // for a field of 100
  };
  const Case cases[] = {/* 0 */ {0, 255}, /* 1 */ {50, 178}, /* 2 */ {100, 100}, /* 3 */ {250, 100}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    Picture picture(6, 5, [](int r, int c, int b) { return static_cast<uint8_t>(b == 0 ? 100 : 30 * b + r + c); });
    const Picture before = picture;
    txr_relief(picture.area(), 0, 0, cases[i].strength);
    EXPECT_EQ(picture.plane(0), uniform(5, 6, cases[i].expected)) << "case " << i;
    EXPECT_EQ(picture.plane(1), before.plane(1)) << "case " << i;
    EXPECT_EQ(picture.plane(2), before.plane(2)) << "case " << i;
    EXPECT_TRUE(picture.padding_kept()) << "case " << i;
  }
}

TEST_F(BandedFilters, ReliefSlopesMatchTheInnerOperatorOnEdgesAndCorners) {
  // Linear ramps have the same slope everywhere, so edge, corner and inner
  // operators must agree and the result is uniform. Slope 60 with a centred
  // light and strength 0 gives (900 * 255 + 510) / 1020 = 225. Downhill, the
  // two-row sums of the first and last rows round toward zero to -59
  // ((-240 + 2) / 4), one step below the inner -60.
  struct Case {
    uint16_t width, rows;
    std::function<uint8_t(int, int, int)> field;
    int16_t lx, ly;
    int expected;
    int first_and_last_rows = -1;  // -1: as the others
  };
  auto across = [](int step, int from) {
    return [=](int, int c, int) { return static_cast<uint8_t>(from + step * c); };
  };
  auto down = [](int step, int from) { return [=](int r, int, int) { return static_cast<uint8_t>(from + step * r); }; };
  const Case cases[] = {
      /* 0 */ {7, 5, across(10, 0), 0, 0, 225},
      /* 1 */ {5, 7, down(10, 0), 0, 0, 225},
      /* 2 */ {7, 5, across(10, 0), 100, 0, 162},  // Dx = 1: I = 374
      /* 3 */ {7, 5, across(-10, 200), 100, 0, 222, 221},
      /* 4 */ {3, 3, across(100, 0), 0, 0, 192},  // slope 600 clamps to 127
      // Steep downhill both ways with a far-off light: L = -1018, the
      // quotient -254 stores its low byte.
      /* 5 */
      {3, 3, [](int r, int c, int) { return static_cast<uint8_t>(250 - 60 * c - 60 * r); }, -300, -300, 2},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Picture picture(cases[i].width, cases[i].rows, cases[i].field);
    txr_relief(picture.area(), cases[i].lx, cases[i].ly, 0);
    Plane expected = uniform(cases[i].rows, cases[i].width, cases[i].expected);
    if (cases[i].first_and_last_rows >= 0)
      for (int c = 0; c < cases[i].width; ++c) expected.front()[c] = expected.back()[c] = cases[i].first_and_last_rows;
    EXPECT_EQ(picture.plane(0), expected) << "case " << i;
  }
}

TEST_F(BandedFilters, PicturesUnderThreeByThreeAreLeftAlone) {
  const std::array<std::pair<uint16_t, uint16_t>, 3> sizes{{{2, 5}, {5, 2}, {1, 1}}};
  for (const auto& [w, h] : sizes) {
    Picture picture(w, h, [](int r, int c, int b) { return static_cast<uint8_t>(r * 50 + c * 20 + b); });
    const std::vector<uint8_t> before = picture.bytes;
    EXPECT_TRUE(txr_threshold_filter(picture.area(), kBinomialKernel, 127, 127, 127));
    EXPECT_TRUE(txr_relief(picture.area(), 10, 20, 50));
    EXPECT_EQ(picture.bytes, before) << w << "x" << h;
  }
  EXPECT_TRUE(m_boxes.empty());
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_GLOBAL), 0u);
}

// The filter tells its caller; the style shows the box (see the fault sweep).
TEST_F(BandedFilters, MissingBandLeavesThePictureAndReportsIt) {
  struct Case {
    unsigned kind;
    bool relief;
  };
  const Case cases[] = {
      /* 0 */ {PNV_FAULT_ALLOC, false},
      /* 1 */ {PNV_FAULT_LOCK, false},
      /* 2 */ {PNV_FAULT_ALLOC, true},
      /* 3 */ {PNV_FAULT_LOCK, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Picture picture(6, 4, [](int r, int c, int b) { return static_cast<uint8_t>(r * 40 + c * 9 + b); });
    const std::vector<uint8_t> before = picture.bytes;
    const DWORD handles = PnvGlobalHandleCount();
    PnvFaultArm(cases[i].kind, 1, FALSE);
    const bool filtered = cases[i].relief ? txr_relief(picture.area(), 0, 0, 50)
                                          : txr_threshold_filter(picture.area(), kBinomialKernel, 127, 127, 127);
    PnvFaultDisarm();
    EXPECT_FALSE(filtered) << "case " << i;
    EXPECT_EQ(picture.bytes, before) << "case " << i;
    EXPECT_EQ(PnvGlobalHandleCount(), handles) << "case " << i;
  }
  EXPECT_TRUE(m_boxes.empty());
}

}  // namespace
}  // namespace pnv::texture
