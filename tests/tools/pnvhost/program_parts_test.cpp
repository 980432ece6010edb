// Parts of the program tested in process: what the roll-up offers of a
// style, and the picture's zoomed copies.
#include <gtest/gtest.h>

#include "dib.h"
#include "picture.h"
#include "style_catalog.h"
#include "testsupport.h"
#include "texture_fill.h"
#include "texture_params.h"

namespace pnv::host {
namespace {

TEST(StyleControlsTest, SeedDetailAndColoursComeFromTheStyleTable) {
  struct Case {
    uint16_t style;
    int seed, detail, colour1, colour2;  // W[k], or -1 for none
  };
  const Case cases[] = {
      /* 0: clouds: seed, roughness, two colours */ {13, 1, 2, 4, 7},
      /* 1: corner-blend: four corner colours, no seed, no detail */ {5, -1, -1, 1, 4},
      /* 2: tinted-noise: one colour, brightness is not the detail */ {2, 1, -1, 2, -1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto* style = pnv::texture::txr_style_info(cases[i].style);
    ASSERT_NE(style, nullptr) << "case " << i;
    const StyleControls c = style_controls(*style);
    EXPECT_EQ(c.seed ? int{*c.seed} : -1, cases[i].seed) << "case " << i;
    EXPECT_EQ(c.detail ? int{*c.detail} : -1, cases[i].detail) << "case " << i;
    EXPECT_EQ(c.colours[0] ? int{*c.colours[0]} : -1, cases[i].colour1) << "case " << i;
    EXPECT_EQ(c.colours[1] ? int{*c.colours[1]} : -1, cases[i].colour2) << "case " << i;
  }
  EXPECT_EQ(default_params(*pnv::texture::txr_style_info(13)).w[0], 13);
}

// A filled 10 x 6 picture shown at each zoom: the copy's size, and every
// block given back when the picture goes.
TEST(PictureTest, EachZoomShowsACopyOfItsSizeAndNothingIsLeftBehind) {
  const DWORD before = PnvGlobalHandleCount();
  {
    Picture picture;
    picture.params() = default_params(*pnv::texture::txr_style_info(13));
    const HGLOBAL block = fill_bitmap_block(make_bitmap_block(10, 6), picture.params());
    ASSERT_NE(block, 0);
    picture.adopt(block, 10, 6);
    struct Case {
      Zoom zoom;
      LONG width, height;
    };
    const Case cases[] = {{Zoom::kTwo, 20, 12}, {Zoom::kFour, 40, 24}, {Zoom::kHalf, 5, 3}, {Zoom::kOne, 10, 6}};
    for (const Case& c : cases) {
      EXPECT_TRUE(picture.set_zoom(c.zoom));
      BITMAPINFOHEADER info{};
      ASSERT_TRUE(DIB_DIBINFO(picture.shown(), &info));
      EXPECT_EQ(info.biWidth, c.width) << static_cast<int>(c.zoom);
      EXPECT_EQ(info.biHeight, c.height) << static_cast<int>(c.zoom);
    }
    EXPECT_EQ(picture.shown(), picture.dib());  // 1:1 shows the picture itself
    picture.set_zoom(Zoom::kFour);
    // A second fill replaces the first picture and its copy.
    picture.adopt(fill_bitmap_block(make_bitmap_block(4, 4), picture.params()), 4, 4);
    EXPECT_EQ(picture.width(), 4);
  }
  EXPECT_EQ(PnvGlobalHandleCount(), before);
}

}  // namespace
}  // namespace pnv::host
