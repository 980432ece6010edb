#include <gtest/gtest.h>

#include "control_fixture.h"

namespace pnv::test {
namespace {

using StaticTest = ControlTest;
using ScrollBarTest = ControlTest;

TEST_F(StaticTest, ClicksOnAStaticReachTheWindowBelowIt) {
  HWND label = make("Static", "&Name:", SS_LEFT, 10, 10, 100, 20, 70);
  EXPECT_EQ(SendMessage(label, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  POINT p{20, 15};
  ClientToScreen(parent(), &p);
  EXPECT_EQ(WindowFromPoint(p), parent());
}

TEST_F(StaticTest, IconControlsKeepTheIconTheyAreGiven) {
  HWND icon = make("Static", "", SS_ICON, 10, 10, 32, 32, 71);
  HICON question = LoadIcon(0, IDI_QUESTION);
  ASSERT_NE(question, 0);
  EXPECT_EQ(SendMessage(icon, STM_SETICON, question, 0), 0);
  EXPECT_EQ(static_cast<HICON>(SendMessage(icon, STM_GETICON, 0, 0)), question);
}

TEST_F(StaticTest, StylesLookRight) {
  make("Static", "Left text that wraps onto a second line", SS_LEFT, 10, 10, 140, 40, 1);
  make("Static", "Centred", SS_CENTER, 160, 10, 100, 20, 2);
  make("Static", "Right", SS_RIGHT, 270, 10, 100, 20, 3);
  make("Static", "A&&B &mnemonic", SS_LEFT, 10, 60, 160, 20, 4);
  make("Static", "A&&B &noprefix", SS_LEFT | SS_NOPREFIX, 180, 60, 160, 20, 5);
  make("Static", "", SS_BLACKRECT, 10, 90, 40, 30, 6);
  make("Static", "", SS_GRAYRECT, 60, 90, 40, 30, 7);
  make("Static", "", SS_BLACKFRAME, 110, 90, 40, 30, 8);
  make("Static", "", SS_GRAYFRAME, 160, 90, 40, 30, 9);
  HWND icon = make("Static", "", SS_ICON, 220, 90, 32, 32, 10);
  SendMessage(icon, STM_SETICON, LoadIcon(0, IDI_EXCLAMATION), 0);
  make("Static", "Grey", SS_LEFT | WS_DISABLED, 270, 90, 100, 20, 11);
  shot("statics");
}

// Scroll bars tell their parent and leave the position to it.
class ScrollBarParent : public ScrollBarTest {
 protected:
  HWND bar = 0;
  RECT client{};
  void SetUp() override {
    ScrollBarTest::SetUp();
    bar = make("ScrollBar", "", SBS_VERT, 10, 10, 17, 200, 80);
    SetScrollRange(bar, SB_CTL, 0, 10, FALSE);
    SetScrollPos(bar, SB_CTL, 5, TRUE);
    GetClientRect(bar, &client);
    notes().clear();
  }
  std::vector<WORD> codes() const {
    std::vector<WORD> out;
    for (const Notification& n : const_cast<ScrollBarParent*>(this)->notes())
      if (n.message == WM_VSCROLL) out.push_back(n.wparam);
    return out;
  }
};

TEST_F(ScrollBarParent, PressesOnEachPartSendTheirCodeThenEndScroll) {
  struct Case {
    int y;
    WORD code;
  };
  const Case cases[] = {
      /* 0 */ {5, SB_LINEUP},      // the up arrow
      /* 1 */ {195, SB_LINEDOWN},  // the down arrow
      /* 2 */ {25, SB_PAGEUP},     // above the thumb
      /* 3 */ {180, SB_PAGEDOWN},  // below it
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    notes().clear();
    click(bar, 8, cases[i].y);
    EXPECT_EQ(codes(), (std::vector<WORD>{cases[i].code, SB_ENDSCROLL}));
    EXPECT_EQ(notes().front().high, bar) << "the control in the high word";
  }
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5) << "the parent moves the position, not the bar";
}

TEST_F(ScrollBarParent, AHeldArrowRepeatsOnTheClock) {
  press(bar, 8, 5);
  PnvClockAdvance(399);  // the first repeat comes after 400 ms
  pump();
  EXPECT_EQ(codes().size(), 1u);
  PnvClockAdvance(1);
  pump();
  EXPECT_EQ(codes().size(), 2u);
  for (int i = 0; i < 3; ++i) {  // then every 100 ms
    PnvClockAdvance(100);
    pump();
  }
  EXPECT_EQ(codes().size(), 5u);
  release(bar, 8, 5);
  EXPECT_EQ(codes().back(), SB_ENDSCROLL);
}

TEST_F(ScrollBarParent, DraggingTheThumbTracksThenLandsWithItsPosition) {
  // The thumb of position 5 of 0..10 sits half way down the track.
  const int thumb_y = 17 + (200 - 2 * 17 - 17) / 2 + 8;
  press(bar, 8, thumb_y);
  move_to(bar, 8, 200 - 17 - 2);  // to the bottom of the track
  release(bar, 8, 200 - 17 - 2);
  ASSERT_GE(notes().size(), 3u);
  EXPECT_EQ(notes()[notes().size() - 3].wparam, SB_THUMBTRACK);
  const Notification& landed = notes()[notes().size() - 2];
  EXPECT_EQ(landed.wparam, SB_THUMBPOSITION);
  EXPECT_EQ(landed.low, 10);
  EXPECT_EQ(notes().back().wparam, SB_ENDSCROLL);
}

TEST_F(ScrollBarTest, WindowScrollBarsComeAndGoWithTheirRange) {
  HWND w = make("ListBox", "", WS_BORDER, 10, 10, 120, 100, 81);
  RECT before;
  GetClientRect(w, &before);
  SetScrollRange(w, SB_VERT, 0, 20, TRUE);
  RECT with_bar;
  GetClientRect(w, &with_bar);
  EXPECT_EQ(with_bar.right, before.right - GetSystemMetrics(SM_CXVSCROLL));
  SetScrollPos(w, SB_VERT, 30, TRUE);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 20) << "kept inside the range";
  SetScrollRange(w, SB_VERT, 0, 0, TRUE);
  RECT after;
  GetClientRect(w, &after);
  EXPECT_EQ(after.right, before.right);
}

TEST_F(ScrollBarTest, BarsLookRight) {
  HWND top = make("ScrollBar", "", SBS_VERT, 10, 10, 17, 150, 1);
  HWND bottom = make("ScrollBar", "", SBS_VERT, 40, 10, 17, 150, 2);
  HWND horizontal = make("ScrollBar", "", SBS_HORZ, 70, 10, 200, 17, 3);
  make("ScrollBar", "", SBS_HORZ | WS_DISABLED, 70, 40, 200, 17, 4);
  for (HWND b : {top, bottom, horizontal}) SetScrollRange(b, SB_CTL, 0, 100, FALSE);
  SetScrollPos(bottom, SB_CTL, 100, TRUE);
  SetScrollPos(horizontal, SB_CTL, 30, TRUE);
  shot("scroll_bars");
}

}  // namespace
}  // namespace pnv::test
