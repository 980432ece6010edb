// The progress meter driven as a program and its user drive it: a long
// operation that the user stops with Cancel, meters that cannot be stopped,
// the bar's picture, the ten-meter limit and handles that name no meter.
#include <string>

#include "foundation/library_instance.h"
#include "progress.h"
#include "screen_fixture.h"
#include "screens/meter_slots.h"
#include "screens_ids.h"
#include "uikit.h"

namespace pnv::test {
namespace {

using utl::screens::open_meter;

class ProgressMeter : public ScreenTest {
 protected:
  // The dialog's template, once loaded, stays for the whole process, as it
  // would in a program that shows meters.
  static void SetUpTestSuite() {
    const HINSTANCE library = utl::library_instance();
    LoadResource(library, FindResource(library, MAKEINTRESOURCE(IDD_PROGRESS_METER), RT_DIALOG));
  }
  // The program has started the kit, whose look the meter's controls take.
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_EQ(UI_INIT(), 1);
  }
  void TearDown() override {
    for (INT16 h = 1; h <= 10; ++h) PMET_CLOSE(h);
    UI_SHUTDOWN();
    ScreenTest::TearDown();
  }
  static HWND window_of(INT16 h) { return open_meter(h) != nullptr ? open_meter(h)->window : 0; }
  static std::string message_of(INT16 h) {
    char text[300] = {};
    GetDlgItemText(window_of(h), IDC_METER_MESSAGE, text, sizeof text);
    return text;
  }
  // A click in the middle of a dialog item, left on the queue for the
  // meter's next update to deliver.
  void click_item(HWND dialog, int id) {
    RECT r;
    const HWND item = GetDlgItem(dialog, id);
    GetClientRect(item, &r);
    click(item, r.right / 2, r.bottom / 2);
  }
};

TEST_F(ProgressMeter, LongOperationStopsAtTheUpdateAfterTheUserPressesCancel) {
  const INT16 h = PMET_INIT(host(), 0, 200, 0, "Copying", "Copying the files...", 0);
  ASSERT_NE(h, 0);
  EXPECT_EQ(PMET_GETRANGE(h), 200);
  char title[64];
  GetWindowText(window_of(h), title, sizeof title);
  EXPECT_STREQ(title, "Copying");
  EXPECT_EQ(message_of(h), "Copying the files...");
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_of(h), IDCANCEL)));

  int stopped_at = -1;
  for (INT16 step = 1; step <= 200; ++step) {
    if (step == 121) click_item(window_of(h), IDCANCEL);
    const INT16 result = PMET_UPDATEPERCENT(h, step);
    if (result == PMET_CANCELLED) {
      stopped_at = step;
      break;
    }
    ASSERT_EQ(result, PMET_SHOWN) << step;
  }
  EXPECT_EQ(stopped_at, 121);
  EXPECT_EQ(PMET_ISCANCELLED(h), 1);
  // Nothing is shown once cancelled: the bar stays where it was.
  EXPECT_EQ(open_meter(h)->position, 120);
  EXPECT_EQ(open_meter(h)->shown_percent, 60);
  EXPECT_EQ(PMET_UPDATEMESSAGE(h, "Still going"), PMET_CANCELLED);
  EXPECT_EQ(message_of(h), "Copying the files...");
  EXPECT_EQ(PMET_CLOSE(h), 1);
  EXPECT_EQ(PMET_CLOSE(h), 0);
  EXPECT_EQ(PMET_UPDATEPERCENT(h, 5), PMET_NOMETER);
}

TEST_F(ProgressMeter, PositionsResolveClampAndGiveTruncatedPercentages) {
  struct Case {
    INT16 minimum, maximum, start, position;
    INT16 want_position, want_percent;
  };
  const Case cases[] = {
      {0, 200, 0, 150, 150, 75},           // 0
      {0, 200, 0, 250, 200, 100},          // 1: past the end
      {0, 200, 50, -4, 0, 0},              // 2: before the start
      {0, 100, 10, PMET_NEXT, 11, 11},     // 3
      {0, 100, 10, PMET_PREVIOUS, 9, 9},   // 4
      {0, 100, 10, PMET_CURRENT, 10, 10},  // 5
      {0, 100, 100, PMET_NEXT, 100, 100},  // 6: no further than the end
      {0, 3, 0, 2, 2, 66},                 // 7: truncated
      {-100, 100, 0, 50, 50, 75},          // 8
      {5, 5, 5, 5, 5, 0},                  // 9: an empty range
      {0, 30000, 0, 29999, 29999, 99},     // 10: no 16-bit overflow on the way
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const INT16 h = PMET_INIT(host(), c.minimum, c.maximum, c.start, nullptr, nullptr, 0);
    ASSERT_NE(h, 0) << i;
    EXPECT_EQ(PMET_UPDATEPERCENT(h, c.position), PMET_SHOWN) << i;
    EXPECT_EQ(open_meter(h)->position, c.want_position) << i;
    EXPECT_EQ(open_meter(h)->shown_percent, c.want_percent) << i;
    PMET_CLOSE(h);
  }
}

