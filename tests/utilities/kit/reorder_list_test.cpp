// Reordering list items by dragging them, as a person does: press on an
// item, move, release over the drop place. The drop rule is a table: an
// item dropped on the half of its neighbour that faces it stays put.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "pnvmem40.h"
#include "uidlg.h"

namespace {

constexpr int kRow = 16;  // the item height the fixture's parent measures
constexpr int kListId = 50;
constexpr int kItems = 5;

struct Drop {
  const char* name;
  int source;
  int drop_y;  // in the list's client
  std::vector<int> order;
};

// Items 1..5 at rows 0..4; rows run from 16 i to 16 i + 15, halves at 8.
const Drop kDrops[] = {
    /* 0 */ {"first on upper half of second: stays", 0, 1 * kRow + 4, {1, 2, 3, 4, 5}},
    /* 1 */ {"first on lower half of second: one down", 0, 1 * kRow + 12, {2, 1, 3, 4, 5}},
    /* 2 */ {"first on lower half of last: to the end", 0, 4 * kRow + 12, {2, 3, 4, 5, 1}},
    /* 3 */ {"first on upper half of last: before it", 0, 4 * kRow + 4, {2, 3, 4, 1, 5}},
    /* 4 */ {"last on lower half of fourth: stays", 4, 3 * kRow + 12, {1, 2, 3, 4, 5}},
    /* 5 */ {"last on upper half of fourth: one up", 4, 3 * kRow + 4, {1, 2, 3, 5, 4}},
    /* 6 */ {"last on upper half of first: to the top", 4, 0 * kRow + 4, {5, 1, 2, 3, 4}},
    /* 7 */ {"middle back on itself", 2, 2 * kRow + 8, {1, 2, 3, 4, 5}},
    /* 8 */ {"second on lower half of fourth", 1, 3 * kRow + 12, {1, 3, 4, 2, 5}},
};

bool unchanged(const std::vector<int>& order) { return order == std::vector<int>{1, 2, 3, 4, 5}; }

class ReorderList : public pnv::test::KitTest {
 protected:
  // Press on the source item, move a little within it (the drag starts),
  // move to the drop place and release there.
  void drag(HWND list, int source, int drop_y) {
    press(list, 20, source * kRow + 8);
    move_to(list, 22, source * kRow + 9);
    m_cursor_during = GetCursor();
    move_to(list, 22, drop_y);
    release(list, 22, drop_y);
  }
  std::vector<WORD> kit_codes() {
    std::vector<WORD> codes;
    for (const auto& c : commands())
      if (c.code == UI_LBN_DRAGSTART || c.code == UI_LBN_ITEMMOVED) codes.push_back(c.code);
    return codes;
  }
  virtual HWND make_list() = 0;
  virtual BOOL set_up(HWND list) = 0;
  virtual void finish(HWND list) = 0;
  // Item numbers 1..5 in list order, and the indices selected.
  virtual std::vector<int> order(HWND list) = 0;
  virtual std::vector<int> selected(HWND list) = 0;

