// The credits screen in an About window: started by a double click on the
// picture, scrolled by its timer on the virtual clock, played with the
// mouse, and ended with the window; the text's cipher and check.
#include <algorithm>
#include <string>
#include <vector>

#include "credits.h"
#include "ctlclass.h"
#include "foundation/library_instance.h"
#include "pnvmem40.h"
#include "screen_fixture.h"
#include "screens/credits_state.h"
#include "screens/credits_text.h"
#include "screens_ids.h"
#include "uikit.h"

namespace pnv::test {
namespace {

using utl::screens::credits_state;

constexpr UINT kPictureQuery = WM_USER + 1;

LRESULT CALLBACK about_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (CREDLGPROC(w, message, wparam, lparam) != 0) return 0;
  return DefWindowProc(w, message, wparam, lparam);
}

// The About window's picture: it says so when asked, and lets the mouse
// through to the window, as a static picture does.
LRESULT CALLBACK picture_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kPictureQuery:
      return 1;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      RECT r;
      GetClientRect(w, &r);
      HBRUSH b = CreateSolidBrush(RGB(0, 0, 160));
      FillRect(dc, &r, b);
      DeleteObject(b);
      EndPaint(w, &ps);
      return 0;
    }
    default:
      return DefWindowProc(w, message, wparam, lparam);
  }
}

void register_classes() {
  static bool done = false;
  if (done) return;
  WNDCLASS about{};
  about.style = CS_DBLCLKS;
  about.lpfnWndProc = about_proc;
  about.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  about.lpszClassName = "CreditsTestAbout";
  WNDCLASS picture{};
  picture.lpfnWndProc = picture_proc;
  picture.lpszClassName = "CreditsTestPicture";
  done = RegisterClass(&about) != 0 && RegisterClass(&picture) != 0;
}

class Credits : public ScreenTest {
 protected:
  // Cursors, once loaded, stay for the whole process.
  static void SetUpTestSuite() {
    LoadCursor(utl::library_instance(), MAKEINTRESOURCE(IDC_CREDITS_OPEN_HAND));
    LoadCursor(utl::library_instance(), MAKEINTRESOURCE(IDC_CREDITS_CLOSED_HAND));
  }
  void SetUp() override {
    ScreenTest::SetUp();
    MemStartup();
    ASSERT_EQ(UI_INIT(), 1);
    register_classes();
    m_about = CreateWindow("CreditsTestAbout", "About", WS_POPUP | WS_BORDER | WS_VISIBLE, 170, 140, 300, 200, host(),
                           0, 0, nullptr);
    m_ok = CreateWindow("BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 210, 150, 70, 24, m_about,
                        static_cast<HMENU>(IDOK), 0, nullptr);
    m_picture = CreateWindow("CreditsTestPicture", "", WS_CHILD | WS_VISIBLE, 20, 20, 120, 90, m_about, 0, 0, nullptr);
    pump();
  }
  void TearDown() override {
    if (IsWindow(m_about)) DestroyWindow(m_about);
    pump();
    UI_SHUTDOWN();
    MemShutdown();
    ScreenTest::TearDown();
  }
  void double_click(HWND w, int x, int y) {
    press(w, x, y, true);
    press(w, x, y, false);
    press(w, x, y, true);
    press(w, x, y, false);
    pump();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      PnvClockAdvance(100);
      pump();
    }
  }
  bool start() {
    double_click(m_picture, 60, 45);
    return credits_state().window == m_about;
  }
  HWND m_about = 0;
  HWND m_ok = 0;
  HWND m_picture = 0;
};

