// Text output on memory canvases: placement by alignment and current
// position, colours and background modes, ExtTextOut's rectangle and
// spacing, DrawText's layout, and GrayString.
#include <cstring>
#include <string>
#include <vector>

#include "gdi_fixture.h"

namespace {

using pnv::test::Canvas;
using Picture = std::vector<std::string>;

constexpr BYTE kSwiss = VARIABLE_PITCH | FF_SWISS;

// A font selected into a context for the length of a scope.
class SelectedFont {
 public:
  SelectedFont(HDC dc, const char* face, int height, int weight = FW_NORMAL, BYTE underline = 0, BYTE strike = 0)
      : m_dc(dc) {
    m_font = CreateFont(height, 0, 0, 0, weight, 0, underline, strike, ANSI_CHARSET, 0, 0, 0, kSwiss, face);
    m_previous = SelectObject(dc, m_font);
  }
  ~SelectedFont() {
    SelectObject(m_dc, m_previous);
    DeleteObject(m_font);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  HDC m_dc;
  HFONT m_font = 0;
  HGDIOBJ m_previous = 0;
};

struct Box {
  int left = 0;
  int top = 0;
  int right = 0;  // exclusive
  int bottom = 0;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// The bounding box of the pixels that are not white; all zero when none.
Box ink_box(const Canvas& c, COLORREF background = RGB(255, 255, 255)) {
  Box box{c.width(), c.height(), 0, 0};
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (c.at(x, y) == background) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  return box.right == 0 ? Box{} : box;
}

Box shifted(Box b, int dx, int dy) { return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy}; }

int count_colour(const Canvas& c, COLORREF colour) {
  int n = 0;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) n += c.at(x, y) == colour ? 1 : 0;
  }
  return n;
}

int text_width(HDC dc, const char* text) {
  return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
}

class TextTest : public pnv::test::GdiTest {};

// ---- TextOut and ExtTextOut ----------------------------------------------

TEST_F(TextTest, GlyphsAreTheStrikesBitmapsPlacedFromTheCellsTopLeft) {
  Canvas c(17, 15);
  SelectedFont font(c.dc(), "MS Sans Serif", -11);
  SetBkMode(c.dc(), TRANSPARENT);
  EXPECT_TRUE(TextOut(c.dc(), 2, 1, "Hg", 2));
  // 'H' and 'g' exactly as the strike's bitmaps have them, 'g' one advance
  // (8) to the right, the cell's top at row 1.
  EXPECT_EQ(c.picture(), (Picture{".................",  //
                                  ".................",  //
                                  ".................",  //
                                  "...#....#........",  //
                                  "...#....#........",  //
                                  "...#....#........",  //
                                  "...#....#...###..",  //
                                  "...######..#...#.",  //
                                  "...#....#..#...#.",  //
                                  "...#....#..#...#.",  //
                                  "...#....#..#...#.",  //
                                  "...#....#...####.",  //
                                  "...............#.",  //
                                  "............###..",  //
                                  "................."}));
}

TEST_F(TextTest, AlignmentPlacesTheReferencePoint) {
  struct Case {
    UINT align;
    int dx_extents;  // in halves of the extent, leftwards
    int dy;          // 0 top, 1 baseline, 2 bottom
  };
  const Case cases[] = {
      /* 0 */ {TA_LEFT | TA_TOP, 0, 0},        /* 1 */ {TA_RIGHT | TA_TOP, 2, 0},
      /* 2 */ {TA_CENTER | TA_TOP, 1, 0},      /* 3 */ {TA_LEFT | TA_BASELINE, 0, 1},
      /* 4 */ {TA_LEFT | TA_BOTTOM, 0, 2},     /* 5 */ {TA_RIGHT | TA_BOTTOM, 2, 2},
      /* 6 */ {TA_CENTER | TA_BASELINE, 1, 1},
  };
  Box reference;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    Canvas c(61, 43);
    SelectedFont font(c.dc(), "MS Sans Serif", -11);
    TEXTMETRIC tm;
    GetTextMetrics(c.dc(), &tm);
    const int width = text_width(c.dc(), "Agj");  // odd, so centring rounds
    SetBkMode(c.dc(), TRANSPARENT);
    SetTextAlign(c.dc(), cases[i].align);
    TextOut(c.dc(), 30, 20, "Agj", 3);
    const int dx = cases[i].dx_extents == 2 ? -width : cases[i].dx_extents == 1 ? -(width / 2) : 0;
    const int dy = cases[i].dy == 2 ? -tm.tmHeight : cases[i].dy == 1 ? -tm.tmAscent : 0;
    if (i == 0) reference = shifted(ink_box(c), -30, -20);
    EXPECT_EQ(ink_box(c), shifted(reference, 30 + dx, 20 + dy));
  }
}

