// The welcome window on each screen depth: shown centred over the program,
// painted from the program's own pictures and texts, ended after its time
// on the platform's clock or by a click, and the logo's colours.
#include <cstdlib>
#include <string>

#include "foundation/library_instance.h"
#include "kernel_resources.h"
#include "screen_fixture.h"
#include "screens/welcome_layout.h"
#include "screens/welcome_state.h"
#include "screens_ids.h"
#include "welcome.h"
#include "welcome_test_ids.h"

PNV_DECLARE_RESOURCES(welcome_test);

namespace pnv::test {
namespace {

using utl::screens::ColourClass;
using utl::screens::welcome_state;

HINSTANCE test_program() {
  static const HINSTANCE instance = PNV_RESOURCE_HOOK(welcome_test)("SCREENTEST");
  return instance;
}

WLCDESCRIPTION description(HWND parent) {
  return WLCDESCRIPTION{test_program(),
                        parent,
                        IDB_TEST_PICTURE_256,
                        IDB_TEST_PICTURE_16,
                        IDB_TEST_PICTURE_2,
                        IDB_TEST_LOGO,
                        IDS_TEST_HEADING,
                        IDS_TEST_LOGO_TEXT,
                        IDS_TEST_PRODUCT,
                        IDS_TEST_TEXT_FIRST,
                        4,
                        IDS_TEST_SMALL_FIRST,
                        3};
}

class Welcome : public ScreenTest {
 protected:
  static void SetUpTestSuite() {
    const HINSTANCE library = utl::library_instance();
    LoadResource(library, FindResource(library, MAKEINTRESOURCE(IDD_WELCOME), RT_DIALOG));
    test_program();
  }
  void TearDown() override {
    if (welcome_state().window != 0) DestroyWindow(welcome_state().window);
    ScreenTest::TearDown();
  }
  // Opens the window at a clock whose low three bits pick the logo colour,
  // and lets it paint.
  HWND open(DWORD clock_low_bits) {
    PnvClockSetVirtual(200000 + clock_low_bits);
    const WLCDESCRIPTION d = description(host());
    const HWND w = WLCWELCOMEBOX(&d, SW_SHOWNORMAL);
    EXPECT_NE(w, 0);
    pump();
    return w;
  }
  // The logo's pixel at a point of its mask, in the window's client area.
  COLORREF logo_pixel(HWND w, int x, int y) {
    const RECT& logo = welcome_state().layout.logo;
    return client_pixel(w, logo.left + x, logo.top + y);
  }
};

struct Depth {
  int bits;
  const char* picture_name;
  WORD picture;
};

class WelcomeOnEachDepth : public Welcome, public ::testing::WithParamInterface<Depth> {};

TEST_P(WelcomeOnEachDepth, ShowsPaintsAndEndsAfterItsTime) {
  const Depth depth = GetParam();
  ASSERT_TRUE(PnvDisplayConfigure(640, 480, depth.bits));
  // The host was made on the screen of the fixture: show it again on this one.
  InvalidateRect(host(), nullptr, TRUE);
  pump();
  const HWND w = open(1);
  ASSERT_NE(w, 0);
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(utl::screens::welcome_picture_id(welcome_state()), depth.picture);
  EXPECT_EQ(welcome_state().palette != 0, depth.bits == 8) << "a logical palette only on the palette screen";

  RECT mine;
  RECT parent;
  GetWindowRect(w, &mine);
  GetWindowRect(host(), &parent);
  EXPECT_NEAR(mine.left + mine.right, parent.left + parent.right, 1) << "centred over the program";
  EXPECT_NEAR(mine.top + mine.bottom, parent.top + parent.bottom, 1);
  EXPECT_EQ(mine.right - mine.left, welcome_state().layout.width);
  EXPECT_EQ(mine.bottom - mine.top, welcome_state().layout.height);
  EXPECT_EQ(client_pixel(w, 0, 0), RGB(0, 0, 0)) << "the outline";
  EXPECT_EQ(client_pixel(w, 1, 1), RGB(255, 255, 255)) << "the raised bevel";
  EXPECT_EQ(client_pixel(w, mine.right - mine.left - 2, 8), RGB(128, 128, 128)) << "its shadow side";
  EXPECT_EQ(client_pixel(w, welcome_state().layout.logo.left - 3, 6), RGB(192, 192, 192)) << "the background";
  check_screen_picture(std::string("welcome_") + depth.picture_name, w);

  const DWORD first_paint = GetTickCount();
  PnvClockAdvance(1000);
  WLCENDWELCOMEWINDOW();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(GetTickCount() - first_paint, 3500u) << "it waited the 2.5 s that were left";
  EXPECT_EQ(welcome_state().window, 0);
  EXPECT_EQ(PnvTimerCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Depths, WelcomeOnEachDepth,
                         ::testing::Values(Depth{24, "24bit", IDB_TEST_PICTURE_256},
                                           Depth{8, "8bit", IDB_TEST_PICTURE_256},
                                           Depth{4, "4bit", IDB_TEST_PICTURE_16}),
                         [](const auto& p) { return std::string(p.param.picture_name); });

TEST_F(Welcome, AClickOnTheWindowEndsItAtOnce) {
  const HWND w = open(2);
  PnvClockAdvance(1000);
  const DWORD before = GetTickCount();
  click(w, 30, 30);  // on the queue when the program says start-up is over
  const DWORD clicked = GetTickCount();
  WLCENDWELCOMEWINDOW();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(GetTickCount(), clicked);
  EXPECT_LT(clicked - before, 3500u);
}

TEST_F(Welcome, AClickOnTheProgramDoesNotEndItEarly) {
  const HWND w = open(2);
  const DWORD first_paint = GetTickCount();
  press(host(), 5, 5, true);
  press(host(), 5, 5, false);
  WLCENDWELCOMEWINDOW();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(GetTickCount() - first_paint, 3500u);
  EXPECT_EQ(host_clicks(), 1) << "the program's own click was delivered meanwhile";
}

TEST_F(Welcome, WindowNeverPaintedEndsAtOnceAndLongShownNeedNoWait) {
  PnvClockSetVirtual(300000);
  const WLCDESCRIPTION d = description(host());
  HWND w = WLCWELCOMEBOX(&d, SW_SHOWNORMAL);
  ASSERT_NE(w, 0);
  WLCENDWELCOMEWINDOW();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(GetTickCount(), 300000u);

  w = open(0);
  PnvClockAdvance(5000);
  const DWORD now = GetTickCount();
  WLCENDWELCOMEWINDOW();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(GetTickCount(), now);
  WLCENDWELCOMEWINDOW();  // nothing open: nothing happens
}

TEST_F(Welcome, NothingShowsForAMinimisedStartOrASecondWindow) {
  const WLCDESCRIPTION d = description(host());
  const DWORD windows = PnvWindowCount();
  for (const INT16 mode : {INT16{SW_SHOWMINIMIZED}, INT16{SW_MINIMIZE}, INT16{SW_SHOWMINNOACTIVE}}) {
    EXPECT_EQ(WLCWELCOMEBOX(&d, mode), 0) << mode;
  }
  EXPECT_EQ(WLCWELCOMEBOX(nullptr, SW_SHOWNORMAL), 0);
  EXPECT_EQ(PnvWindowCount(), windows);
  const HWND w = WLCWELCOMEBOX(&d, SW_SHOWMAXIMIZED);
  ASSERT_NE(w, 0);
  EXPECT_EQ(WLCWELCOMEBOX(&d, SW_SHOWNORMAL), 0);
  DestroyWindow(w);
  EXPECT_EQ(welcome_state().window, 0) << "a window closed by others frees its place";
}

// The clock's low bits are red, green and blue; all three, or Shift and
// Control held, give six bands from blue at the top to magenta at the foot.
TEST_F(Welcome, LogoTakesItsColourFromTheClock) {
  struct Case {
    DWORD bits;
    bool shift_control;
    COLORREF ring_top, ring_foot;
  };
  const Case cases[] = {
      {1, false, RGB(255, 0, 0), RGB(255, 0, 0)},      // 0
      {2, false, RGB(0, 255, 0), RGB(0, 255, 0)},      // 1
      {4, false, RGB(0, 0, 255), RGB(0, 0, 255)},      // 2
      {6, false, RGB(0, 255, 255), RGB(0, 255, 255)},  // 3
      {7, false, RGB(0, 0, 255), RGB(255, 0, 255)},    // 4: the bands
      {1, true, RGB(0, 0, 255), RGB(255, 0, 255)},     // 5: the bands by the keys
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    if (c.shift_control) {
      PnvInputKey(VK_SHIFT, TRUE);
      PnvInputKey(VK_CONTROL, TRUE);
    }
    const HWND w = open(c.bits);
    if (c.shift_control) {
      PnvInputKey(VK_CONTROL, FALSE);
      PnvInputKey(VK_SHIFT, FALSE);
      pump();
    }
    // The ring of the mask is centred at (20, 20); its shadow lies 3 pixels
    // to the lower right.
    EXPECT_EQ(logo_pixel(w, 20, 4), c.ring_top) << i;
    EXPECT_EQ(logo_pixel(w, 20, 36), c.ring_foot) << i;
    EXPECT_EQ(logo_pixel(w, 20 + 3, 37 + 3), RGB(128, 128, 128)) << i << ": the shadow";
    EXPECT_EQ(logo_pixel(w, 20, 20), RGB(192, 192, 192)) << i << ": inside the ring";
    if (c.bits == 7) check_screen_picture("welcome_bands", w);
    DestroyWindow(w);
  }
}

TEST_F(Welcome, MissingPicturesAndLogoTakeTheirStandInSizes) {
  WLCDESCRIPTION d = description(host());
  d.picture_256 = d.picture_16 = d.picture_2 = d.logo = IDB_TEST_NO_SUCH;
  PnvClockSetVirtual(400004);
  const HWND w = WLCWELCOMEBOX(&d, SW_SHOWNORMAL);
  ASSERT_NE(w, 0);
  pump();
  const auto& l = welcome_state().layout;
  EXPECT_EQ(l.picture.right - l.picture.left, 200);
  EXPECT_EQ(l.picture.bottom - l.picture.top, 150);
  EXPECT_EQ(l.logo.right - l.logo.left, 253);
  EXPECT_EQ(l.logo.bottom - l.logo.top, 103);
  check_screen_picture("welcome_missing", w);
}

TEST_F(Welcome, TextsAreJoinedAndTheProductLineIsInArial) {
  const HWND w = open(3);
  ASSERT_NE(w, 0);
  EXPECT_EQ(welcome_state().text_block,
            "Procedural textures, formats and measurements.  Starting up.\nLoading the settings  and the palettes.");
  EXPECT_EQ(welcome_state().small_print,
            "This is the welcome screen of the test program. It is drawn by the utilities library from the "
            "program's own resources, word-wrapped at the bottom of the window.");
  HDC dc = GetDC(w);
  const HGDIOBJ old = SelectObject(dc, welcome_state().product_font);
  char face[LF_FACESIZE];
  GetTextFace(dc, sizeof face, face);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(w, dc);
  EXPECT_STREQ(face, "Arial");
  // One sixth of the picture's 120 rows, or one eighth when that is wider
  // than the logo.
  EXPECT_TRUE(tm.tmHeight == 20 || tm.tmHeight == 15) << tm.tmHeight;
}

TEST(WelcomeColours, ScreensAreClassedByTheirColours) {
  struct Case {
    int num_colours, raster_caps, palette_size;
    ColourClass want;
  };
  const Case cases[] = {
      {-1, 0, 0, ColourClass::kMany},               // 0: true colour
      {256, 0, 0, ColourClass::kMany},              // 1
      {20, RC_PALETTE, 256, ColourClass::kMany},    // 2: a palette screen
      {20, RC_PALETTE, 64, ColourClass::kSixteen},  // 3: a small palette
      {20, 0, 256, ColourClass::kSixteen},          // 4: no palette device
      {16, 0, 0, ColourClass::kSixteen},            // 5
      {2, 0, 0, ColourClass::kTwo},                 // 6
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(utl::screens::classify_display(c.num_colours, c.raster_caps, c.palette_size), c.want) << i;
  }
}

}  // namespace
}  // namespace pnv::test
