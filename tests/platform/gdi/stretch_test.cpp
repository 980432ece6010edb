// StretchBlt: enlarging, shrinking by each stretch mode, mirroring.
#include <string>
#include <vector>

#include "gdi_fixture.h"

namespace {

using pnv::test::Canvas;
using Picture = std::vector<std::string>;

class StretchTest : public pnv::test::GdiTest {};

void draw_rows(Canvas& c, const Picture& rows) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      SetPixel(c.dc(), x, y,
               rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? RGB(0, 0, 0) : RGB(255, 255, 255));
    }
  }
}

TEST_F(StretchTest, EnlargingRepeatsEachPixel) {
  Canvas src(3, 2);
  draw_rows(src, {"#..", ".#."});
  Canvas c(6, 4);
  StretchBlt(c.dc(), 0, 0, 6, 4, src.dc(), 0, 0, 3, 2, SRCCOPY);
  EXPECT_EQ(c.picture(), (Picture{"##....", "##....", "..##..", "..##.."}));
}

struct ShrinkCase {
  int mode;
  const char* row;  // the result of halving "#...", ".#.." side by side
};

TEST_F(StretchTest, ShrinkingCombinesOrDropsLinesByMode) {
  // Two black columns, one at an even and one at an odd position.
  const ShrinkCase cases[] = {
      /* 0 */ {BLACKONWHITE, "##"},         // AND keeps black
      /* 1 */ {WHITEONBLACK, ".."},         // OR keeps white
      /* 2 */ {STRETCH_DELETESCANS, "#."},  // the first of each pair survives
      /* 3 */ {COLORONCOLOR, "#."},
  };
  Canvas src(4, 1);
  draw_rows(src, {"#..#"});
  for (size_t i = 0; i < std::size(cases); ++i) {
    Canvas c(2, 1);
    SetStretchBltMode(c.dc(), cases[i].mode);
    StretchBlt(c.dc(), 0, 0, 2, 1, src.dc(), 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(c.picture()[0], cases[i].row) << "case " << i;
  }
}

TEST_F(StretchTest, OppositeSignsMirror) {
  Canvas src(3, 2);
  draw_rows(src, {"#..", "..."});
  Canvas c(3, 2);
  StretchBlt(c.dc(), 2, 0, -3, 2, src.dc(), 0, 0, 3, 2, SRCCOPY);  // mirrored across x
  EXPECT_EQ(c.picture(), (Picture{"..#", "..."}));
  StretchBlt(c.dc(), 0, 1, 3, -2, src.dc(), 0, 0, 3, 2, SRCCOPY);  // and across y
  EXPECT_EQ(c.picture(), (Picture{"...", "#.."}));
}

TEST_F(StretchTest, StretchModeIsKeptByTheContext) {
  Canvas c(1, 1);
  EXPECT_EQ(GetStretchBltMode(c.dc()), BLACKONWHITE);
  EXPECT_EQ(SetStretchBltMode(c.dc(), STRETCH_DELETESCANS), BLACKONWHITE);
  EXPECT_EQ(SetStretchBltMode(c.dc(), 9), 0);
  EXPECT_EQ(GetStretchBltMode(c.dc()), STRETCH_DELETESCANS);
}

}  // namespace