TEST_F(TextTest, UpdateCpDrawsAtTheCurrentPositionAndMovesIt) {
  Canvas c(71, 17);
  SelectedFont font(c.dc(), "MS Sans Serif", -11);
  const int width = text_width(c.dc(), "Hi");
  MoveTo(c.dc(), 5, 2);
  SetTextAlign(c.dc(), TA_UPDATECP);
  TextOut(c.dc(), 50, 50, "Hi", 2);  // the coordinates are ignored
  EXPECT_EQ(GetCurrentPosition(c.dc()), static_cast<DWORD>(MAKELONG(5 + width, 2)));
  TextOut(c.dc(), 0, 0, "Hi", 2);
  EXPECT_EQ(GetCurrentPosition(c.dc()), static_cast<DWORD>(MAKELONG(5 + 2 * width, 2)));
  // Two runs side by side: the cells cover exactly 2 x width columns.
  SetTextAlign(c.dc(), TA_RIGHT | TA_UPDATECP);
  TextOut(c.dc(), 0, 0, "Hi", 2);
  EXPECT_EQ(GetCurrentPosition(c.dc()), static_cast<DWORD>(MAKELONG(5 + width, 2)));
  SetTextAlign(c.dc(), TA_LEFT);
  EXPECT_EQ(GetCurrentPosition(c.dc()), static_cast<DWORD>(MAKELONG(5 + width, 2)));
}

TEST_F(TextTest, OpaqueBackgroundFillsExactlyTheCellsAndTransparentNothing) {
  for (int mode : {OPAQUE, TRANSPARENT}) {
    SCOPED_TRACE(mode == OPAQUE ? "opaque" : "transparent");
    Canvas c(53, 19);
    SelectedFont font(c.dc(), "MS Sans Serif", -11);
    SetTextColor(c.dc(), RGB(0, 0, 255));
    SetBkColor(c.dc(), RGB(255, 0, 0));
    SetBkMode(c.dc(), mode);
    TextOut(c.dc(), 4, 3, "Wax", 3);
    const int width = text_width(c.dc(), "Wax");
    int ink = 0;
    for (int y = 0; y < c.height(); ++y) {
      for (int x = 0; x < c.width(); ++x) {
        const bool in_cells = x >= 4 && x < 4 + width && y >= 3 && y < 3 + 13;
        const COLORREF p = c.at(x, y);
        ink += p == RGB(0, 0, 255) ? 1 : 0;
        if (!in_cells) {
          EXPECT_EQ(p, RGB(255, 255, 255)) << x << ", " << y;
        } else if (p != RGB(0, 0, 255)) {
          EXPECT_EQ(p, mode == OPAQUE ? RGB(255, 0, 0) : RGB(255, 255, 255)) << x << ", " << y;
        }
      }
    }
    EXPECT_GT(ink, 20);
  }
}

