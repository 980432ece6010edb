#include <gtest/gtest.h>

#include <cstring>

#include "control_fixture.h"

namespace pnv::test {
namespace {

using ListBoxTest = ControlTest;

void add(HWND list, std::initializer_list<const char*> items) {
  for (const char* s : items) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
}

std::string text_of(HWND list, int index) {
  char buffer[256] = {};
  const LRESULT n = SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
  return n < 0 ? std::string("<err>") : std::string(buffer, static_cast<size_t>(n));
}

TEST_F(ListBoxTest, SortedListsInsertInCaseBlindOrderAndFindByPrefix) {
  HWND list = make("ListBox", "", LBS_SORT | LBS_NOTIFY | WS_BORDER, 10, 10, 150, 100, 20);
  add(list, {"pear", "Apple", "banana", "apricot"});
  ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(text_of(list, 0), "Apple");
  EXPECT_EQ(text_of(list, 1), "apricot");
  EXPECT_EQ(text_of(list, 2), "banana");
  EXPECT_EQ(text_of(list, 3), "pear");
  struct Case {
    UINT message;
    int start;
    const char* text;
    LRESULT found;
  };
  const Case cases[] = {
      /* 0 */ {LB_FINDSTRING, -1, "AP", 0},
      /* 1 */ {LB_FINDSTRING, 0, "ap", 1},  // after the start
      /* 2 */ {LB_FINDSTRING, 1, "ap", 0},  // wraps round
      /* 3 */ {LB_FINDSTRING, -1, "kiwi", LB_ERR},
      /* 4 */ {LB_FINDSTRINGEXACT, -1, "APPLE", 0},
      /* 5 */ {LB_FINDSTRINGEXACT, -1, "app", LB_ERR},
      /* 6 */ {LB_FINDSTRING, -1, "", 0},  // every text starts with nothing
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SendMessage(list, cases[i].message, static_cast<WPARAM>(cases[i].start),
                          reinterpret_cast<LPARAM>(cases[i].text)),
              cases[i].found);
  }
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 2, 0), 6);
  EXPECT_EQ(SendMessage(list, LB_GETTEXT, 9, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 1, 0), 3);
  EXPECT_EQ(text_of(list, 1), "banana");
}

TEST_F(ListBoxTest, ClickSelectsAndNotifiesThenDoubleClickReportsIt) {
  HWND list = make("ListBox", "", LBS_NOTIFY | WS_BORDER, 10, 10, 150, 100, 21);
  add(list, {"one", "two", "three"});
  const int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
  ASSERT_GT(h, 0);
  notes().clear();
  click(list, 20, h + h / 2);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  press(list, 20, h + h / 2);
  release(list, 20, h + h / 2);
  press(list, 20, h + h / 2);  // the second press of a double click
  release(list, 20, h + h / 2);
  const std::vector<Notification> expected = {
      {WM_COMMAND, 21, list, LBN_SETFOCUS},
      {WM_COMMAND, 21, list, LBN_SELCHANGE},
      {WM_COMMAND, 21, list, LBN_DBLCLK},
  };
  EXPECT_EQ(notes(), expected);
}

TEST_F(ListBoxTest, SelectionFollowsThePointerWhileTheButtonIsHeld) {
  HWND list = make("ListBox", "", LBS_NOTIFY, 10, 10, 150, 120, 22);
  add(list, {"a", "b", "c", "d"});
  const int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
  press(list, 5, 2);
  EXPECT_EQ(GetCapture(), list);
  move_to(list, 5, 2 * h + 2);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  // Synthesized messages reach the list the same way (the kit sends them).
  SendMessage(list, WM_LBUTTONUP, 0, MAKELPARAM(5, 2 * h + 2));
  SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 3 * h + 2));
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
  release(list, 5, 3 * h + 2);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ListBoxTest, MultipleSelectionTogglesAndReportsItsItems) {
  HWND list = make("ListBox", "", LBS_MULTIPLESEL, 10, 10, 150, 120, 23);
  add(list, {"a", "b", "c", "d"});
  const int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
  click(list, 5, 2);
  click(list, 5, 2 * h + 2);
  click(list, 5, 3 * h + 2);
  click(list, 5, 3 * h + 2);  // off again
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 2);
  INT16 items[4] = {};
  EXPECT_EQ(SendMessage(list, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(items)), 2);
  EXPECT_EQ(items[0], 0);
  EXPECT_EQ(items[1], 2);
  EXPECT_EQ(SendMessage(list, LB_GETCARETINDEX, 0, 0), 3);
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 1, 0), LB_ERR) << "single-selection message";
}

int g_owner_drawn = 0;

TEST_F(ListBoxTest, OwnerDrawnItemsWithoutStringsAreTheirData) {
  struct Owner {
    static LRESULT CALLBACK proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
      if (m == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = 18;
        return TRUE;
      }
      if (m == WM_DRAWITEM) {
        const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        HBRUSH b = CreateSolidBrush(static_cast<COLORREF>(d->itemData));
        FillRect(d->hDC, &d->rcItem, b);
        DeleteObject(b);
        if (d->itemState & ODS_SELECTED) InvertRect(d->hDC, &d->rcItem);
        ++g_owner_drawn;
        return TRUE;
      }
      return DefWindowProc(w, m, wp, lp);
    }
  };
  WNDCLASS wc{};
  wc.lpfnWndProc = Owner::proc;
  wc.lpszClassName = "OwnerOfList";
  RegisterClass(&wc);
  HWND owner = CreateWindow("OwnerOfList", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent(), 0, 0, nullptr);
  HWND list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, 10, 10, 120, 100, owner,
                           static_cast<HMENU>(30), 0, nullptr);
  SendMessage(list, LB_ADDSTRING, 0, RGB(255, 0, 0));
  SendMessage(list, LB_ADDSTRING, 0, RGB(0, 128, 0));
  EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 18);
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), RGB(0, 128, 0)), 1);
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 0, 0), static_cast<LRESULT>(RGB(255, 0, 0)));
  g_owner_drawn = 0;
  UpdateWindow(list);
  EXPECT_GE(g_owner_drawn, 2);
  UnregisterClass("OwnerOfList", 0);
}

TEST_F(ListBoxTest, FullListAnswersErrSpace) {
  HWND list = make("ListBox", "", 0, 10, 10, 100, 50, 24);
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  LRESULT last = 0;
  for (int i = 0; i < 32767; ++i) last = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
  EXPECT_EQ(last, 32766);
  EXPECT_EQ(SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x")), LB_ERRSPACE);
}

TEST_F(ListBoxTest, ListsLookRight) {
  HWND empty = make("ListBox", "", WS_BORDER, 10, 10, 120, 80, 1);
  HWND full = make("ListBox", "", WS_BORDER | WS_VSCROLL, 140, 10, 140, 80, 2);
  for (const char* s : {"Arial", "Courier", "Helv", "Modern", "Roman", "Script", "Symbol", "System", "Terminal"})
    SendMessage(full, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  SendMessage(full, LB_SETCURSEL, 2, 0);
  SetFocus(empty);
  shot("list_boxes");
}

}  // namespace
}  // namespace pnv::test