TEST_F(Credits, ADoubleClickOnThePictureStartsTheCredits) {
  check_screen_picture("credits_about", m_about);
  click(m_picture, 60, 45);
  pump();
  EXPECT_EQ(credits_state().window, 0) << "a single click does nothing";
  double_click(m_about, 200, 170);
  EXPECT_EQ(credits_state().window, 0) << "nor a double click beside the picture";

  ASSERT_TRUE(start());
  EXPECT_FALSE(IsWindowVisible(m_ok));
  EXPECT_FALSE(IsWindowVisible(m_picture));
  RECT r;
  GetWindowRect(m_about, &r);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.bottom, 480) << "the full height of the screen";
  EXPECT_NEAR(r.left + r.right, 640, 1) << "centred";
  EXPECT_EQ(PnvTimerCount(), 1u);
  const auto& s = credits_state();
  EXPECT_EQ(s.figure.bottom, s.client.bottom) << "the figure waits at the bottom";
  EXPECT_EQ(s.text_box.top, s.client.bottom + 44) << "the text out of sight below it";
  EXPECT_EQ(s.font, CTLCLASS_GETDIALOGFONT()) << "the kit's dialog font";
  PnvInputMouseMove(320, 200);
  pump();
  EXPECT_EQ(GetCursor(), s.open_hand) << "over the window in the first 50 ticks";
  check_screen_picture("credits_started", m_about);
}

TEST_F(Credits, TicksScrollTheFigureAndTheTextTogether) {
  ASSERT_TRUE(start());
  const auto& s = credits_state();
  const int gap = s.text_box.top - s.figure.top;
  ticks(50);
  EXPECT_EQ(s.figure.bottom, s.client.bottom) << "no one held the button: it stays down";
  EXPECT_EQ(s.motion.phase, 50);
  ticks(150);
  EXPECT_LT(s.figure.bottom, s.client.bottom - 100) << "the automatic play lifts it";
  EXPECT_EQ(s.text_box.top - s.figure.top, gap);
  check_screen_picture("credits_scrolling", m_about);
  // Up until the text reaches the top, then back down to the bottom.
  int highest = s.text_box.top;
  for (int i = 0; i < 1200 && s.motion.phase == 50; ++i) {
    ticks(1);
    highest = std::min<int>(highest, s.text_box.top);
  }
  EXPECT_EQ(s.motion.phase, 51);
  EXPECT_LE(highest, s.client.top);
  for (int i = 0; i < 1500 && s.motion.phase == 51; ++i) ticks(1);
  EXPECT_EQ(s.motion.phase, 50);
  EXPECT_EQ(s.figure.bottom, s.client.bottom);
}

TEST_F(Credits, TheMouseLiftsTheFigureWhileItsButtonIsHeld) {
  ASSERT_TRUE(start());
  const auto& s = credits_state();
  ticks(20);
  const int bottom = s.figure.bottom;
  press(m_about, 100, 300, true);
  pump();
  EXPECT_EQ(GetCapture(), m_about);
  EXPECT_EQ(GetCursor(), s.closed_hand);
  EXPECT_EQ(s.motion.phase, 0) << "the user's turn begins";
  ticks(70);  // from resting at -25, past the first 50 ticks of the user's turn
  EXPECT_EQ(s.motion.speed, 30);
  EXPECT_TRUE(s.motion.held) << "the automatic play leaves a held button alone";
  EXPECT_LT(s.figure.bottom, bottom - 30);
  const RECT grip{static_cast<INT16>((s.figure.left + s.figure.right) / 2),
                  static_cast<INT16>((s.figure.top + s.figure.bottom) / 2), s.figure.right, s.figure.bottom};
  if ((s.motion.blink & 1) == 0) ticks(1);
  const COLORREF a = client_pixel(m_about, grip.left, grip.top);
  const COLORREF b = client_pixel(m_about, grip.left + 1, grip.top);
  EXPECT_TRUE((a == RGB(255, 255, 0) && b == RGB(255, 0, 0)) || (a == RGB(255, 0, 0) && b == RGB(255, 255, 0)))
      << std::hex << a << " " << b << ": the blinking grip";
  check_screen_picture("credits_held", m_about);
  press(m_about, 100, 300, false);
  pump();
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_FALSE(s.motion.held);
  ticks(1);
  EXPECT_EQ(s.motion.speed, 29) << "let go, it slows";
}

