// Regions and the clip of a context.
#include <string>
#include <vector>

#include "gdi_fixture.h"

namespace {

using pnv::test::Canvas;
using Picture = std::vector<std::string>;

class RegionsTest : public pnv::test::GdiTest {};

struct CombineCase {
  int mode;
  int kind;
  RECT box;
  bool has_10_10;  // the point inside both
  bool has_2_2;    // inside the first only
};

TEST_F(RegionsTest, CombineRgnByMode) {
  const CombineCase cases[] = {
      /* 0 */ {RGN_AND, SIMPLEREGION, {5, 5, 15, 15}, true, false},
      /* 1 */ {RGN_OR, COMPLEXREGION, {0, 0, 20, 20}, true, true},
      /* 2 */ {RGN_XOR, COMPLEXREGION, {0, 0, 20, 20}, false, true},
      /* 3 */ {RGN_DIFF, COMPLEXREGION, {0, 0, 15, 15}, false, true},
      /* 4 */ {RGN_COPY, SIMPLEREGION, {0, 0, 15, 15}, true, true},
  };
  HRGN a = CreateRectRgn(0, 0, 15, 15);
  HRGN b = CreateRectRgn(5, 5, 20, 20);
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CombineCase& k = cases[i];
    EXPECT_EQ(CombineRgn(out, a, b, k.mode), k.kind) << "case " << i;
    RECT box{};
    GetRgnBox(out, &box);
    EXPECT_EQ(box.left, k.box.left) << "case " << i;
    EXPECT_EQ(box.bottom, k.box.bottom) << "case " << i;
    EXPECT_EQ(PtInRegion(out, 10, 10) != 0, k.has_10_10) << "case " << i;
    EXPECT_EQ(PtInRegion(out, 2, 2) != 0, k.has_2_2) << "case " << i;
  }
  EXPECT_EQ(CombineRgn(out, a, a, RGN_DIFF), NULLREGION);
  EXPECT_EQ(CombineRgn(out, a, b, 99), ERROR);
  HRGN same = CreateRectRgn(0, 0, 15, 15);
  EXPECT_TRUE(EqualRgn(a, same));
  OffsetRgn(same, 1, 0);
  EXPECT_FALSE(EqualRgn(a, same));
  EXPECT_FALSE(PtInRegion(same, 0, 0));
  for (HRGN r : {a, b, out, same}) DeleteObject(r);
}

TEST_F(RegionsTest, ClipRectanglesLimitDrawingInLogicalCoordinates) {
  Canvas c(6, 3);
  SetWindowOrg(c.dc(), 1, 0);
  EXPECT_EQ(IntersectClipRect(c.dc(), 1, 0, 6, 3), SIMPLEREGION);  // device 0..4
  EXPECT_EQ(ExcludeClipRect(c.dc(), 3, 1, 4, 2), COMPLEXREGION);   // device (2, 1)
  PatBlt(c.dc(), 0, 0, 10, 10, BLACKNESS);
  SetWindowOrg(c.dc(), 0, 0);
  RECT box{};
  EXPECT_EQ(GetClipBox(c.dc(), &box), COMPLEXREGION);
  EXPECT_EQ(box.right, 5);
  EXPECT_FALSE(PtVisible(c.dc(), 2, 1));
  EXPECT_TRUE(PtVisible(c.dc(), 1, 1));
  EXPECT_EQ(GetPixel(c.dc(), 2, 1), static_cast<COLORREF>(0xFFFFFFFF));  // reading is clipped too
  SelectClipRgn(c.dc(), 0);
  EXPECT_EQ(c.picture(), (Picture{"#####.", "##.##.", "#####."}));
}

TEST_F(RegionsTest, SelectClipRgnTakesACopyAndNullRemovesTheClip) {
  Canvas c(4, 2);
  HRGN region = CreateRectRgn(0, 0, 2, 1);
  EXPECT_EQ(SelectClipRgn(c.dc(), region), SIMPLEREGION);
  SetRectRgn(region, 0, 0, 4, 2);  // later changes do not reach the context
  PatBlt(c.dc(), 0, 0, 4, 2, BLACKNESS);
  SelectClipRgn(c.dc(), 0);
  EXPECT_EQ(c.picture(), (Picture{"##..", "...."}));
  SaveDC(c.dc());
  OffsetClipRgn(c.dc(), 3, 1);  // the whole bitmap, moved: only (3, 1) stays inside
  PatBlt(c.dc(), 0, 0, 4, 2, BLACKNESS);
  const RECT r{0, 1, 1, 2};
  EXPECT_FALSE(RectVisible(c.dc(), &r));
  RestoreDC(c.dc(), -1);  // the clip is part of the saved state
  EXPECT_TRUE(RectVisible(c.dc(), &r));
  EXPECT_EQ(c.picture(), (Picture{"##..", "...#"}));
  FillRgn(c.dc(), region, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  EXPECT_EQ(c.at(3, 1), RGB(128, 128, 128));
  InvertRgn(c.dc(), region);
  EXPECT_EQ(c.at(3, 1), RGB(127, 127, 127));
  DeleteObject(region);
}

}  // namespace
