// Drawing with the bitmap-button family: frames and bevels pixel by pixel,
// bitmaps stretched, centred at a whole scale and at their own size, and a
// gallery of the kit's pictures for people to look at.
#include <gtest/gtest.h>

#include "bmb.h"
#include "foundation/library_instance.h"
#include "kit_fixture.h"
#include "pnvutl40_ids.h"

namespace {

using pnv::test::MemoryCanvas;

constexpr COLORREF kCanvas = RGB(255, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBevelShadow = RGB(100, 100, 100);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kDark = RGB(128, 128, 128);

struct Pixel {
  int x, y;
  COLORREF colour;
};

struct FrameCase {
  const char* name;
  WORD no_outline;
  INT16 depth;
  WORD bevel;
  std::vector<Pixel> pixels;
};

// A 10 x 10 frame on a 12 x 12 canvas.
const FrameCase kFrames[] = {
    /* 0 */ {"outline, no bevel lines at depth 0",
             0,
             0,
             1,
             {{0, 0, kCanvas},
              {9, 0, kCanvas},
              {0, 9, kCanvas},
              {9, 9, kCanvas},
              {1, 0, kBlack},
              {8, 0, kBlack},
              {9, 1, kBlack},
              {9, 8, kBlack},
              {8, 9, kBlack},
              {1, 9, kBlack},
              {0, 1, kBlack},
              {0, 8, kBlack},
              {1, 1, kCanvas},
              {10, 10, kCanvas}}},
    /* 1 */
    {"raised two deep",
     0,
     -2,
     1,
     {{1, 1, kWhite},
      {2, 2, kWhite},
      {1, 7, kWhite},
      {7, 1, kWhite},
      {8, 8, kBevelShadow},
      {7, 7, kBevelShadow},
      {1, 8, kBevelShadow},
      {8, 1, kBevelShadow},
      {3, 3, kCanvas},
      {0, 0, kCanvas}}},
    /* 2 */
    {"sunken two deep",
     0,
     2,
     1,
     {{1, 1, kBevelShadow}, {2, 2, kBevelShadow}, {8, 8, kWhite}, {7, 7, kWhite}, {3, 3, kCanvas}}},
    /* 3 */
    {"bevel only",
     1,
     -1,
     1,
     {{0, 0, kCanvas},
      {5, 0, kCanvas},
      {1, 1, kWhite},
      {1, 8, kWhite},
      {9, 9, kBevelShadow},
      {9, 1, kBevelShadow},
      {2, 2, kCanvas}}},
    /* 4 */ {"no bevel asked", 0, 2, 0, {{1, 0, kBlack}, {1, 1, kCanvas}, {8, 8, kCanvas}}},
};

TEST(BmbFrame, DrawsOutlineAndBevelPixelByPixel) {
  for (const FrameCase& c : kFrames) {
    MemoryCanvas canvas(12, 12, kCanvas);
    const RECT r{0, 0, 10, 10};
    BMBDRAW3DFRAME(canvas.dc(), &r, c.no_outline, c.depth, c.bevel);
    for (const Pixel& p : c.pixels)
      EXPECT_EQ(canvas.at(p.x, p.y), p.colour) << c.name << " at (" << p.x << ", " << p.y << ")";
  }
}

class BmbDraw : public pnv::test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    m_flat = BMBINIT(pnv::utl::library_instance(), 0);
    m_three_d = BMBINIT(pnv::utl::library_instance(), 1);
    ASSERT_NE(m_flat, 0u);
    ASSERT_NE(m_three_d, 0u);
  }
  void TearDown() override {
    BMBSHUTDOWN(m_flat);
    BMBSHUTDOWN(m_three_d);
    KitTest::TearDown();
  }
  HBMBREGISTRY m_flat = 0;
  HBMBREGISTRY m_three_d = 0;
};

