// The styles built on strokes, waves, weaves, lines and the other fractal
// generators, seen from the host: which numbers render, which words they
// read, and how the scattered-shapes style uses the block.
#include <algorithm>
#include <string>

#include "kernel.h"
#include "leak_check.h"
#include "pnvtxr.h"
#include "sha256.h"
#include "style_catalog.h"
#include "style_render.h"
#include "testsupport.h"

namespace pnv::test {
namespace {

class FurtherStyles : public LeakCheckedTest {};

// Pixel bytes of row `row` of a rendered block (no colour table).
const uint8_t* row_of(const Rendered& r, LONG width, unsigned row) {
  return r.block.data() + kHeaderBytes + row * row_stride(width);
}

size_t count_pixels(const Rendered& r, LONG width, LONG height, uint8_t blue, uint8_t green, uint8_t red) {
  size_t n = 0;
  for (unsigned y = 0; y < static_cast<unsigned>(height); ++y) {
    const uint8_t* p = row_of(r, width, y);
    for (LONG x = 0; x < width; ++x, p += 3) n += p[0] == blue && p[1] == green && p[2] == red;
  }
  return n;
}

uint8_t pct(WORD percentage) { return static_cast<uint8_t>(percentage * 255 / 100); }

// Every number of the style table renders on a small bitmap; every other
// number gives 0 and leaves the block as it was.
TEST_F(FurtherStyles, ExactlyTheCatalogueNumbersRender) {
  std::vector<bool> listed(65536);
  for (const auto& style : texture::txr_style_catalog()) listed[style.number] = true;
  HGLOBAL var = make_bitmap_block(5, 3);
  const auto before = block_bytes(var);
  TXR_PARAMS params{};
  for (uint32_t n = 0; n < 65536; ++n) {
    if (listed[n]) continue;
    params.w[0] = static_cast<WORD>(n);
    ASSERT_EQ(TXR_ENGINEPROC(&var, &params), 0) << n;
  }
  EXPECT_EQ(block_bytes(var), before);
  GlobalFree(var);
  for (const auto& style : texture::txr_style_catalog()) {
    EXPECT_EQ(render(default_params(style.number), 5, 3).result, 1) << style.number;
  }
  EXPECT_EQ(texture::txr_style_catalog().size(), 60u);
}

// Brightness 100 turns every channel to 255 and -100 to 0, so the word the
// catalogue names as a style's brightness must be the one the style reads.
TEST_F(FurtherStyles, EveryStyleBrightensByTheWordItsCatalogueEntryNames) {
  for (const auto& style : texture::txr_style_catalog()) {
    const auto word = std::find_if(style.words.begin(), style.words.end(),
                                   [](const texture::TxrWordInfo& w) { return std::string(w.name) == "brightness"; });
    if (word == style.words.end()) continue;
    for (const int16_t percent : {100, -100}) {
      TXR_PARAMS params = default_params(style.number);
      params.w[word->index] = static_cast<WORD>(percent);
      const Rendered r = render(params, 19, 9);
      ASSERT_EQ(r.result, 1) << style.number;
      const uint8_t v = percent > 0 ? 255 : 0;
      EXPECT_EQ(count_pixels(r, 19, 9, v, v, v), 19u * 9u) << "style " << style.number << " at " << percent;
    }
  }
}

// Words the styles cap at 100: any larger value gives the picture of 100.
TEST_F(FurtherStyles, CappedWordsCountAsOneHundred) {
  struct Case {
    WORD style;
    unsigned word;
  };
  const Case cases[] = {
      /* 0 */ {7, 2},  /* 1 */ {10, 2}, /* 2 */ {23, 2}, /* 3 */ {29, 2}, /* 4 */ {31, 2},
      /* 5 */ {40, 4}, /* 6 */ {42, 4}, /* 7 */ {46, 2}, /* 8 */ {53, 2}, /* 9 */ {56, 1},
  };
  for (const Case& c : cases) {
    TXR_PARAMS at_cap = default_params(c.style);
    at_cap.w[c.word] = 100;
    TXR_PARAMS above = at_cap;
    above.w[c.word] = 250;
    TXR_PARAMS below = at_cap;
    below.w[c.word] = 90;
    const Rendered capped = render(at_cap, 45, 28);
    ASSERT_EQ(capped.result, 1) << c.style;
    EXPECT_TRUE(render(above, 45, 28).block == capped.block) << "style " << c.style << " W[" << c.word << "]";
    EXPECT_FALSE(render(below, 45, 28).block == capped.block) << "style " << c.style << " W[" << c.word << "]";
  }
}

// Density 0 leaves the background; on a bitmap large enough that the stroke
// count no longer fits 16 bits, full density still draws strokes (the count
// stops at 65535 instead of wrapping round to none).
// Strokes far longer than the bitmap is wide: most of every walk and its
// branches lies outside, and only the draws of the parts that cannot come
// back are taken, never the points. The bytes are those of walking every
// point (hash of the pixel rows, from a build that walked them all).
TEST_F(FurtherStyles, BranchesLongerThanTheBitmapDrawWhatWalkingEveryPointDraws) {
  TXR_PARAMS params = default_params(10);
  params.w[2] = 100;   // 600 strokes on 80 x 60
  params.w[3] = 3000;  // every one 3000 steps
  params.w[4] = 3000;
  const Rendered r = render(params, 80, 60);
  ASSERT_EQ(r.result, 1);
  ASSERT_EQ(r.block.size(), kHeaderBytes + row_stride(80) * 60);
  EXPECT_EQ(sha256_hex(r.block.data() + kHeaderBytes, r.block.size() - kHeaderBytes),
            "5201bada51ccfc08c95e4365418c47889464219e07e3d6f192e943713f4c0e11");
}

TEST_F(FurtherStyles, StrokeDensityFromNoneToMoreThanSixteenBitsCanCount) {
  for (const WORD style : {7, 10, 23}) {
    TXR_PARAMS none = default_params(style);
    none.w[2] = 0;
    const Rendered plain = render(none, 37, 21);
    ASSERT_EQ(plain.result, 1);
    const uint8_t red = pct(none.w[5]), green = pct(none.w[6]), blue = pct(none.w[7]);
    EXPECT_EQ(count_pixels(plain, 37, 21, blue, green, red), 37u * 21u) << style;

    // 100 x 1024 x 512 / 800 = 65536 strokes.
    TXR_PARAMS full = default_params(style);
    full.w[2] = 100;
    const Rendered dense = render(full, 1024, 512);
    ASSERT_EQ(dense.result, 1);
    EXPECT_LT(count_pixels(dense, 1024, 512, blue, green, red), 1024u * 512u / 2) << style;
  }
}

// The channel-lines style fills red, green and blue of its table from three
// lines, each with its own pair of words: changing one pair changes only
// that channel of the picture.
TEST_F(FurtherStyles, EachChannelLineFollowsItsOwnWords) {
  struct Case {
    unsigned word;
    unsigned byte;  // 0 blue, 1 green, 2 red
  };
  const Case cases[] = {/* 0 */ {2, 2}, /* 1 */ {3, 2}, /* 2 */ {4, 1},
                        /* 3 */ {5, 1}, /* 4 */ {6, 0}, /* 5 */ {7, 0}};
  const TXR_PARAMS params = default_params(49);
  const Rendered base = render(params, 40, 30);
  ASSERT_EQ(base.result, 1);
  for (const Case& c : cases) {
    TXR_PARAMS other = params;
    other.w[c.word] = static_cast<WORD>(params.w[c.word] + 30);
    const Rendered changed = render(other, 40, 30);
    bool channel_changed = false;
    for (unsigned y = 0; y < 30; ++y) {
      const uint8_t* a = row_of(base, 40, y);
      const uint8_t* b = row_of(changed, 40, y);
      for (unsigned i = 0; i < 40 * 3; ++i) {
        if (i % 3 == c.byte) {
          channel_changed |= a[i] != b[i];
        } else {
          ASSERT_EQ(a[i], b[i]) << "W[" << c.word << "] changed byte " << i % 3 << " at row " << y;
        }
      }
    }
    EXPECT_TRUE(channel_changed) << "W[" << c.word << "]";
  }
}

// The scattered-shapes style works in a 129-pixel area, borrowed behind the
// pixels when the square is smaller, and in the square itself otherwise. The
// bitmap is the bottom-left part of the square either way, so a wide or tall
// bitmap shows the rows or columns of the square bitmap of the same side.
TEST_F(FurtherStyles, ScatteredShapesKeepTheBottomLeftOfTheirSquare) {
  struct Case {
    LONG side;
    LONG width;
    LONG height;
  };
  const Case cases[] = {
      /* 0 */ {64, 64, 40},     // small, wide
      /* 1 */ {64, 40, 64},     // small, tall
      /* 2 */ {400, 400, 200},  // large, wide
      /* 3 */ {200, 120, 200},  // large, tall
  };
  const TXR_PARAMS params = default_params(14);
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    const Rendered square = render(params, c.side, c.side);
    const Rendered part = render(params, c.width, c.height);
    ASSERT_EQ(square.result, 1) << what;
    ASSERT_EQ(part.result, 1) << what;
    ASSERT_EQ(part.block.size(), kHeaderBytes + row_stride(c.width) * c.height) << what;
    for (unsigned y = 0; y < static_cast<unsigned>(c.height); ++y) {
      const uint8_t* p = row_of(part, c.width, y);
      ASSERT_TRUE(std::equal(p, p + 3 * c.width, row_of(square, c.side, y))) << what << " row " << y;
    }
  }
}

// A square bitmap below 129 pixels is resized only to borrow the 129-row area
// and to give it back; at 129 and above, a square bitmap is never resized.
TEST_F(FurtherStyles, ScatteredShapesResizeOnlyToBorrowTheirArea) {
  struct Case {
    LONG side;
    DWORD resizes;
  };
  const Case cases[] = {/* 0 */ {64, 2}, /* 1 */ {128, 2}, /* 2 */ {129, 0}, /* 3 */ {150, 0}};
  const TXR_PARAMS params = default_params(14);
  for (const Case& c : cases) {
    HGLOBAL var = make_bitmap_block(c.side, c.side);
    PnvFaultArm(PNV_FAULT_RESIZE, 100000, FALSE);
    EXPECT_EQ(TXR_ENGINEPROC(&var, &params), 1) << c.side;
    EXPECT_EQ(PnvFaultCount(PNV_FAULT_RESIZE), c.resizes) << c.side;
    PnvFaultDisarm();
    EXPECT_EQ(GlobalSize(var), kHeaderBytes + row_stride(c.side) * c.side) << c.side;
    GlobalFree(var);
  }
}

}  // namespace
}  // namespace pnv::test