TEST_F(Credits, TheRightButtonSetsTheSideFiguresPlaying) {
  ASSERT_TRUE(start());
  const auto& s = credits_state();
  std::vector<int> poses;
  POINT p{100, 300};
  ClientToScreen(m_about, &p);
  PnvInputMouseButton(p.x, p.y, PNV_BUTTON_RIGHT, TRUE);
  PnvInputMouseButton(p.x, p.y, PNV_BUTTON_RIGHT, FALSE);
  pump();
  EXPECT_TRUE(s.motion.sides_playing);
  for (int i = 0; i < 4; ++i) {
    ticks(1);
    poses.push_back(s.side_pose);
  }
  EXPECT_EQ(poses, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(Credits, ClosingTheWindowEndsTheCreditsAndReleasesEverything) {
  ASSERT_TRUE(start());
  ticks(5);
  DestroyWindow(m_about);
  pump();
  EXPECT_EQ(credits_state().window, 0);
  EXPECT_EQ(PnvTimerCount(), 0u);
  // The fixture's leak check sees the pictures, brushes and font gone.
}

// Without memory for the text, or a lock of it, the About window stays as
// it was.
TEST_F(Credits, NoMemoryForTheTextLeavesTheWindowAsItWas) {
  for (const unsigned kind : {unsigned{PNV_FAULT_MEM_ALLOC}, unsigned{PNV_FAULT_MEM_LOCK}}) {
    PnvFaultArm(kind, 1, FALSE);
    const bool started = start();
    PnvFaultDisarm();
    EXPECT_FALSE(started) << kind;
    EXPECT_TRUE(IsWindowVisible(m_picture)) << kind;
    EXPECT_EQ(PnvTimerCount(), 0u) << kind;
    PnvClockAdvance(1000);  // the next presses make a double click afresh
  }
  EXPECT_TRUE(start()) << "and a later double click starts them";
}

TEST(CreditsText, IsStoredEncipheredAndNamesWhatTheProjectIsBuiltOn) {
  const auto stored = utl::screens::enciphered_credits();
  const std::string raw(stored.begin(), stored.end());
  EXPECT_EQ(raw.find("FreeType"), std::string::npos) << "no plain text in the library's data";
  std::vector<uint8_t> copy(stored.begin(), stored.end());
  utl::screens::decipher_credits(copy);
  ASSERT_EQ(copy.back(), 0);
  const std::string text(reinterpret_cast<const char*>(copy.data()));
  EXPECT_LE(text.size(), utl::screens::kCreditsTextMax);
  for (const char* part : {"FreeType", "libpng", "SDL2", "GoogleTest", "Google Benchmark", "texture engine"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  EXPECT_TRUE(utl::screens::credits_text_sound(copy));
}

TEST(CreditsText, AChangedOrEmptyTextIsRefused) {
  MemStartup();
  const auto stored = utl::screens::enciphered_credits();
  const MEMHANDLE good = utl::screens::load_credits_text(stored);
  EXPECT_NE(good, 0u);
  if (good != 0) MemFree(good);
  std::vector<uint8_t> changed(stored.begin(), stored.end());
  changed[5] ^= 0x01;
  EXPECT_EQ(utl::screens::load_credits_text(changed), 0u);
  const std::vector<uint8_t> empty{stored.back()};  // the enciphered terminator alone
  EXPECT_EQ(utl::screens::load_credits_text(empty), 0u);
  MemShutdown();
}

TEST(CreditsMotion, SpeedGivesTheStep) {
  const std::pair<int16_t, int16_t> cases[] = {{30, -2}, {25, -2}, {24, -1}, {5, -1},  {4, 0},  {0, 0},
                                               {-4, 0},  {-5, 1},  {-24, 1}, {-25, 2}, {-30, 2}};
  for (const auto& [speed, step] : cases) EXPECT_EQ(utl::screens::credits_step(speed), step) << speed;
}

}  // namespace
}  // namespace pnv::test