TEST_F(TextTest, ExtTextOutFillsItsRectangleClipsToItAndSpacesByWidths) {
  Canvas c(61, 21);
  SelectedFont font(c.dc(), "MS Sans Serif", -11);
  SetBkMode(c.dc(), TRANSPARENT);
  SetBkColor(c.dc(), RGB(0, 255, 0));
  const RECT rect{10, 2, 30, 18};
  // Opaque rectangle even in transparent mode; the text starts left of it
  // and runs past it, and only what is inside shows.
  EXPECT_TRUE(ExtTextOut(c.dc(), 4, 4, ETO_OPAQUE | ETO_CLIPPED, &rect, "WWWWW", 5, nullptr));
  EXPECT_EQ(ink_box(c), (Box{10, 2, 30, 18}));
  for (int y = rect.top; y < rect.bottom; ++y) {
    EXPECT_EQ(c.at(rect.left, y) == RGB(0, 255, 0) || c.at(rect.left, y) == RGB(0, 0, 0), true);
  }
  EXPECT_GT(count_colour(c, RGB(0, 0, 0)), 10);

  // Without ETO_CLIPPED the text runs on past the rectangle.
  Canvas unclipped(61, 21);
  SelectedFont font2(unclipped.dc(), "MS Sans Serif", -11);
  SetBkMode(unclipped.dc(), TRANSPARENT);
  ExtTextOut(unclipped.dc(), 4, 4, 0, &rect, "WWWWW", 5, nullptr);
  EXPECT_EQ(ink_box(unclipped).left, 4);
  EXPECT_GT(ink_box(unclipped).right, 30);

  // Widths set the distance between origins: two 'l's 10 pixels apart.
  Canvas spaced(31, 15);
  SelectedFont font3(spaced.dc(), "MS Sans Serif", -11);
  const INT16 widths[] = {10, 10};
  ExtTextOut(spaced.dc(), 1, 0, 0, nullptr, "ll", 2, widths);
  const Box box = ink_box(spaced);
  EXPECT_EQ(box.right - box.left, 10 + 1);  // 'l' is one column wide
}

TEST_F(TextTest, OriginsAndClipRegionsApplyToText) {
  Canvas plain(45, 25);
  SelectedFont font(plain.dc(), "MS Sans Serif", -11);
  TextOut(plain.dc(), 3, 2, "Hello", 5);
  const Box reference = ink_box(plain);

  Canvas moved(45, 25);
  SelectedFont font2(moved.dc(), "MS Sans Serif", -11);
  SetViewportOrg(moved.dc(), 10, 7);
  SetWindowOrg(moved.dc(), 4, 2);
  TextOut(moved.dc(), 3, 2, "Hello", 5);
  SetViewportOrg(moved.dc(), 0, 0);  // read back in plain coordinates
  SetWindowOrg(moved.dc(), 0, 0);
  EXPECT_EQ(ink_box(moved), shifted(reference, 6, 5));

  Canvas clipped(45, 25);
  SelectedFont font3(clipped.dc(), "MS Sans Serif", -11);
  IntersectClipRect(clipped.dc(), 0, 0, 14, 25);
  TextOut(clipped.dc(), 3, 2, "Hello", 5);
  SelectClipRgn(clipped.dc(), 0);
  Picture expected = plain.picture();
  for (std::string& row : expected) row.replace(14, std::string::npos, row.size() - 14, '.');
  EXPECT_EQ(clipped.picture(), expected);
}

