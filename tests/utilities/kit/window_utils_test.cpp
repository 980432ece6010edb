// Placing windows on the screen, control rectangles, list-item drawing in
// the system colours, the close box, bitmap-resource sizes, the standard
// palette and the last message's position.
#include <gtest/gtest.h>

#include "foundation/library_instance.h"
#include "kit/kit_shared.h"
#include "kit_fixture.h"
#include "pnvutl40_ids.h"
#include "utlwin.h"

namespace {

using pnv::test::MemoryCanvas;

// The fixture's screen is 640 x 480 with one-pixel borders.
class WindowPlacement : public pnv::test::KitTest {
 protected:
  HWND popup(int x, int y, int w, int h) {
    HWND p = CreateWindow("KitTestParent", "", WS_POPUP | WS_VISIBLE, x, y, w, h, 0, 0, 0, nullptr);
    EXPECT_NE(p, 0);
    m_popups.push_back(p);
    return p;
  }
  void TearDown() override {
    for (HWND p : m_popups) DestroyWindow(p);
    KitTest::TearDown();
  }
  static RECT where(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
  }
  std::vector<HWND> m_popups;
};

struct Placed {
  const char* name;
  int x, y, w, h;      // the window before
  int rx, ry, rw, rh;  // the reference window; rw 0: none
  int left, top;       // where it ends
};

const Placed kOnWindow[] = {
    /* 0 */ {"centred on the reference", 0, 0, 100, 50, 100, 100, 300, 200, 200, 175},
    /* 1 */ {"no reference: the screen", 0, 0, 200, 100, 0, 0, 0, 0, 220, 190},
    /* 2 */ {"kept inside right and bottom", 0, 0, 200, 100, 500, 400, 300, 200, 441, 381},
    /* 3 */ {"kept inside left and top", 300, 300, 200, 100, -150, -100, 100, 100, -1, -1},
    /* 4 */ {"larger than the screen: top-left", 0, 0, 700, 500, 100, 100, 50, 50, -1, -1},
};

TEST_F(WindowPlacement, CentresOnAWindowAndStaysOnTheScreen) {
  for (const Placed& c : kOnWindow) {
    HWND w = popup(c.x, c.y, c.w, c.h);
    HWND reference = c.rw != 0 ? popup(c.rx, c.ry, c.rw, c.rh) : 0;
    UTLCENTERWINDOWONWINDOW(w, reference);
    const RECT r = where(w);
    EXPECT_EQ(r.left, c.left) << c.name;
    EXPECT_EQ(r.top, c.top) << c.name;
    EXPECT_EQ(r.right - r.left, c.w) << c.name << ": not resized";
  }
}

TEST_F(WindowPlacement, CentresOnTheScreenButNotPastTheTopLeft) {
  HWND small = popup(5, 5, 200, 100);
  UTLCENTERWINDOWONSCREEN(small);
  EXPECT_EQ(where(small).left, 220);
  EXPECT_EQ(where(small).top, 190);
  HWND large = popup(5, 5, 700, 500);
  UTLCENTERWINDOWONSCREEN(large);
  EXPECT_EQ(where(large).left, -1);
  EXPECT_EQ(where(large).top, -1);
}

TEST_F(WindowPlacement, EnsureOnScreenMovesOnlyWhenNeeded) {
  HWND w = popup(-50, -30, 100, 100);
  EXPECT_EQ(UTLENSUREWINDOWONSCREEN(w), TRUE);
  EXPECT_EQ(where(w).left, -1);
  EXPECT_EQ(where(w).top, -1);
  EXPECT_EQ(UTLENSUREWINDOWONSCREEN(w), FALSE);
  HWND inside = popup(10, 10, 100, 100);
  EXPECT_EQ(UTLENSUREWINDOWONSCREEN(inside), FALSE);
  EXPECT_EQ(where(inside).left, 10);
  EXPECT_EQ(UTLENSUREWINDOWONSCREEN(0), FALSE);
}

TEST_F(WindowPlacement, CentresAChildOnItsParent) {
  HWND child = make("Static", "", 0, 0, 0, 40, 20, 7);
  UTLCENTERWINDOWONPARENT(child);
  const RECT p = where(parent());
  const RECT c = where(child);
  EXPECT_EQ(c.left, p.left + (p.right - p.left - 40) / 2);
  EXPECT_EQ(c.top, p.top + (p.bottom - p.top - 20) / 2);
}

TEST_F(WindowPlacement, ControlRectangleInTheDialogsClient) {
  make("Static", "", 0, 10, 12, 120, 96, 33);
  RECT r{1, 1, 1, 1};
  EXPECT_EQ(UTLGETCTLRECT(parent(), 33, &r), 108);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 12);
  EXPECT_EQ(r.right, 130);
  EXPECT_EQ(r.bottom, 108);
  EXPECT_EQ(UTLGETCTLRECT(parent(), 34, &r), 0);
  EXPECT_EQ(r.right, 0) << "no such control: an empty rectangle";
}

