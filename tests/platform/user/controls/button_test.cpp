#include <gtest/gtest.h>

#include "control_fixture.h"

namespace pnv::test {
namespace {

using ButtonTest = ControlTest;

TEST_F(ButtonTest, ClickingEachKindNotifiesAndTogglesTheAutomaticOnes) {
  struct Case {
    DWORD style;
    UINT check_after_one_click;
    UINT check_after_two_clicks;
  };
  const Case cases[] = {
      /* 0 */ {BS_PUSHBUTTON, 0, 0},
      /* 1 */ {BS_CHECKBOX, 0, 0},
      /* 2 */ {BS_AUTOCHECKBOX, 1, 0},
      /* 3 */ {BS_3STATE, 0, 0},
      /* 4 */ {BS_AUTO3STATE, 1, 2},
      /* 5 */ {BS_RADIOBUTTON, 0, 0},
      /* 6 */ {BS_AUTORADIOBUTTON, 1, 1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    HWND b = make("Button", "&Press", cases[i].style, 10, 10, 100, 24, 100 + static_cast<int>(i));
    notes().clear();
    click(b, 50, 12);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), static_cast<LRESULT>(cases[i].check_after_one_click));
    click(b, 50, 12);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), static_cast<LRESULT>(cases[i].check_after_two_clicks));
    const Notification clicked{WM_COMMAND, static_cast<WPARAM>(100 + i), b, BN_CLICKED};
    EXPECT_EQ(notes(), (std::vector<Notification>{clicked, clicked}));
    DestroyWindow(b);
  }
}

TEST_F(ButtonTest, ReleaseOutsideNeitherClicksNorToggles) {
  HWND b = make("Button", "Check", BS_AUTOCHECKBOX, 10, 10, 100, 24, 7);
  press(b, 20, 12);
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  move_to(b, 300, 200);
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  release(b, 300, 200);
  EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), 0);
  EXPECT_TRUE(notes().empty());
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ButtonTest, SpaceBarPressesAndReleaseClicks) {
  HWND b = make("Button", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 1);
  SetFocus(b);
  PnvInputKey(VK_SPACE, TRUE);
  pump();
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & (BST_PUSHED | BST_FOCUS), BST_PUSHED | BST_FOCUS);
  EXPECT_TRUE(notes().empty());
  PnvInputKey(VK_SPACE, FALSE);
  pump();
  EXPECT_EQ(notes(), (std::vector<Notification>{{WM_COMMAND, 1, b, BN_CLICKED}}));
}

TEST_F(ButtonTest, AutomaticRadioButtonChecksAloneInItsGroup) {
  HWND a = make("Button", "A", BS_AUTORADIOBUTTON | WS_GROUP, 10, 10, 80, 20, 11);
  HWND b = make("Button", "B", BS_AUTORADIOBUTTON, 10, 30, 80, 20, 12);
  HWND c = make("Button", "C", BS_AUTORADIOBUTTON, 10, 50, 80, 20, 13);
  HWND other = make("Button", "D", BS_AUTORADIOBUTTON | WS_GROUP, 10, 70, 80, 20, 14);
  SendMessage(a, BM_SETCHECK, 1, 0);
  SendMessage(other, BM_SETCHECK, 1, 0);
  click(c, 5, 10);
  EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(SendMessage(c, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), 1) << "another group is left alone";
}

TEST_F(ButtonTest, OwnerDrawnButtonAsksItsParentAndPassesDoubleClicks) {
  HWND b = make("Button", "", BS_OWNERDRAW, 10, 10, 60, 30, 5);
  click(b, 10, 10);
  press(b, 10, 10);
  release(b, 10, 10);
  press(b, 10, 10);  // within the double-click time: a double click
  release(b, 10, 10);
  ASSERT_GE(notes().size(), 2u);
  EXPECT_EQ(notes().back(), (Notification{WM_COMMAND, 5, b, BN_DOUBLECLICKED}));
}

TEST_F(ButtonTest, EveryKindInEachStateLooksRight) {
  make("Button", "&Default", BS_DEFPUSHBUTTON, 10, 10, 90, 26, 1);
  HWND pushed = make("Button", "Pushed", BS_PUSHBUTTON, 110, 10, 90, 26, 2);
  HWND grey = make("Button", "Grey", BS_PUSHBUTTON | WS_DISABLED, 210, 10, 90, 26, 3);
  HWND checked = make("Button", "Checked", BS_CHECKBOX, 10, 50, 120, 20, 4);
  HWND third = make("Button", "Indeterminate", BS_3STATE, 140, 50, 130, 20, 5);
  HWND focused = make("Button", "Focused", BS_AUTOCHECKBOX, 280, 50, 120, 20, 6);
  HWND radio_on = make("Button", "Radio on", BS_RADIOBUTTON, 10, 80, 120, 20, 7);
  make("Button", "Radio off", BS_RADIOBUTTON, 140, 80, 120, 20, 8);
  make("Button", "Group", BS_GROUPBOX, 10, 110, 390, 80, 9);
  make("Button", "Inside", BS_PUSHBUTTON, 30, 140, 80, 26, 10);
  SendMessage(pushed, BM_SETSTATE, 1, 0);
  SendMessage(checked, BM_SETCHECK, 1, 0);
  SendMessage(third, BM_SETCHECK, 2, 0);
  SendMessage(radio_on, BM_SETCHECK, 1, 0);
  SetFocus(focused);
  (void)grey;
  shot("buttons");
}

}  // namespace
}  // namespace pnv::test