TEST_F(TextTest, TrueTypeGlyphsSitOnTheBaselineInsideTheirCells) {
  Canvas c(71, 41);
  SelectedFont font(c.dc(), "Arial", -20);
  TEXTMETRIC tm;
  GetTextMetrics(c.dc(), &tm);
  SetBkMode(c.dc(), TRANSPARENT);
  TextOut(c.dc(), 4, 3, "HIE", 3);  // flat-bottomed capitals
  const Box caps = ink_box(c);
  EXPECT_EQ(caps.bottom, 3 + tm.tmAscent);
  EXPECT_GE(caps.top, 3 + tm.tmInternalLeading - 1);
  EXPECT_GE(caps.left, 4);
  EXPECT_LE(caps.right, 4 + text_width(c.dc(), "HIE"));
  // Only black pixels: glyphs are drawn in one bit, as the rasteriser did.
  EXPECT_EQ(count_colour(c, RGB(0, 0, 0)) + count_colour(c, RGB(255, 255, 255)), 71 * 41);

  Canvas descender(71, 41);
  SelectedFont font2(descender.dc(), "Arial", -20);
  TextOut(descender.dc(), 4, 3, "gjp", 3);
  EXPECT_GT(ink_box(descender).bottom, 3 + tm.tmAscent);
  EXPECT_LE(ink_box(descender).bottom, 3 + tm.tmHeight);
}

TEST_F(TextTest, UnderlineAndStrikeOutRunTheWholeExtent) {
  Canvas c(41, 15);
  SelectedFont font(c.dc(), "MS Sans Serif", -11, FW_NORMAL, 1, 1);
  TEXTMETRIC tm;
  GetTextMetrics(c.dc(), &tm);
  EXPECT_TRUE(tm.tmUnderlined);
  EXPECT_TRUE(tm.tmStruckOut);
  TextOut(c.dc(), 2, 1, "a b", 3);
  const int width = text_width(c.dc(), "a b");
  int full_rows = 0;
  for (int y = 0; y < c.height(); ++y) {
    int row_ink = 0;
    for (int x = 0; x < c.width(); ++x) row_ink += c.at(x, y) == RGB(0, 0, 0) ? 1 : 0;
    if (row_ink == width) ++full_rows;
  }
  EXPECT_EQ(full_rows, 2);
  EXPECT_EQ(ink_box(c).left, 2);
  EXPECT_EQ(ink_box(c).right, 2 + width);
}

TEST_F(TextTest, CharactersTheFontLacksShowItsDefaultCharacter) {
  Canvas a(21, 15);
  Canvas b(21, 15);
  SelectedFont font_a(a.dc(), "MS Sans Serif", -11);
  SelectedFont font_b(b.dc(), "MS Sans Serif", -11);
  TEXTMETRIC tm;
  GetTextMetrics(a.dc(), &tm);
  const char missing[] = "\x01";
  const char fallback[] = {static_cast<char>(tm.tmDefaultChar), 0};
  TextOut(a.dc(), 1, 1, missing, 1);
  TextOut(b.dc(), 1, 1, fallback, 1);
  EXPECT_EQ(a.picture(), b.picture());
  EXPECT_EQ(GetTextExtent(a.dc(), missing, 1), GetTextExtent(a.dc(), fallback, 1));
}

TEST_F(TextTest, MonochromeCanvasesTakeTextColoursAsBlackOrWhite) {
  Canvas c(31, 15, 1);
  SelectedFont font(c.dc(), "MS Sans Serif", -11);
  SetTextColor(c.dc(), RGB(20, 20, 90));  // dark: black
  TextOut(c.dc(), 1, 1, "Hi", 2);
  EXPECT_GT(count_colour(c, RGB(0, 0, 0)), 10);
  EXPECT_EQ(count_colour(c, RGB(0, 0, 0)) + count_colour(c, RGB(255, 255, 255)), 31 * 15);
}

TEST_F(TextTest, TextCallsFailOnHandlesThatAreNoContext) {
  TEXTMETRIC tm;
  EXPECT_FALSE(TextOut(0, 0, 0, "a", 1));
  EXPECT_FALSE(ExtTextOut(0x1234, 0, 0, 0, nullptr, "a", 1, nullptr));
  EXPECT_EQ(GetTextExtent(0, "a", 1), 0u);
  EXPECT_FALSE(GetTextMetrics(0, &tm));
  RECT r{0, 0, 10, 10};
  EXPECT_EQ(DrawText(0, "a", 1, &r, 0), 0);
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_FALSE(GrayString(0, brush, nullptr, reinterpret_cast<LPARAM>("a"), 1, 0, 0, 0, 0));
  DeleteObject(brush);
}