bool has_colour(const MemoryCanvas& c, int w, int h, COLORREF colour) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (c.at(x, y) == colour) return true;
  return false;
}

struct ItemCase {
  const char* name;
  WORD selected, disabled;
  bool own_colour;
  int background;  // system colour index
  int ink;         // system colour index, or -1: the given colour
};

const ItemCase kItems[] = {
    /* 0 */ {"plain", 0, 0, false, COLOR_WINDOW, COLOR_WINDOWTEXT},
    /* 1 */ {"plain, own colour", 0, 0, true, COLOR_WINDOW, -1},
    /* 2 */ {"selected", 1, 0, true, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
    /* 3 */ {"disabled", 0, 1, true, COLOR_WINDOW, COLOR_GRAYTEXT},
};

TEST_F(WindowPlacement, ItemTextsTakeTheirStatesColours) {
  const COLORREF own = RGB(200, 0, 0);
  for (const ItemCase& c : kItems) {
    MemoryCanvas canvas(60, 20, RGB(1, 2, 3));
    SetTextColor(canvas.dc(), RGB(4, 5, 6));
    const RECT r{0, 0, 60, 20};
    const COLORREF answered =
        UTLDRAWCOLOREDWINDOWTEXT(canvas.dc(), &r, "Item", c.selected, c.disabled, c.own_colour ? &own : nullptr);
    EXPECT_EQ(answered, RGB(4, 5, 6)) << c.name;
    EXPECT_EQ(GetTextColor(canvas.dc()), RGB(4, 5, 6)) << c.name << ": restored";
    EXPECT_EQ(canvas.at(59, 19), GetSysColor(c.background)) << c.name;
    EXPECT_TRUE(has_colour(canvas, 60, 20, c.ink < 0 ? own : GetSysColor(c.ink))) << c.name;
  }
}

TEST_F(WindowPlacement, SelectedAndDisabledItemIsGreyed) {
  MemoryCanvas canvas(60, 20, RGB(1, 2, 3));
  const RECT r{0, 0, 60, 20};
  UTLDRAWWINDOWTEXT(canvas.dc(), &r, "Item", 1, 1);
  EXPECT_EQ(canvas.at(59, 19), GetSysColor(COLOR_HIGHLIGHT));
  bool drawn = false;
  for (int y = 0; y < 20 && !drawn; ++y)
    for (int x = 0; x < 60 && !drawn; ++x) drawn = canvas.at(x, y) != GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_TRUE(drawn) << "the grey text shows";
  MemoryCanvas plain(20, 10, RGB(1, 2, 3));
  const RECT small{0, 0, 20, 10};
  UTLDRAWBACKGROUNDRECT(plain.dc(), &small, 0);
  EXPECT_EQ(plain.at(0, 0), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(plain.at(19, 9), GetSysColor(COLOR_WINDOW));
}

class CloseBox : public pnv::test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    pnv::utl::kit::set_kit_brushes({CreateSolidBrush(kFace), CreateSolidBrush(kShadow), CreateSolidBrush(kHighlight)});
  }
  void TearDown() override {
    const auto& b = pnv::utl::kit::kit_brushes();
    for (HBRUSH h : {b.face, b.shadow, b.highlight}) DeleteObject(h);
    pnv::utl::kit::set_kit_brushes({});
    KitTest::TearDown();
  }
  static constexpr COLORREF kFace = RGB(192, 192, 192);
  static constexpr COLORREF kShadow = RGB(128, 128, 128);
  static constexpr COLORREF kHighlight = RGB(255, 255, 255);
};