  // Every drop of the table on a fresh list: the order it leaves, what the
  // parent hears, the moved item alone selected, the cursor and capture.
  void check_drops() {
    for (const Drop& d : kDrops) {
      HWND list = make_list();
      ASSERT_EQ(set_up(list), TRUE);
      commands().clear();
      const HCURSOR before = GetCursor();
      drag(list, d.source, d.drop_y);
      EXPECT_EQ(order(list), d.order) << d.name;
      const std::vector<WORD> expected = unchanged(d.order) ? std::vector<WORD>{UI_LBN_DRAGSTART}
                                                            : std::vector<WORD>{UI_LBN_DRAGSTART, UI_LBN_ITEMMOVED};
      EXPECT_EQ(kit_codes(), expected) << d.name;
      if (!unchanged(d.order)) {
        const std::vector<int> s = selected(list);
        ASSERT_EQ(s.size(), 1u) << d.name;
        EXPECT_EQ(order(list)[s[0]], d.source + 1) << d.name << ": the moved item is selected";
      }
      EXPECT_NE(m_cursor_during, before) << d.name << ": the drag cursor shows";
      EXPECT_EQ(GetCursor(), before) << d.name << ": and goes again";
      EXPECT_EQ(GetCapture(), 0) << d.name;
      finish(list);
      DestroyWindow(list);
    }
  }
  HCURSOR m_cursor_during = 0;
};

class SingleSelection : public ReorderList {
 protected:
  BOOL set_up(HWND list) override { return UI_USERSORTSINGLESELLBOXINIT(list); }
  void finish(HWND list) override { EXPECT_TRUE(UI_USERSORTSINGLESELLBOXDESTROY(list)); }
  std::vector<int> selected(HWND list) override {
    const int current = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    return current >= 0 ? std::vector<int>{current} : std::vector<int>{};
  }
  HWND make_list() override {
    HWND list = make("ListBox", "", LBS_OWNERDRAWFIXED, 10, 10, 120, kRow * 6, kListId);
    for (int i = 1; i <= kItems; ++i) SendMessage(list, LB_ADDSTRING, 0, i);
    return list;
  }
  std::vector<int> order(HWND list) override {
    std::vector<int> items;
    for (int i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i)
      items.push_back(static_cast<int>(SendMessage(list, LB_GETITEMDATA, i, 0)));
    return items;
  }
};

TEST_F(SingleSelection, DropsFollowTheDropRule) { check_drops(); }

TEST_F(SingleSelection, NotificationsCarryTheListBox) {
  HWND list = make_list();
  ASSERT_EQ(UI_USERSORTSINGLESELLBOXINIT(list), TRUE);
  commands().clear();
  drag(list, 0, 2 * kRow + 12);
  std::vector<pnv::test::Command> kit;
  for (const auto& c : commands())
    if (c.code >= UI_LBN_DRAGSTART) kit.push_back(c);
  const std::vector<pnv::test::Command> expected = {{kListId, list, UI_LBN_DRAGSTART},
                                                    {kListId, list, UI_LBN_ITEMMOVED}};
  EXPECT_EQ(kit, expected);
  UI_USERSORTSINGLESELLBOXDESTROY(list);
}

// A click without a move is no drag.
TEST_F(SingleSelection, AClickIsNoDrag) {
  HWND list = make_list();
  ASSERT_EQ(UI_USERSORTSINGLESELLBOXINIT(list), TRUE);
  commands().clear();
  press(list, 20, 3 * kRow + 8);
  release(list, 20, 3 * kRow + 8);
  EXPECT_TRUE(kit_codes().empty());
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
  UI_USERSORTSINGLESELLBOXDESTROY(list);
}

class MultipleSelection : public ReorderList {
 protected:
  BOOL set_up(HWND list) override { return UI_USERSORTMULTISELLBOXINIT(list); }
  void finish(HWND list) override { EXPECT_TRUE(UI_USERSORTMULTISELLBOXDESTROY(list)); }
  HWND make_list() override {
    HWND list = make("ListBox", "", LBS_EXTENDEDSEL, 10, 10, 120, kRow * 6, kListId);
    static const char* const kNames[] = {"one", "two", "three", "four", "five"};
    for (int i = 0; i < kItems; ++i) {
      SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNames[i]));
      SendMessage(list, LB_SETITEMDATA, i, 100 + i + 1);
    }
    SendMessage(list, LB_SETITEMHEIGHT, 0, kRow);
    return list;
  }
  // Item numbers 1..5 read from the texts, checked against the item data.
  std::vector<int> order(HWND list) override {
    static const std::string kNames[] = {"one", "two", "three", "four", "five"};
    std::vector<int> items;
    for (int i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
      char text[16] = {};
      SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      int number = 0;
      for (int n = 0; n < kItems; ++n)
        if (kNames[n] == text) number = n + 1;
      EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, i, 0), 100 + number) << "data travels with its text";
      items.push_back(number);
    }
    return items;
  }
  std::vector<int> selected(HWND list) override {
    std::vector<int> s;
    for (int i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i)
      if (SendMessage(list, LB_GETSEL, i, 0) > 0) s.push_back(i);
    return s;
  }
};

TEST_F(MultipleSelection, DropsFollowTheDropRule) { check_drops(); }

TEST_F(MultipleSelection, TwoSelectedItemsDoNotDrag) {
  HWND list = make_list();
  ASSERT_EQ(UI_USERSORTMULTISELLBOXINIT(list), TRUE);
  press(list, 20, 0 * kRow + 8);
  release(list, 20, 0 * kRow + 8);
  PnvInputKey(VK_SHIFT, TRUE);
  press(list, 20, 1 * kRow + 8);
  ASSERT_EQ(selected(list), (std::vector<int>{0, 1}));
  commands().clear();
  move_to(list, 22, 1 * kRow + 9);
  move_to(list, 22, 4 * kRow + 12);
  release(list, 22, 4 * kRow + 12);
  PnvInputKey(VK_SHIFT, FALSE);
  pump();
  EXPECT_TRUE(kit_codes().empty());
  EXPECT_EQ(order(list), (std::vector<int>{1, 2, 3, 4, 5}));
  UI_USERSORTMULTISELLBOXDESTROY(list);
}

// The text of the dragged item is held in a block of its own while it
// moves; when that block cannot be had the report is shown, the item stays
// where it was, the selection goes to the drop place, and no move is told.
TEST_F(MultipleSelection, FailedTextBlockLeavesTheItem) {
  HWND list = make_list();
  ASSERT_EQ(UI_USERSORTMULTISELLBOXINIT(list), TRUE);
  commands().clear();
  press(list, 20, 8);
  move_to(list, 22, 9);
  move_to(list, 22, 3 * kRow + 12);
  PnvFaultArm(PNV_FAULT_MEM_ALLOC, 1, TRUE);
  release(list, 22, 3 * kRow + 12);
  PnvFaultDisarm();
  EXPECT_EQ(order(list), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(selected(list), (std::vector<int>{3}));
  EXPECT_EQ(kit_codes(), (std::vector<WORD>{UI_LBN_DRAGSTART}));
  EXPECT_EQ(boxes().boxes().size(), 1u) << "the failed allocation is reported";
  UI_USERSORTMULTISELLBOXDESTROY(list);
}

TEST_F(MultipleSelection, PictureAfterAMove) {
  HWND list = make_list();
  ASSERT_EQ(UI_USERSORTMULTISELLBOXINIT(list), TRUE);
  drag(list, 0, 2 * kRow + 12);
  ASSERT_EQ(order(list), (std::vector<int>{2, 3, 1, 4, 5}));
  EXPECT_EQ(shot("reorder_multi_after_move").size(), 64u);
  UI_USERSORTMULTISELLBOXDESTROY(list);
}

TEST(ReorderInit, RefusesWhatIsNoWindow) {
  EXPECT_EQ(UI_USERSORTSINGLESELLBOXINIT(0), FALSE);
  EXPECT_EQ(UI_USERSORTMULTISELLBOXINIT(0), FALSE);
}

}  // namespace