// ---- DrawText ------------------------------------------------------------

TEST_F(TextTest, DrawTextMeasuresLinesPrefixesTabsAndWrapping) {
  Canvas c(8, 8);
  SelectedFont font(c.dc(), "MS Sans Serif", -11);
  const int hello = text_width(c.dc(), "Hello");         // 24
  const int world = text_width(c.dc(), "World!");        // 31
  const int both = text_width(c.dc(), "Hello, World!");  // 61
  const int single = text_width(c.dc(), "Hello\nWorld!");
  const int b = text_width(c.dc(), "b");
  const int nine = text_width(c.dc(), "abcdefghi");
  struct Case {
    const char* text;
    UINT format;
    int width;  // of the rectangle
    int expected_width;
    int lines;
  };
  const Case cases[] = {
      /* 0 */ {"Hello, World!", DT_SINGLELINE, 200, both, 1},
      /* 1 */ {"Hello\nWorld!", 0, 200, world, 2},
      /* 2 */ {"Hello\r\nWorld!\r\n", 0, 200, world, 2},  // a final line end opens no line
      /* 3 */ {"Hello\r\rWorld!", 0, 200, world, 3},
      /* 4 */ {"Hello\nWorld!", DT_SINGLELINE, 200, single, 1},
      /* 5 */ {"Hello, World!", DT_WORDBREAK, 40, world, 2},
      /* 6 */ {"Hello, World!", DT_WORDBREAK, both, both, 1},  // exactly fits
      /* 7 */ {"Hello, World!", DT_WORDBREAK, both - 1, world, 2},
      /* 8 */ {"Hello, World!", DT_WORDBREAK | DT_SINGLELINE, 40, both, 1},
      /* 9 */ {"Unbreakable", DT_WORDBREAK, 10, text_width(c.dc(), "Unbreakable"), 1},
      /* 10 */ {"Hello   World!", DT_WORDBREAK, 40, world, 2},  // the spaces at the break go
      /* 11 */ {"&Hello", 0, 200, hello, 1},
      /* 12 */ {"Hel&&lo", 0, 200, text_width(c.dc(), "Hel&lo"), 1},
      /* 13 */ {"&Hello", DT_NOPREFIX, 200, text_width(c.dc(), "&Hello"), 1},
      /* 14 */ {"Hello&", 0, 200, hello, 1},
      /* 15 */ {"a\tb", DT_EXPANDTABS, 200, 8 * 5 + b, 1},
      /* 16 */ {"abcdefghi\tb", DT_EXPANDTABS, 200, (nine / 40 + 1) * 40 + b, 1},
      /* 17 */ {"a\tb", 0, 200, text_width(c.dc(), "a\tb"), 1},  // a tab as a character
      /* 18 */ {"", 0, 200, 0, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    const Case& k = cases[i];
    RECT r{5, 7, static_cast<INT16>(5 + k.width), 300};
    EXPECT_EQ(DrawText(c.dc(), k.text, -1, &r, k.format | DT_CALCRECT), 13 * k.lines);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 7);
    EXPECT_EQ(r.right, 5 + k.expected_width);
    EXPECT_EQ(r.bottom, 7 + 13 * k.lines);
  }
  // Nothing is drawn while measuring.
  EXPECT_EQ(ink_box(c), Box{});
  // The count limits the text.
  RECT r{0, 0, 200, 100};
  EXPECT_EQ(DrawText(c.dc(), "Hello\nWorld!", 5, &r, DT_CALCRECT), 13);
  EXPECT_EQ(r.right, hello);
}

