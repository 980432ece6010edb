// Pixel rules of lines, rectangles, ellipses, polygons and fills.
#include <string>
#include <vector>

#include "gdi_fixture.h"

namespace {

using pnv::test::Canvas;
using Picture = std::vector<std::string>;

class PrimitivesTest : public pnv::test::GdiTest {};

TEST_F(PrimitivesTest, LineToLeavesOutTheLastPixelAndMovesThePosition) {
  Canvas c(6, 4);
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));
  MoveTo(c.dc(), 0, 0);
  LineTo(c.dc(), 5, 0);  // 5 pixels: 0..4
  LineTo(c.dc(), 5, 3);  // starts on (5, 0), leaves out (5, 3)
  MoveTo(c.dc(), 0, 3);
  LineTo(c.dc(), 0, 3);                      // zero length: nothing
  EXPECT_EQ(c.picture(), (Picture{"######",  //
                                  ".....#",  //
                                  ".....#",  //
                                  "......"}));
  EXPECT_EQ(GetCurrentPosition(c.dc()), static_cast<DWORD>(MAKELONG(0, 3)));
}

TEST_F(PrimitivesTest, DiagonalLinesAndPolylineJointsAreDrawnOnce) {
  Canvas c(5, 5);
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));
  SetROP2(c.dc(), R2_NOT);  // a doubled pixel would invert back to white
  const POINT points[] = {{0, 0}, {4, 4}, {4, 0}, {2, 0}};
  Polyline(c.dc(), points, 4);
  EXPECT_EQ(c.picture(), (Picture{"#..##",  //
                                  ".#..#",  //
                                  "..#.#",  //
                                  "...##",  //
                                  "....#"}));
}

TEST_F(PrimitivesTest, RectangleLeavesOutTheRightAndBottomEdges) {
  Canvas c(6, 5);
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  Rectangle(c.dc(), 0, 0, 5, 4);
  EXPECT_EQ(c.picture(), (Picture{"#####.",  //
                                  "#...#.",  //
                                  "#...#.",  //
                                  "#####.",  //
                                  "......"}));
}

TEST_F(PrimitivesTest, RectangleWithoutAPenFillsOnePixelLessEachWay) {
  Canvas c(5, 4);
  SelectObject(c.dc(), GetStockObject(NULL_PEN));
  SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  Rectangle(c.dc(), 1, 1, 5, 4);
  EXPECT_EQ(c.picture(), (Picture{".....",  //
                                  ".###.",  //
                                  ".###.",  //
                                  "....."}));
}

TEST_F(PrimitivesTest, WidePenRectangleIsCentredOnTheOutlineAndInsideFrameStaysInside) {
  Canvas c(9, 9);
  HPEN wide = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  HGDIOBJ old_pen = SelectObject(c.dc(), wide);
  SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
  Rectangle(c.dc(), 2, 2, 7, 7);
  EXPECT_EQ(c.picture(), (Picture{".........",  //
                                  ".#######.",  //
                                  ".#######.",  //
                                  ".#######.",  //
                                  ".###.###.",  //
                                  ".#######.",  //
                                  ".#######.",  //
                                  ".#######.",  //
                                  "........."}));
  HPEN inside = CreatePen(PS_INSIDEFRAME, 2, RGB(0, 0, 0));
  SelectObject(c.dc(), inside);
  PatBlt(c.dc(), 0, 0, 9, 9, WHITENESS);
  Rectangle(c.dc(), 0, 0, 6, 6);
  EXPECT_EQ(c.picture()[0], "######...");
  EXPECT_EQ(c.picture()[2], "##..##...");
  EXPECT_EQ(c.picture()[5], "######...");
  EXPECT_EQ(c.picture()[6], ".........");
  SelectObject(c.dc(), old_pen);
  DeleteObject(wide);
  DeleteObject(inside);
}

TEST_F(PrimitivesTest, DashedPenAlternatesAndFillsGapsOnlyWhenOpaque) {
  Canvas c(30, 2);
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  SelectObject(c.dc(), dotted);
  SetBkColor(c.dc(), RGB(255, 0, 0));
  SetBkMode(c.dc(), TRANSPARENT);
  MoveTo(c.dc(), 0, 0);
  LineTo(c.dc(), 12, 0);
  SetBkMode(c.dc(), OPAQUE);
  MoveTo(c.dc(), 0, 1);
  LineTo(c.dc(), 6, 1);
  EXPECT_EQ(c.picture()[0].substr(0, 13), "###...###....");
  EXPECT_EQ(c.at(3, 1), RGB(255, 0, 0));
  EXPECT_EQ(c.at(0, 1), RGB(0, 0, 0));
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(dotted);
}

TEST_F(PrimitivesTest, EllipseIsSymmetricInsideItsBox) {
  Canvas c(9, 7);
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  Ellipse(c.dc(), 0, 0, 9, 7);
  const Picture p = c.picture();
  for (int y = 0; y < 7; ++y) {
    EXPECT_EQ(p[static_cast<size_t>(y)],
              std::string(p[static_cast<size_t>(y)].rbegin(), p[static_cast<size_t>(y)].rend()))
        << "row " << y;
    EXPECT_EQ(p[static_cast<size_t>(y)], p[static_cast<size_t>(6 - y)]) << "row " << y;
  }
  EXPECT_EQ(p[3], "#.......#");  // widest at the middle, touching the box
  EXPECT_EQ(p[0][4], '#');       // and at the top centre
  EXPECT_EQ(p[0][0], '.');       // corners stay outside
}