TEST_F(ProgressMeter, NextThreeTimesFromTenShowsThirteen) {
  const INT16 h = PMET_INIT(host(), 0, 100, 10, nullptr, nullptr, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PMET_UPDATEPERCENT(h, PMET_NEXT), PMET_SHOWN);
  EXPECT_EQ(open_meter(h)->position, 13);
  EXPECT_EQ(open_meter(h)->shown_percent, 13);
}

// The bar: white with the figures in black, the done part inverted.
TEST_F(ProgressMeter, BarShowsTheDonePartInvertedWithThePercentage) {
  const INT16 h = PMET_INIT(host(), 0, 200, 150, "Rendering", "Rendering the texture", 0);
  ASSERT_NE(h, 0);
  pump();
  const HWND bar = GetDlgItem(window_of(h), IDC_METER_BAR);
  RECT r;
  GetClientRect(bar, &r);
  const int filled = (r.right - 1) * 75 / 100;
  EXPECT_EQ(client_pixel(bar, 1, 1), RGB(0, 0, 0));
  EXPECT_EQ(client_pixel(bar, filled - 1, r.bottom - 1), RGB(0, 0, 0));
  EXPECT_EQ(client_pixel(bar, filled, r.bottom - 1), RGB(255, 255, 255));
  EXPECT_EQ(client_pixel(bar, r.right - 1, 1), RGB(255, 255, 255));
  check_screen_picture("meter_75", window_of(h));

  // Hidden and shown again, the bar paints itself from the meter.
  ShowWindow(window_of(h), SW_HIDE);
  ShowWindow(window_of(h), SW_SHOW);
  pump();
  EXPECT_EQ(client_pixel(bar, filled - 1, r.bottom - 1), RGB(0, 0, 0));
  EXPECT_EQ(client_pixel(bar, filled, r.bottom - 1), RGB(255, 255, 255));

  EXPECT_EQ(PMET_UPDATEPERCENT(h, 0), PMET_SHOWN);
  EXPECT_EQ(PMET_UPDATEMESSAGE(h, "Starting over"), PMET_SHOWN);
  {
    // Nothing of the longer message is left at the end of the line.
    const HWND line = GetDlgItem(window_of(h), IDC_METER_MESSAGE);
    RECT m;
    GetClientRect(line, &m);
    int ink = 0;
    for (int y = 0; y < m.bottom; ++y) {
      for (int x = m.right / 2; x < m.right; ++x) ink += client_pixel(line, x, y) == RGB(0, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(ink, 0);
  }
  EXPECT_EQ(client_pixel(bar, 1, 1), RGB(255, 255, 255));
  check_screen_picture("meter_0", window_of(h));
  EXPECT_EQ(PMET_UPDATEPERCENT(h, 200), PMET_SHOWN);
  EXPECT_EQ(client_pixel(bar, r.right - 2, 1), RGB(0, 0, 0));
  check_screen_picture("meter_100", window_of(h));
}

TEST_F(ProgressMeter, AnEleventhMeterIsRefusedUntilOneCloses) {
  INT16 handles[10];
  for (int i = 0; i < 10; ++i) {
    handles[i] = PMET_INIT(host(), 0, 10, 0, "Meter", nullptr, 0);
    EXPECT_EQ(handles[i], i + 1);
  }
  const DWORD windows = PnvWindowCount();
  EXPECT_EQ(PMET_INIT(host(), 0, 10, 0, "Eleventh", nullptr, 0), 0);
  EXPECT_EQ(PnvWindowCount(), windows) << "a refused meter leaves no window";
  EXPECT_EQ(PMET_CLOSE(4), 1);
  EXPECT_EQ(PMET_INIT(host(), 0, 10, 0, "Again", nullptr, 0), 4);
}

// Without Cancel the meter takes the mouse: clicks elsewhere in the program
// go nowhere, and neither a click nor Escape ever cancels it.
TEST_F(ProgressMeter, MeterWithoutCancelSwallowsClicksUntilItCloses) {
  const INT16 h = PMET_INIT(host(), 0, 10, 0, "Saving", "Saving...", PMET_NOCANCEL);
  ASSERT_NE(h, 0);
  const HWND meter = window_of(h);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(meter, IDCANCEL)));
  EXPECT_EQ(GetCapture(), meter);
  check_screen_picture("meter_no_cancel", meter);

  click(host(), 30, 400);
  click_item(meter, IDCANCEL);
  PnvInputKeyPress(VK_ESCAPE);
  EXPECT_EQ(PMET_UPDATEPERCENT(h, 5), PMET_SHOWN);
  EXPECT_EQ(host_clicks(), 0);
  EXPECT_EQ(PMET_ISCANCELLED(h), 0);
  EXPECT_EQ(PMET_UPDATEPERCENT(h, 6), PMET_SHOWN);

  EXPECT_EQ(PMET_CLOSE(h), 1);
  EXPECT_EQ(GetCapture(), 0);
  click(host(), 30, 400);
  pump();
  EXPECT_EQ(host_clicks(), 1);
}