TEST_F(TextTest, DrawTextTabStopTakesItsLengthFromTheHighByte) {
  // The high byte (4 characters of average width 5) is the tab length, so
  // 0x0400 is not DT_CALCRECT here and the text is drawn.
  Canvas tabbed(41, 15);
  SelectedFont font(tabbed.dc(), "MS Sans Serif", -11);
  RECT r{0, 0, 41, 15};
  EXPECT_EQ(DrawText(tabbed.dc(), "a\tb", -1, &r, DT_EXPANDTABS | DT_TABSTOP | 0x0400), 13);
  Canvas placed(41, 15);
  SelectedFont font2(placed.dc(), "MS Sans Serif", -11);
  SetBkMode(placed.dc(), TRANSPARENT);
  TextOut(placed.dc(), 0, 0, "a", 1);
  TextOut(placed.dc(), 4 * 5, 0, "b", 1);
  EXPECT_EQ(tabbed.picture(), placed.picture());
}

TEST_F(TextTest, DrawTextAlignsEachLineInTheRectangle) {
  struct Case {
    UINT format;
    int dx;  // of the line's left from the rectangle's, given its width w: 0, (R-w)/2, R-w
    int dy;
  };
  // Rectangle 3..58 x 2..38: width 55, height 36; one 13-pixel line of width w.
  Canvas probe(4, 4);
  SelectedFont probe_font(probe.dc(), "MS Sans Serif", -11);
  const int w = text_width(probe.dc(), "Wig");
  const Case cases[] = {
      /* 0 */ {DT_LEFT, 0, 0},
      /* 1 */ {DT_CENTER, (55 - w) / 2, 0},
      /* 2 */ {DT_RIGHT, 55 - w, 0},
      /* 3 */ {DT_SINGLELINE | DT_VCENTER, 0, (36 - 13) / 2},
      /* 4 */ {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, 55 - w, 36 - 13},
      /* 5 */ {DT_VCENTER, 0, 0},  // only single lines centre vertically
  };
  Box reference;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    Canvas c(61, 41);
    SelectedFont font(c.dc(), "MS Sans Serif", -11);
    SetBkMode(c.dc(), TRANSPARENT);
    RECT r{3, 2, 58, 38};
    EXPECT_EQ(DrawText(c.dc(), "Wig", 3, &r, cases[i].format), 13);
    if (i == 0) reference = ink_box(c);
    EXPECT_EQ(ink_box(c), shifted(reference, cases[i].dx, cases[i].dy));
  }
}

TEST_F(TextTest, DrawTextWrapsOntoLinesOfItsOwnAndClipsUnlessAsked) {
  Canvas c(41, 45);
  SelectedFont font(c.dc(), "MS Sans Serif", -11);
  RECT r{0, 0, 40, 26};
  EXPECT_EQ(DrawText(c.dc(), "Hello, World! Hello", -1, &r, DT_WORDBREAK | DT_CENTER), 39);
  // Three lines, the third outside the rectangle and clipped away.
  EXPECT_LE(ink_box(c).bottom, 26);
  EXPECT_GT(ink_box(c).bottom, 13);

  Canvas open(41, 45);
  SelectedFont font2(open.dc(), "MS Sans Serif", -11);
  DrawText(open.dc(), "Hello, World! Hello", -1, &r, DT_WORDBREAK | DT_CENTER | DT_NOCLIP);
  EXPECT_GT(ink_box(open).bottom, 26);
  // Each line is centred on its own: "World!" (31) starts at (40 - 31) / 2.
  int left_of_second_line = 41;
  for (int y = 13; y < 26; ++y) {
    for (int x = 0; x < 41; ++x) {
      if (open.at(x, y) != RGB(255, 255, 255)) left_of_second_line = std::min(left_of_second_line, x);
    }
  }
  Canvas lone(41, 15);
  SelectedFont font3(lone.dc(), "MS Sans Serif", -11);
  TextOut(lone.dc(), 0, 0, "World!", 6);
  EXPECT_EQ(left_of_second_line, (40 - 31) / 2 + ink_box(lone).left);
}

