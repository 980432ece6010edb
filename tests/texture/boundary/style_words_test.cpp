// What the styles read from their parameter words, seen through the pixels.
#include <algorithm>
#include <set>
#include <string>

#include "kernel.h"
#include "leak_check.h"
#include "pnvtxr.h"
#include "style_catalog.h"
#include "style_render.h"

namespace pnv::test {
namespace {

class StyleWords : public LeakCheckedTest {};

// The pixel bytes of a rendered 24-bit bitmap without the row padding.
std::vector<uint8_t> pixel_bytes(const Rendered& r, unsigned width, unsigned height, DWORD clr_used = 0) {
  std::vector<uint8_t> v;
  for (unsigned row = 0; row < height; ++row) {
    const uint8_t* p = r.block.data() + kHeaderBytes + 4 * clr_used + row * row_stride(width);
    v.insert(v.end(), p, p + 3 * width);
  }
  return v;
}

// Brightness 100 turns every channel to 255 and -100 to 0, so the word a
// style takes its brightness from shows in every pixel.
TEST_F(StyleWords, EachStyleTakesItsBrightnessFromItsOwnWord) {
  struct Case {
    WORD style;
    unsigned word;
  };
  const Case cases[] = {
      /* 0 */ {1, 8},    /* 1 */ {2, 5},    /* 2 */ {3, 8},    /* 3 */ {4, 5},    /* 4 */ {5, 13},
      /* 5 */ {6, 13},   /* 6 */ {13, 10},  /* 7 */ {15, 11},  /* 8 */ {26, 5},   /* 9 */ {27, 13},
      /* 10 */ {28, 19}, /* 11 */ {43, 12}, /* 12 */ {44, 15}, /* 13 */ {45, 21}, /* 14 */ {16384, 1},
  };
  for (const Case& c : cases) {
    for (const int16_t percent : {100, -100}) {
      TXR_PARAMS params = default_params(c.style);
      params.w[c.word] = static_cast<WORD>(percent);
      const Rendered r = render(params, 9, 7);
      ASSERT_EQ(r.result, 1) << c.style;
      const auto pixels = pixel_bytes(r, 9, 7);
      const uint8_t expected = percent > 0 ? 255 : 0;
      EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [&](uint8_t b) { return b == expected; }))
          << "style " << c.style << " brightness word " << c.word << " = " << percent;
    }
  }
}

// Style 5's corners: colour W[1] at the first pixel of the first row (the
// bottom left), W[4] at its last pixel, W[7] and W[10] on the top row from
// right to left, each percentage scaled x 255 div 100.
TEST_F(StyleWords, CornerColoursSitWhereTheWordsSay) {
  TXR_PARAMS params{};
  params.w[0] = 5;
  const WORD words[12] = {100, 50, 1, 0, 10, 20, 30, 40, 60, 70, 80, 90};
  std::copy(std::begin(words), std::end(words), params.w + 1);
  const Rendered r = render(params, 2, 2);
  ASSERT_EQ(r.result, 1);
  const auto px = pixel_bytes(r, 2, 2);
  // blue, green, red of bottom-left, bottom-right, top-left, top-right
  const std::vector<uint8_t> expected = {2, 127, 255, 51, 25, 0, 229, 204, 178, 153, 102, 76};
  EXPECT_EQ(px, expected);
}

// Style 26 only draws its shading field when the shading word is set: with
// it off, the shading words change nothing; with it on, they do.
TEST_F(StyleWords, TheTwoFieldStyleUsesItsShadeWordsOnlyWhenShading) {
  TXR_PARAMS off = default_params(26);
  off.w[3] = 0;
  TXR_PARAMS off_other = off;
  off_other.w[4] = 999;
  off_other.w[6] = 77;
  EXPECT_EQ(render(off, 40, 30).block, render(off_other, 40, 30).block);

  TXR_PARAMS on = default_params(26);
  on.w[3] = 40;
  TXR_PARAMS on_other = on;
  on_other.w[4] = 999;
  EXPECT_NE(render(on, 40, 30).block, render(on_other, 40, 30).block);
  EXPECT_NE(render(on, 40, 30).block, render(off, 40, 30).block);
}

// After the stretch the field spans 0..255, so a two-colour cloud style from
// black to white shows pure black and nearly pure white.
TEST_F(StyleWords, CloudFieldsAreStretchedToTheFullTable) {
  for (const WORD style : {13, 43}) {
    TXR_PARAMS params = default_params(style);
    const unsigned first = style == 13 ? 4 : 6;
    std::fill(params.w + first, params.w + first + 3, 0);
    std::fill(params.w + first + 3, params.w + first + 6, 100);
    if (style == 43) params.w[4] = params.w[5] = 0;
    const Rendered r = render(params, 50, 33);
    ASSERT_EQ(r.result, 1);
    const auto px = pixel_bytes(r, 50, 33);
    const auto [lo, hi] = std::minmax_element(px.begin(), px.end());
    EXPECT_EQ(*lo, 0) << style;
    EXPECT_GE(*hi, 254) << style;
  }
}

TEST_F(StyleWords, BrightnessZeroLeavesTheBitmapAsItIs) {
  TXR_PARAMS params{};
  params.w[0] = 16384;
  HGLOBAL var = make_bitmap_block(7, 5, 2);
  const auto before = block_bytes(var);
  ASSERT_EQ(TXR_ENGINEPROC(&var, &params), 1);
  EXPECT_EQ(block_bytes(var), before);
  GlobalFree(var);
}

// Same parameters and size, same pixels; a different seed, different pixels.
TEST_F(StyleWords, SeededStylesRepeatAndDependOnTheSeed) {
  for (const auto& style : texture::txr_style_catalog()) {
    const auto seed = std::find_if(style.words.begin(), style.words.end(),
                                   [](const texture::TxrWordInfo& w) { return std::string(w.name) == "seed"; });
    if (seed == style.words.end()) continue;
    TXR_PARAMS params = default_params(style.number);
    const Rendered first = render(params, 31, 17);
    const Rendered again = render(params, 31, 17);
    params.w[seed->index] += 1;
    const Rendered other = render(params, 31, 17);
    EXPECT_EQ(first.block, again.block) << style.number;
    EXPECT_NE(first.block, other.block) << style.number;
  }
}

// What the tools read: names unique, words in order inside W[1..24] with
// defaults inside their ranges.
TEST(StyleCatalogue, EntriesAreWellFormed) {
  std::set<std::string> names;
  uint32_t previous = 0;
  bool first = true;
  for (const auto& style : texture::txr_style_catalog()) {
    EXPECT_TRUE(first || style.number > previous) << style.number;
    first = false;
    previous = style.number;
    EXPECT_TRUE(names.insert(style.name).second) << style.name;
    EXPECT_EQ(texture::txr_style_info(style.number), &style);
    std::set<std::string> word_names;
    unsigned last_index = 0;
    for (const auto& word : style.words) {
      EXPECT_GT(word.index, last_index) << style.name << " " << word.name;
      EXPECT_LT(word.index, TXR_PARAM_WORDS) << style.name << " " << word.name;
      last_index = word.index;
      EXPECT_TRUE(word_names.insert(word.name).second) << style.name << " " << word.name;
      EXPECT_LE(word.min, word.default_value) << style.name << " " << word.name;
      EXPECT_GE(word.max, word.default_value) << style.name << " " << word.name;
    }
  }
}

}  // namespace
}  // namespace pnv::test