// r = (4, 4, 20, 16), m = 10: the frame (3, 3)-(19, 16), the shadow bar
// from (6, 9) and the bar (5, 8)-(16, 10) above it.
TEST_F(CloseBox, PlainAndPressed) {
  struct Pixel {
    int x, y;
    COLORREF plain, pressed;
  } expected[] = {{3, 3, 0, 0},
                  {19, 16, 0, 0},
                  {5, 5, kFace, kShadow},
                  {10, 8, 0, kHighlight},
                  {10, 9, kHighlight, kShadow},
                  {16, 9, 0, kHighlight},
                  {17, 11, kShadow, kShadow},
                  {10, 14, kFace, kShadow}};
  MemoryCanvas plain(24, 20, RGB(255, 0, 255));
  MemoryCanvas pressed(24, 20, RGB(255, 0, 255));
  const RECT r{4, 4, 20, 16};
  UTLDRAWCLOSEBOX(plain.dc(), &r, 0);
  UTLDRAWCLOSEBOX(pressed.dc(), &r, 1);
  for (const Pixel& p : expected) {
    EXPECT_EQ(plain.at(p.x, p.y), p.plain) << "plain (" << p.x << ", " << p.y << ")";
    EXPECT_EQ(pressed.at(p.x, p.y), p.pressed) << "pressed (" << p.x << ", " << p.y << ")";
  }
  set_scene([&](HDC dc) {
    const RECT a{10, 10, 26, 22};
    const RECT b{40, 10, 56, 22};
    UTLDRAWCLOSEBOX(dc, &a, 0);
    UTLDRAWCLOSEBOX(dc, &b, 1);
  });
  EXPECT_EQ(shot("close_box"), "9ad2e16db87b9aaa8fc3560cda290f8e555b33028791ab2583f4ac4ed9f62505");
}

TEST(BitmapResourceDims, ReadsTheSizeOfALibraryBitmap) {
  WORD w = 0, h = 0;
  EXPECT_EQ(UTLGETBITMAPRESOURCEDIMS(pnv::utl::library_instance(), IDB_ROLL_UP, &w, &h), TRUE);
  EXPECT_EQ(w, 13);
  EXPECT_EQ(h, 11);
  EXPECT_EQ(UTLGETBITMAPRESOURCEDIMS(pnv::utl::library_instance(), IDB_CHECK_ON, nullptr, &h), TRUE);
  EXPECT_EQ(h, 16);
  w = h = 77;
  EXPECT_EQ(UTLGETBITMAPRESOURCEDIMS(pnv::utl::library_instance(), 4000, &w, &h), FALSE);
  EXPECT_EQ(w, 77);
}

struct PaletteCase {
  WORD count;
  UINT entries;  // 0: no palette
  int cube;      // k
};

const PaletteCase kPalettes[] = {
    /* 0 */ {256, 236, 6},
    /* 1 */ {20, 0, 0},
    /* 2 */ {0, 0, 0},
    /* 3 */ {28, 8, 2},
    /* 4 */ {236, 216, 5},  // 216 free entries: the power gives 5.99..., so k = 5
};

TEST(StandardPalette, CubeThenGreys) {
  for (const PaletteCase& c : kPalettes) {
    const HPALETTE p = UTLCREATESTANDARDPALETTE(c.count);
    if (c.entries == 0) {
      EXPECT_EQ(p, 0) << c.count;
      continue;
    }
    ASSERT_NE(p, 0) << c.count;
    std::vector<PALETTEENTRY> e(c.entries + 1);
    EXPECT_EQ(GetPaletteEntries(p, 0, c.entries + 1, e.data()), c.entries) << c.count;
    const int k3 = c.cube * c.cube * c.cube;
    EXPECT_EQ(e[0].peRed + e[0].peGreen + e[0].peBlue, 0) << c.count;
    EXPECT_EQ(e[k3 - 1].peRed, 255) << c.count;
    EXPECT_EQ(e[1].peBlue, 255 / (c.cube - 1)) << c.count << ": blue runs fastest";
    EXPECT_EQ(e[1].peRed, 0) << c.count;
    EXPECT_EQ(e[k3].peRed, 0) << c.count << ": the greys start black";
    EXPECT_EQ(e[c.entries - 1].peGreen, 255) << c.count << ": and end white";
    for (UINT i = 0; i < c.entries; ++i) EXPECT_EQ(e[i].peFlags, PC_NOCOLLAPSE) << c.count << " entry " << i;
    DeleteObject(p);
  }
}

TEST_F(WindowPlacement, MessagePositionIsTheLastMessages) {
  move_to(parent(), 30, 40);
  DWORD stored = 0;
  const DWORD answered = VRNGETMESSAGEPOS(&stored);
  EXPECT_EQ(answered, stored);
  EXPECT_EQ(answered, GetMessagePos());
  POINT p{30, 40};
  ClientToScreen(parent(), &p);
  EXPECT_EQ(answered, MAKELONG(p.x, p.y));
  EXPECT_EQ(VRNGETMESSAGEPOS(nullptr), answered);
}

}  // namespace