TEST_F(TextTest, PrefixUnderlinesItsCharacterOnly) {
  Canvas c(31, 15);
  SelectedFont font(c.dc(), "MS Sans Serif", -11);
  RECT r{2, 1, 31, 15};
  DrawText(c.dc(), "a&Wb", -1, &r, DT_SINGLELINE);
  const int a = text_width(c.dc(), "a");
  const int w = text_width(c.dc(), "W");
  // The bar sits below the baseline, under 'W' and its advance only.
  std::string bar_row = c.picture()[1 + 12];
  EXPECT_EQ(bar_row, std::string(2 + a, '.') + std::string(w, '#') + std::string(31 - 2 - a - w, '.'));

  Canvas plain(31, 15);
  SelectedFont font2(plain.dc(), "MS Sans Serif", -11);
  DrawText(plain.dc(), "a&Wb", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(plain.picture()[1 + 12], std::string(31, '.'));
  EXPECT_GT(ink_box(plain).right, ink_box(c).right);  // the '&' is drawn
}

// ---- GrayString ----------------------------------------------------------

BOOL CALLBACK draw_bar(HDC dc, LPARAM data, int count) {
  *reinterpret_cast<int*>(data) = count;
  PatBlt(dc, 0, 0, 6, 3, BLACKNESS);
  return TRUE;
}

BOOL CALLBACK refuse(HDC, LPARAM, int) { return FALSE; }

TEST_F(TextTest, GrayStringDrawsEveryOtherPixelOfTheTextInTheBrush) {
  Canvas text(41, 17);
  SelectedFont font(text.dc(), "MS Sans Serif", -11);
  TextOut(text.dc(), 3, 2, "Gray", 4);

  Canvas gray(41, 17);
  SelectedFont font2(gray.dc(), "MS Sans Serif", -11);
  const HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  EXPECT_TRUE(GrayString(gray.dc(), brush, nullptr, reinterpret_cast<LPARAM>("Gray"), 0, 3, 2, 0, 0));
  int shown = 0;
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 41; ++x) {
      const bool inked = text.at(x, y) == RGB(0, 0, 0);
      const COLORREF expected = inked && (x + y) % 2 == 0 ? RGB(255, 0, 0) : RGB(255, 255, 255);
      EXPECT_EQ(gray.at(x, y), expected) << x << ", " << y;
      shown += expected == RGB(255, 0, 0) ? 1 : 0;
    }
  }
  EXPECT_GT(shown, 10);
  DeleteObject(brush);
}

TEST_F(TextTest, GrayStringRunsTheOutputFunctionOnItsOwnBitmap) {
  Canvas c(21, 11);
  const HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  int seen_count = -1;
  EXPECT_TRUE(GrayString(c.dc(), brush, draw_bar, reinterpret_cast<LPARAM>(&seen_count), 7, 4, 3, 10, 5));
  EXPECT_EQ(seen_count, 7);
  EXPECT_EQ(c.picture(), (Picture{".....................",  //
                                  ".....................",  //
                                  ".....................",  //
                                  ".....?.?.?...........",  //
                                  "....?.?.?............",  //
                                  ".....?.?.?...........",  //
                                  ".....................",  //
                                  ".....................",  //
                                  ".....................",  //
                                  ".....................",  //
                                  "....................."}));
  // An output function that fails leaves the context alone.
  Canvas untouched(21, 11);
  EXPECT_FALSE(GrayString(untouched.dc(), brush, refuse, 0, 1, 0, 0, 10, 5));
  // So does a size no bitmap can have, before the output function runs.
  seen_count = -1;
  EXPECT_FALSE(
      GrayString(untouched.dc(), brush, draw_bar, reinterpret_cast<LPARAM>(&seen_count), 1, 0, 0, 32767, 32767));
  EXPECT_EQ(seen_count, -1);
  EXPECT_EQ(ink_box(untouched), Box{});
  DeleteObject(brush);
}

}  // namespace
