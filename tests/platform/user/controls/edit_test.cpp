#include <gtest/gtest.h>

#include "control_fixture.h"

namespace pnv::test {
namespace {

using EditTest = ControlTest;

std::string text_of(HWND w) {
  char buffer[512] = {};
  GetWindowText(w, buffer, sizeof buffer);
  return buffer;
}

DWORD selection(HWND edit) { return static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0)); }

TEST_F(EditTest, TypingNotifiesUpdateThenChangeForEachCharacter) {
  HWND edit = make("Edit", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 150, 22, 40);
  SetFocus(edit);
  notes().clear();
  PnvInputText("ab");
  pump();
  EXPECT_EQ(text_of(edit), "ab");
  const std::vector<Notification> expected = {
      {WM_COMMAND, 40, edit, EN_UPDATE},
      {WM_COMMAND, 40, edit, EN_CHANGE},
      {WM_COMMAND, 40, edit, EN_UPDATE},
      {WM_COMMAND, 40, edit, EN_CHANGE},
  };
  EXPECT_EQ(notes(), expected);
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 1);
}

TEST_F(EditTest, KeyboardEditsAndSelects) {
  HWND edit = make("Edit", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 150, 22, 41);
  SetFocus(edit);
  PnvInputText("hello world");
  pump();
  key(VK_HOME);
  PnvInputKey(VK_SHIFT, TRUE);
  for (int i = 0; i < 5; ++i) key(VK_RIGHT);
  PnvInputKey(VK_SHIFT, FALSE);
  pump();
  EXPECT_EQ(selection(edit), static_cast<DWORD>(MAKELONG(0, 5)));
  PnvInputText("HI");
  pump();
  EXPECT_EQ(text_of(edit), "HI world");
  key(VK_END);
  key(VK_BACK);
  key(VK_LEFT);
  key(VK_DELETE);
  EXPECT_EQ(text_of(edit), "HI wor");
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, -1));
  EXPECT_EQ(selection(edit), static_cast<DWORD>(MAKELONG(0, 6)));
}

TEST_F(EditTest, LimitStopsTypingAndReportsMaxText) {
  HWND edit = make("Edit", "", ES_AUTOHSCROLL, 10, 10, 150, 22, 42);
  SendMessage(edit, EM_LIMITTEXT, 3, 0);
  SetFocus(edit);
  notes().clear();
  PnvInputText("abcd");
  pump();
  EXPECT_EQ(text_of(edit), "abc");
  ASSERT_FALSE(notes().empty());
  EXPECT_EQ(notes().back(), (Notification{WM_COMMAND, 42, edit, EN_MAXTEXT}));
}

TEST_F(EditTest, CutCopyPasteAndReplaceSelection) {
  HWND a = make("Edit", "alpha", ES_AUTOHSCROLL, 10, 10, 150, 22, 43);
  HWND b = make("Edit", "", ES_AUTOHSCROLL, 10, 40, 150, 22, 44);
  SendMessage(a, EM_SETSEL, 0, MAKELPARAM(1, 4));
  SendMessage(a, WM_CUT, 0, 0);
  EXPECT_EQ(text_of(a), "aa");
  SendMessage(b, WM_PASTE, 0, 0);
  SendMessage(b, WM_PASTE, 0, 0);
  EXPECT_EQ(text_of(b), "lphlph");
  SendMessage(b, EM_SETSEL, 0, MAKELPARAM(0, 3));
  SendMessage(b, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("X"));
  EXPECT_EQ(text_of(b), "Xlph");
  EXPECT_EQ(SendMessage(b, EM_CANUNDO, 0, 0), 1);
  SendMessage(b, EM_UNDO, 0, 0);
  EXPECT_EQ(text_of(b), "lphlph");
}

TEST_F(EditTest, MouseDragSelectsAndDoubleClickTakesAWord) {
  HWND edit = make("Edit", "one two three", ES_AUTOHSCROLL, 10, 10, 200, 22, 45);
  press(edit, 1, 10);
  move_to(edit, 199, 10);
  release(edit, 199, 10);
  EXPECT_EQ(selection(edit), static_cast<DWORD>(MAKELONG(0, 13)));
  PnvClockAdvance(1000);
  // The middle of "two".
  HDC dc = GetDC(edit);
  const int one_ = LOWORD(GetTextExtent(dc, "one t", 5));
  ReleaseDC(edit, dc);
  press(edit, one_ + 1, 10);
  release(edit, one_ + 1, 10);
  press(edit, one_ + 1, 10);
  release(edit, one_ + 1, 10);
  EXPECT_EQ(selection(edit), static_cast<DWORD>(MAKELONG(4, 7)));
}

TEST_F(EditTest, MultiLineFieldsBreakLinesAndTakeEnter) {
  HWND edit = make("Edit", "", ES_MULTILINE | WS_BORDER, 10, 10, 200, 80, 46);
  SetFocus(edit);
  PnvInputText("first");
  key(VK_RETURN);
  PnvInputText("second");
  pump();
  EXPECT_EQ(text_of(edit), "first\r\nsecond");
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1, 0), 7);
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 7, 0), 6);
  key(VK_UP);
  EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 0);
}

TEST_F(EditTest, FieldsLookRight) {
  HWND focused = make("Edit", "Selected text", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 160, 22, 1);
  make("Edit", "Not focused", WS_BORDER | ES_AUTOHSCROLL, 10, 40, 160, 22, 2);
  make("Edit", "Grey", WS_BORDER | WS_DISABLED, 10, 70, 160, 22, 3);
  make("Edit", "secret", WS_BORDER | ES_PASSWORD, 10, 100, 160, 22, 4);
  make("Edit", "A longer text that wraps over several lines of the field.", WS_BORDER | ES_MULTILINE, 190, 10, 200, 82,
       5);
  SetFocus(focused);
  SendMessage(focused, EM_SETSEL, 0, MAKELPARAM(0, 8));
  shot("edit_fields");
}

}  // namespace
}  // namespace pnv::test