TEST_F(ProgressMeter, UpdatesDeliverTheProgramsPendingMessages) {
  const INT16 h = PMET_INIT(host(), 0, 10, 0, nullptr, nullptr, 0);
  PostMessage(host(), WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(PMET_UPDATEMESSAGE(h, nullptr), PMET_SHOWN);
  EXPECT_EQ(host_clicks(), 1);
  PostMessage(host(), WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(PMET_ISCANCELLED(h), 0);
  EXPECT_EQ(host_clicks(), 2);
  // The program's own loop still gets its quit request.
  PostQuitMessage(3);
  EXPECT_EQ(PMET_UPDATEPERCENT(h, 1), PMET_SHOWN);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3);
}

TEST_F(ProgressMeter, TitleAndMessageAreCutTo127Characters) {
  const std::string long_text(300, 'x');
  const INT16 h = PMET_INIT(host(), 0, 10, 0, long_text.c_str(), long_text.c_str(), 0);
  ASSERT_NE(h, 0);
  char title[300];
  EXPECT_EQ(GetWindowText(window_of(h), title, sizeof title), 127);
  EXPECT_EQ(message_of(h), std::string(127, 'x'));
  EXPECT_EQ(PMET_UPDATEMESSAGE(h, std::string(128, 'y').c_str()), PMET_SHOWN);
  EXPECT_EQ(message_of(h), std::string(127, 'y'));
  EXPECT_EQ(PMET_UPDATEMESSAGE(h, nullptr), PMET_SHOWN);
  EXPECT_EQ(message_of(h), std::string(127, 'y')) << "a null text changes nothing";
}

TEST_F(ProgressMeter, HandlesThatNameNoMeterFail) {
  const INT16 closed = PMET_INIT(host(), 0, 10, 0, nullptr, nullptr, 0);
  PMET_CLOSE(closed);
  for (const INT16 h : {INT16{0}, INT16{-1}, INT16{11}, INT16{32767}, closed}) {
    EXPECT_EQ(PMET_UPDATEPERCENT(h, 1), PMET_NOMETER) << h;
    EXPECT_EQ(PMET_UPDATEMESSAGE(h, "x"), PMET_NOMETER) << h;
    EXPECT_EQ(PMET_GETRANGE(h), 0) << h;
    EXPECT_EQ(PMET_ISCANCELLED(h), 0) << h;
    EXPECT_EQ(PMET_CLOSE(h), 0) << h;
  }
}

// A meter whose owner goes takes its window with it and frees its slot.
TEST_F(ProgressMeter, ClosingTheOwnerFreesTheMetersSlot) {
  const HWND owner =
      CreateWindow("ScreensTestHost", "Owner", WS_OVERLAPPED | WS_VISIBLE, 10, 10, 200, 100, 0, 0, 0, nullptr);
  const INT16 h = PMET_INIT(owner, 0, 10, 0, nullptr, nullptr, PMET_NOCANCEL);
  ASSERT_NE(h, 0);
  DestroyWindow(owner);
  EXPECT_EQ(open_meter(h), nullptr);
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(PMET_UPDATEPERCENT(h, 1), PMET_NOMETER);
}

}  // namespace
}  // namespace pnv::test