TEST_F(PrimitivesTest, PolygonFillsItsInteriorAndOutlinesEveryVertex) {
  Canvas c(7, 6);
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(c.dc(), red);
  const POINT triangle[] = {{0, 0}, {6, 0}, {0, 5}};
  Polygon(c.dc(), triangle, 3);
  EXPECT_EQ(c.at(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(c.at(6, 0), RGB(0, 0, 0));
  EXPECT_EQ(c.at(0, 5), RGB(0, 0, 0));
  EXPECT_EQ(c.at(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(c.at(5, 4), RGB(255, 255, 255));
  SelectObject(c.dc(), old);
  DeleteObject(red);
}

TEST_F(PrimitivesTest, PolygonFillModesDifferOnAnOverlappingStar) {
  Canvas c(11, 11);
  SelectObject(c.dc(), GetStockObject(NULL_PEN));
  SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  // A five-pointed star drawn in one stroke: its centre is wound twice.
  const POINT star[] = {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}};
  Polygon(c.dc(), star, 5);
  EXPECT_EQ(c.at(5, 5), RGB(255, 255, 255));
  SetPolyFillMode(c.dc(), WINDING);
  Polygon(c.dc(), star, 5);
  EXPECT_EQ(c.at(5, 5), RGB(0, 0, 0));
}

TEST_F(PrimitivesTest, FillRectIgnoresPenAndRop2AndFrameRectDrawsOneBrushPixel) {
  Canvas c(6, 5);
  SelectObject(c.dc(), GetStockObject(WHITE_PEN));
  SetROP2(c.dc(), R2_NOP);
  const RECT r{1, 1, 5, 4};
  FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(c.picture(), (Picture{"......",  //
                                  ".####.",  //
                                  ".####.",  //
                                  ".####.",  //
                                  "......"}));
  PatBlt(c.dc(), 0, 0, 6, 5, WHITENESS);
  FrameRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(c.picture(), (Picture{"......",  //
                                  ".####.",  //
                                  ".#..#.",  //
                                  ".####.",  //
                                  "......"}));
  InvertRect(c.dc(), &r);
  EXPECT_EQ(c.picture()[2], "..##..");
  EXPECT_EQ(c.picture()[1], "......");
}

TEST_F(PrimitivesTest, HatchBrushesFollowTheBrushOrigin) {
  Canvas c(10, 3);
  HBRUSH hatch = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
  const RECT r{0, 0, 10, 3};
  FillRect(c.dc(), &r, hatch);
  EXPECT_EQ(c.picture()[1], "#.......#.");
  SetBrushOrg(c.dc(), 3, 0);
  FillRect(c.dc(), &r, hatch);  // the background is the context's white
  EXPECT_EQ(c.picture()[1], "...#......");
  SetBkColor(c.dc(), RGB(255, 0, 0));
  SetBkMode(c.dc(), TRANSPARENT);
  SelectObject(c.dc(), GetStockObject(NULL_PEN));
  HGDIOBJ old = SelectObject(c.dc(), hatch);
  Rectangle(c.dc(), 0, 0, 11, 4);  // transparent: the gaps keep their pixels
  EXPECT_EQ(c.at(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(c.at(3, 1), RGB(0, 0, 0));
  SelectObject(c.dc(), old);
  DeleteObject(hatch);
}

TEST_F(PrimitivesTest, MonochromePatternBrushUsesTextAndBackgroundColours) {
  Canvas c(8, 2);
  // A checker, two bytes a row, 1 = white.
  const BYTE rows[16] = {0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0};
  HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
  HBRUSH brush = CreatePatternBrush(pattern);
  SetTextColor(c.dc(), RGB(0, 0, 255));
  SetBkColor(c.dc(), RGB(255, 255, 0));
  const RECT r{0, 0, 8, 2};
  FillRect(c.dc(), &r, brush);
  EXPECT_EQ(c.at(0, 0), RGB(0, 0, 255));    // bit 0: text colour
  EXPECT_EQ(c.at(1, 0), RGB(255, 255, 0));  // bit 1: background colour
  EXPECT_EQ(c.at(0, 1), RGB(255, 255, 0));
  DeleteObject(brush);
  DeleteObject(pattern);
}

TEST_F(PrimitivesTest, SetPixelAnswersTheColourSetAndOutsideIsInvalid) {
  Canvas c(3, 2);
  EXPECT_EQ(SetPixel(c.dc(), 2, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(c.dc(), 2, 1), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(c.dc(), 3, 0), static_cast<COLORREF>(0xFFFFFFFF));
  EXPECT_EQ(SetPixel(c.dc(), -1, 0, 0), static_cast<COLORREF>(0xFFFFFFFF));
  Canvas mono(2, 1, 1);
  EXPECT_EQ(SetPixel(mono.dc(), 0, 0, RGB(200, 200, 200)), RGB(255, 255, 255));
  EXPECT_EQ(SetPixel(mono.dc(), 1, 0, RGB(90, 20, 20)), RGB(0, 0, 0));
}

TEST_F(PrimitivesTest, OriginsMoveDrawing) {
  Canvas c(6, 4);
  SetViewportOrg(c.dc(), 2, 1);
  SetWindowOrg(c.dc(), 1, 0);  // logical (1, 0) lands on device (2, 1)
  SetPixel(c.dc(), 1, 0, RGB(0, 0, 0));
  EXPECT_EQ(c.at(1, 0), RGB(0, 0, 0));  // read through the same origins
  SetViewportOrg(c.dc(), 0, 0);
  SetWindowOrg(c.dc(), 0, 0);
  EXPECT_EQ(c.at(2, 1), RGB(0, 0, 0));
  POINT p{5, 5};
  OffsetViewportOrg(c.dc(), 3, 4);
  LPtoDP(c.dc(), &p, 1);
  EXPECT_EQ(p.x, 8);
  EXPECT_EQ(p.y, 9);
}

}  // namespace
