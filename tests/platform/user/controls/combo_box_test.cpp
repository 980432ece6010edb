#include <gtest/gtest.h>

#include "control_fixture.h"

namespace pnv::test {
namespace {

using ComboBoxTest = ControlTest;

HWND fill(HWND combo) {
  for (const char* s : {"Inches", "Millimeters", "Picas", "Points", "Centimeters"})
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  return combo;
}

std::string text_of(HWND w) {
  char buffer[256] = {};
  GetWindowText(w, buffer, sizeof buffer);
  return buffer;
}

TEST_F(ComboBoxTest, DroppingDownPassingItemsAndReleasingNotifiesInOrder) {
  HWND combo = fill(make("ComboBox", "", CBS_DROPDOWN, 10, 10, 160, 120, 50));
  RECT r;
  GetClientRect(combo, &r);
  const int button_x = r.right - 5;
  notes().clear();
  press(combo, button_x, r.bottom / 2);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
  // Drag down over the first two items of the list, then let go on the second.
  const int h = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
  move_to(combo, 20, r.bottom + 2 + h / 2);
  move_to(combo, 20, r.bottom + 2 + h + h / 2);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
  release(combo, 20, r.bottom + 2 + h + h / 2);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(text_of(combo), "Millimeters");
  std::vector<WORD> codes;
  for (const Notification& n : notes())
    if (n.message == WM_COMMAND && n.wparam == 50) codes.push_back(n.high);
  // The edit field takes the focus (CBN_SETFOCUS), the list drops down, the
  // selection follows the pointer, and the list closes up.
  const std::vector<WORD> expected = {CBN_SETFOCUS,   CBN_DROPDOWN,   CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_SELCHANGE,
                                      CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_SELCHANGE,  CBN_CLOSEUP};
  EXPECT_EQ(codes, expected);
}

TEST_F(ComboBoxTest, ArrowKeysChangeTheSelectionWithTheListClosed) {
  HWND combo = fill(make("ComboBox", "", CBS_DROPDOWNLIST, 10, 10, 160, 120, 51));
  SetFocus(combo);
  notes().clear();
  key(VK_DOWN);
  key(VK_DOWN);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
  const Notification sel{WM_COMMAND, 51, combo, CBN_SELCHANGE};
  EXPECT_EQ(notes(), (std::vector<Notification>{sel, sel}));
  char text[32] = {};
  SendMessage(combo, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "Millimeters");
  EXPECT_EQ(GetWindowTextLength(combo), 11) << "the length of the text WM_GETTEXT gives";
  key(VK_F4);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
  key(VK_ESCAPE);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
}

TEST_F(ComboBoxTest, TheEditFieldsColourRequestGoesThroughTheComboBox) {
  HWND combo = fill(make("ComboBox", "", CBS_DROPDOWN, 10, 10, 160, 120, 52));
  static int s_requests = 0;
  static WNDPROC s_old = nullptr;
  struct Spy {
    static LRESULT CALLBACK proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
      if (m == WM_CTLCOLOR && HIWORD(lp) == CTLCOLOR_EDIT) ++s_requests;
      return CallWindowProc(s_old, w, m, wp, lp);
    }
  };
  WNDCLASS wc{};
  ASSERT_TRUE(GetClassInfo(0, "ComboBox", &wc));
  s_old = wc.lpfnWndProc;
  SetWindowLong(combo, GWL_WNDPROC, PnvProcToken(reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(Spy::proc))));
  s_requests = 0;
  HWND edit = GetWindow(combo, GW_CHILD);
  ASSERT_NE(edit, 0);
  InvalidateRect(edit, nullptr, TRUE);
  UpdateWindow(edit);
  EXPECT_GE(s_requests, 1);
  SetWindowLong(combo, GWL_WNDPROC, static_cast<LONG>(reinterpret_cast<intptr_t>(s_old)));
}

TEST_F(ComboBoxTest, TypingInTheEditFieldNotifiesEditUpdateThenChange) {
  HWND combo = fill(make("ComboBox", "", CBS_DROPDOWN, 10, 10, 160, 120, 53));
  SetFocus(GetWindow(combo, GW_CHILD));
  notes().clear();
  PnvInputText("x");
  pump();
  const std::vector<Notification> expected = {{WM_COMMAND, 53, combo, CBN_EDITUPDATE},
                                              {WM_COMMAND, 53, combo, CBN_EDITCHANGE}};
  EXPECT_EQ(notes(), expected);
  EXPECT_EQ(text_of(combo), "x");
}

TEST_F(ComboBoxTest, CombosLookRight) {
  HWND closed = fill(make("ComboBox", "", CBS_DROPDOWNLIST, 10, 10, 150, 120, 1));
  HWND simple = fill(make("ComboBox", "", CBS_SIMPLE, 10, 50, 150, 110, 2));
  HWND open = fill(make("ComboBox", "", CBS_DROPDOWN, 200, 10, 150, 110, 3));
  SendMessage(closed, CB_SETCURSEL, 3, 0);
  SendMessage(simple, CB_SETCURSEL, 1, 0);
  SendMessage(open, CB_SETCURSEL, 2, 0);
  SendMessage(open, CB_SHOWDROPDOWN, TRUE, 0);
  pump();
  shot("combo_boxes");
  SendMessage(open, CB_SHOWDROPDOWN, FALSE, 0);
}

}  // namespace
}  // namespace pnv::test