// Bitmap 3000 (an unchecked box) has face grey at (0, 0), its dark edge at
// (1, 1), its black inner edge at (2, 2) and a white inside from (3, 3).
TEST_F(BmbDraw, ThreeDButtonCentresTheBitmapAtAWholeScale) {
  MemoryCanvas canvas(40, 40, kCanvas);
  const RECT r{0, 0, 40, 40};
  ASSERT_EQ(BMBDRAW3DBITMAPBUTTON(m_three_d, canvas.dc(), &r, IDB_CHECK_OFF, 0), TRUE);
  // 36 div 16 = 2: a 32 x 32 image at (4, 4) in the 36 x 36 inside.
  const Pixel expected[] = {{4, 4, kFace},     {5, 5, kFace},    {6, 6, kDark},   {7, 7, kDark},
                            {8, 8, kBlack},    {10, 10, kWhite}, {35, 35, kFace}, {3, 3, kCanvas},
                            {36, 36, kCanvas}, {1, 0, kBlack},   {1, 1, kWhite},  {38, 38, kBevelShadow}};
  for (const Pixel& p : expected) EXPECT_EQ(canvas.at(p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << ")";
}

TEST_F(BmbDraw, PressedThreeDButtonIsSunken) {
  MemoryCanvas canvas(40, 40, kCanvas);
  const RECT r{0, 0, 40, 40};
  ASSERT_EQ(BMBDRAW3DBITMAPBUTTON(m_three_d, canvas.dc(), &r, IDB_CHECK_OFF, 1), TRUE);
  EXPECT_EQ(canvas.at(1, 1), kBevelShadow);
  EXPECT_EQ(canvas.at(38, 38), kWhite);
}

TEST_F(BmbDraw, FlatRegistriesOutlineTheStretchedBitmap) {
  struct Case {
    const char* name;
    bool flat;
    COLORREF corner;
  } cases[] = {{"flat", true, kBlack}, {"three-dimensional", false, kFace}};
  for (const Case& c : cases) {
    MemoryCanvas canvas(32, 32, kCanvas);
    const RECT r{0, 0, 32, 32};
    BMBDRAWBITMAP(c.flat ? m_flat : m_three_d, canvas.dc(), &r, IDB_CHECK_OFF, 0, SRCCOPY);
    EXPECT_EQ(canvas.at(0, 0), c.corner) << c.name;
    EXPECT_EQ(canvas.at(31, 16), c.flat ? kBlack : kFace) << c.name;
    EXPECT_EQ(canvas.at(3, 3), kDark) << c.name << ": (1, 1) of the bitmap, doubled";
    EXPECT_EQ(canvas.at(7, 7), kWhite) << c.name;
  }
}

TEST_F(BmbDraw, GivenBitmapIsUsedAndKept) {
  const HBITMAP own = LoadBitmap(pnv::utl::library_instance(), MAKEINTRESOURCE(IDB_CHECK_ON));
  ASSERT_NE(own, 0);
  MemoryCanvas canvas(16, 16, kCanvas);
  const RECT r{0, 0, 16, 16};
  BMBDRAWBITMAPINRECT(m_three_d, canvas.dc(), &r, IDB_CHECK_OFF, own, NOTSRCCOPY);
  EXPECT_EQ(canvas.at(3, 3), kBlack) << "white inverted";
  BITMAP b{};
  EXPECT_EQ(GetObject(own, sizeof b, &b), static_cast<int>(sizeof b)) << "still alive";
  DeleteObject(own);
}

TEST_F(BmbDraw, NoStretchPlacesAtTheCornerItIsAsked) {
  struct Case {
    WORD corner;
    int x, y;
  } cases[] = {{0, 0, 0}, {1, 40 - 16 - 2, 30 - 16 - 2}};
  for (const Case& c : cases) {
    MemoryCanvas canvas(40, 30, kCanvas);
    const RECT r{0, 0, 40, 30};
    BMBDRAWBITMAPNOSTRETCH(m_flat, canvas.dc(), &r, IDB_CHECK_OFF, 0, SRCCOPY, c.corner);
    EXPECT_EQ(canvas.at(c.x, c.y), kFace) << "corner " << c.corner;
    EXPECT_EQ(canvas.at(c.x + 1, c.y + 1), kDark) << "corner " << c.corner << ": not outlined";
    EXPECT_EQ(canvas.at(c.x + 16, c.y + 15), kCanvas) << "corner " << c.corner << ": own size";
  }
}

// Every picture of the kit at 1:1 and doubled, and the button faces in
// their states: checked against its hash and written for people.
TEST_F(BmbDraw, GalleryOfTheKitsPictures) {
  set_scene([&](HDC dc) {
    const WORD marks[] = {3000, 3001, 3002, 3003, 3012, 3013, 3004, 3005, 3006, 3007};
    int x = 8;
    for (WORD id : marks) {
      RECT one{static_cast<INT16>(x), 8, static_cast<INT16>(x + 16), 24};
      BMBDRAWBITMAPNOSTRETCH(m_three_d, dc, &one, id, 0, SRCCOPY, 0);
      RECT two{static_cast<INT16>(x), 30, static_cast<INT16>(x + 32), 62};
      BMBDRAWBITMAP(m_three_d, dc, &two, id, 0, SRCCOPY);
      x += 34;
    }
    const WORD others[] = {IDB_ROLL_UP, IDB_ROLL_DOWN, IDB_MENU_CHECK, IDB_MENU_ARROW, IDB_FLYOUT_MASK};
    x = 8;
    for (WORD id : others) {
      RECT one{static_cast<INT16>(x), 70, static_cast<INT16>(x + 30), 100};
      BMBDRAWBITMAPNOSTRETCH(m_three_d, dc, &one, id, 0, SRCCOPY, 0);
      x += 34;
    }
    for (WORD state = 0; state < 3; ++state) {
      RECT face{static_cast<INT16>(8 + state * 48), 110, static_cast<INT16>(48 + state * 48), 150};
      BMBDRAW3DBITMAPBUTTON(m_three_d, dc, &face, IDB_CHECK_OFF, state);
      RECT flat{static_cast<INT16>(160 + state * 48), 110, static_cast<INT16>(200 + state * 48), 150};
      BMBDRAWBITMAPBUTTON(m_flat, dc, &flat, IDB_RADIO_OFF, state);
    }
  });
  EXPECT_EQ(shot("bitmap_gallery"), "aa14048f1ad800ad4d40e6e29ead99f6cbac40784abfc0002a4799252f7d6c4d");
}

}  // namespace
