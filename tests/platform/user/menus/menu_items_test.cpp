// Building menus and reading their items back: the Windows 3.1 layouts of
// GetMenuState and GetMenuItemID, the previous states CheckMenuItem and
// EnableMenuItem answer, string buffers at their boundaries, what Delete,
// Remove and Modify do to pop-ups, and handles that are no menus.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "leak_check.h"
#include "testsupport_menus.h"
#include "win16.h"

namespace {

constexpr UINT kNone = 0xFFFF;

// The 32-bit item data of an owner-drawn item, or a bitmap, passed as the
// item's "text".
LPCSTR as_item(DWORD value) { return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(value)); }

class MenuItems : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    m_menus_before = PnvMenuCount();
    m_bitmap = CreateBitmap(16, 12, 1, 1, nullptr);
    m_menu = CreateMenu();
    m_sub = CreatePopupMenu();
    ASSERT_NE(m_menu, 0);
    ASSERT_NE(m_sub, 0);
    AppendMenu(m_sub, MF_STRING, 31, "&In");
    AppendMenu(m_sub, MF_STRING, 32, "&Out");
    AppendMenu(m_sub, MF_STRING | MF_CHECKED, 33, "&Fit");
    ASSERT_TRUE(AppendMenu(m_menu, MF_STRING, 10, "&Open"));
    ASSERT_TRUE(AppendMenu(m_menu, MF_STRING | MF_GRAYED | MF_CHECKED, 11, "Grey"));
    ASSERT_TRUE(AppendMenu(m_menu, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(m_menu, MF_POPUP | MF_GRAYED, m_sub, "&Zoom"));
    ASSERT_TRUE(AppendMenu(m_menu, MF_BITMAP, 12, as_item(m_bitmap)));
    ASSERT_TRUE(AppendMenu(m_menu, MF_OWNERDRAW | MF_DISABLED, 13, as_item(0x12345678)));
    ASSERT_TRUE(AppendMenu(m_menu, MF_STRING | MF_MENUBREAK, 14, "Col"));
  }
  void TearDown() override {
    DestroyMenu(m_menu);
    DeleteObject(m_bitmap);
    EXPECT_EQ(PnvMenuCount(), m_menus_before) << "the test left menus behind";
    LeakCheckedTest::TearDown();
  }
  DWORD m_menus_before = 0;
  HMENU m_menu = 0, m_sub = 0;
  HBITMAP m_bitmap = 0;
};

TEST_F(MenuItems, StateAndIdOfEveryKindOfItemByPosition) {
  struct Case {
    UINT state, id;
  };
  const Case cases[] = {
      /* 0 */ {MF_STRING, 10},
      /* 1 */ {MF_GRAYED | MF_CHECKED, 11},
      /* 2 */ {MF_SEPARATOR, 0},
      /* 3 */ {(3u << 8) | MF_POPUP | MF_GRAYED, kNone},  // a pop-up: its item count in the high byte
      /* 4 */ {MF_BITMAP, 12},
      /* 5 */ {MF_OWNERDRAW | MF_DISABLED, 13},
      /* 6 */ {MF_MENUBREAK, 14},
      /* 7 */ {kNone, kNone},  // past the last item
  };
  EXPECT_EQ(GetMenuItemCount(m_menu), 7);
  for (UINT i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(GetMenuState(m_menu, i, MF_BYPOSITION), cases[i].state) << "case " << i;
    EXPECT_EQ(GetMenuItemID(m_menu, static_cast<int>(i)), cases[i].id) << "case " << i;
  }
  EXPECT_EQ(GetMenuItemID(m_menu, -1), kNone);
  EXPECT_EQ(GetSubMenu(m_menu, 3), m_sub);
  EXPECT_EQ(GetSubMenu(m_menu, 0), 0);
  // By command the pop-ups are searched too.
  EXPECT_EQ(GetMenuState(m_menu, 33, MF_BYCOMMAND), UINT{MF_CHECKED});
  EXPECT_EQ(GetMenuState(m_menu, 999, MF_BYCOMMAND), kNone);
  // An empty pop-up counts 0.
  const HMENU empty = CreatePopupMenu();
  AppendMenu(m_menu, MF_POPUP, empty, "Empty");
  EXPECT_EQ(GetMenuState(m_menu, 7, MF_BYPOSITION), UINT{MF_POPUP});
}

TEST_F(MenuItems, CheckAndEnableAnswerThePreviousStateOrMinusOne) {
  struct Case {
    bool check;  // else enable
    UINT id, flags;
    BOOL previous;
    UINT state_after;  // of the item, by command or position as the case says
  };
  const Case cases[] = {
      /* 0 */ {true, 10, MF_CHECKED, MF_UNCHECKED, MF_CHECKED},
      /* 1 */ {true, 10, MF_CHECKED, MF_CHECKED, MF_CHECKED},
      /* 2 */ {true, 1, MF_BYPOSITION | MF_UNCHECKED, MF_CHECKED, MF_GRAYED},
      /* 3 */ {true, 32, MF_CHECKED, MF_UNCHECKED, MF_CHECKED},  // inside the pop-up
      /* 4 */ {true, 99, MF_CHECKED, -1, kNone},
      /* 5 */ {false, 11, MF_ENABLED, MF_GRAYED, MF_UNCHECKED},
      /* 6 */ {false, 13, MF_GRAYED, MF_DISABLED, MF_OWNERDRAW | MF_GRAYED},
      /* 7 */ {false, 3, MF_BYPOSITION | MF_ENABLED, MF_GRAYED, (3u << 8) | MF_POPUP},
      /* 8 */ {false, 7, MF_BYPOSITION | MF_GRAYED, -1, kNone},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const BOOL previous = c.check ? CheckMenuItem(m_menu, c.id, c.flags) : EnableMenuItem(m_menu, c.id, c.flags);
    EXPECT_EQ(previous, c.previous) << "case " << i;
    EXPECT_EQ(GetMenuState(m_menu, c.id, c.flags & MF_BYPOSITION), c.state_after) << "case " << i;
  }
}

TEST_F(MenuItems, GetMenuStringCopiesWhatFitsAndCountsIt) {
  struct Case {
    UINT id, flags;
    int size, result;
    const char* text;
  };
  const Case cases[] = {
      /* 0 */ {10, MF_BYCOMMAND, 5, 4, "&Ope"},   // one byte short
      /* 1 */ {10, MF_BYCOMMAND, 6, 5, "&Open"},  // exactly long enough
      /* 2 */ {10, MF_BYCOMMAND, 7, 5, "&Open"},
      /* 3 */ {3, MF_BYPOSITION, 16, 5, "&Zoom"},
      /* 4 */ {31, MF_BYCOMMAND, 16, 3, "&In"},
      /* 5 */ {13, MF_BYCOMMAND, 16, 0, ""},   // owner-drawn: no text
      /* 6 */ {4, MF_BYPOSITION, 16, 0, ""},   // a bitmap
      /* 7 */ {99, MF_BYCOMMAND, 16, 0, "?"},  // no item: the buffer is left
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[32] = "?";
    EXPECT_EQ(GetMenuString(m_menu, cases[i].id, buffer, cases[i].size, cases[i].flags), cases[i].result)
        << "case " << i;
    EXPECT_STREQ(buffer, cases[i].text) << "case " << i;
  }
}

TEST_F(MenuItems, InsertGoesBeforeTheItemOrAtTheEnd) {
  ASSERT_TRUE(InsertMenu(m_menu, 0, MF_BYPOSITION, 40, "First"));
  ASSERT_TRUE(InsertMenu(m_menu, 0xFFFF, MF_BYPOSITION, 41, "Last"));
  ASSERT_TRUE(InsertMenu(m_menu, 32, MF_BYCOMMAND, 42, "Before Out"));  // goes into the pop-up
  EXPECT_FALSE(InsertMenu(m_menu, 99, MF_BYCOMMAND, 43, "Nowhere"));
  EXPECT_EQ(GetMenuItemID(m_menu, 0), 40u);
  EXPECT_EQ(GetMenuItemID(m_menu, GetMenuItemCount(m_menu) - 1), 41u);
  EXPECT_EQ(GetMenuItemID(m_sub, 1), 42u);
  EXPECT_EQ(GetMenuItemID(m_sub, 2), 32u);
}

TEST_F(MenuItems, DeleteDestroysAPopUpAndRemoveKeepsIt) {
  const HMENU second = CreatePopupMenu();
  AppendMenu(second, MF_STRING, 51, "x");
  AppendMenu(m_menu, MF_POPUP, second, "Second");
  ASSERT_TRUE(RemoveMenu(m_menu, 7, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemCount(second), 1);  // still a menu, now the caller's
  ASSERT_TRUE(DeleteMenu(m_menu, 3, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemCount(m_sub), -1);  // gone with its item
  EXPECT_EQ(GetMenuState(m_menu, 31, MF_BYCOMMAND), kNone);
  EXPECT_FALSE(DeleteMenu(m_menu, 99, MF_BYCOMMAND));
  ASSERT_TRUE(DeleteMenu(m_menu, 10, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemID(m_menu, 0), 11u);
  EXPECT_TRUE(DestroyMenu(second));
}

TEST_F(MenuItems, AFailedAllocationChangesNothing) {
  // Each allocation of an insertion fails in turn: the call answers FALSE
  // and the menu is as it was; once nothing fails, the item is there.
  const int count = GetMenuItemCount(m_menu);
  for (DWORD nth = 1;; ++nth) {
    PnvFaultArm(PNV_FAULT_CXX_NEW, nth, TRUE);
    const BOOL inserted = InsertMenu(m_menu, 33, MF_BYCOMMAND, 70, "A rather long item text that must be stored");
    const bool failed_alloc = PnvFaultCount(PNV_FAULT_CXX_NEW) >= nth;
    PnvFaultDisarm();
    if (!failed_alloc) {
      EXPECT_TRUE(inserted);
      break;
    }
    EXPECT_FALSE(inserted) << "allocation " << nth;
    EXPECT_EQ(GetMenuItemCount(m_sub), 3) << "allocation " << nth;
    ASSERT_LT(nth, 50u);
  }
  EXPECT_EQ(GetMenuItemID(m_sub, 2), 70u);
  EXPECT_EQ(GetMenuItemCount(m_menu), count);
}

TEST_F(MenuItems, ModifyReplacesTheItemAndDropsAPopUpItNoLongerLeadsTo) {
  // Into an owner-drawn item of the kit's kind: data = (menu, position).
  const auto data = static_cast<DWORD>(MAKELONG(m_menu, 0));
  ASSERT_TRUE(ModifyMenu(m_menu, 0, MF_BYPOSITION | MF_OWNERDRAW, 10, as_item(data)));
  EXPECT_EQ(GetMenuState(m_menu, 0, MF_BYPOSITION), UINT{MF_OWNERDRAW});
  EXPECT_EQ(GetMenuItemID(m_menu, 0), 10u);
  // The same pop-up again, owner-drawn: kept.
  ASSERT_TRUE(ModifyMenu(m_menu, 3, MF_BYPOSITION | MF_OWNERDRAW | MF_POPUP, m_sub, nullptr));
  EXPECT_EQ(GetSubMenu(m_menu, 3), m_sub);
  EXPECT_EQ(GetMenuState(m_menu, 3, MF_BYPOSITION), (3u << 8) | MF_POPUP);  // the owner-draw bit is in the high byte
  EXPECT_EQ(GetMenuItemCount(m_sub), 3);
  // A command in its place: the pop-up goes.
  ASSERT_TRUE(ModifyMenu(m_menu, 3, MF_BYPOSITION | MF_STRING, 60, "Plain"));
  EXPECT_EQ(GetMenuItemCount(m_sub), -1);
  EXPECT_EQ(GetMenuItemID(m_menu, 3), 60u);
  EXPECT_FALSE(ModifyMenu(m_menu, 99, MF_BYCOMMAND, 61, "x"));
}

TEST_F(MenuItems, APopUpCannotContainItselfAndHandlesThatAreNoMenusFail) {
  EXPECT_FALSE(AppendMenu(m_menu, MF_POPUP, m_menu, "Self"));
  EXPECT_FALSE(AppendMenu(m_sub, MF_POPUP, m_menu, "Parent"));
  EXPECT_FALSE(AppendMenu(m_menu, MF_POPUP, 0x1234, "No menu"));
  const HWND window = CreateWindow("Static", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
  const HMENU not_menus[] = {0, static_cast<HMENU>(window), static_cast<HMENU>(m_bitmap)};
  for (const HMENU h : not_menus) {
    char buffer[8] = "?";
    EXPECT_EQ(GetMenuItemCount(h), -1);
    EXPECT_EQ(GetMenuState(h, 0, MF_BYPOSITION), kNone);
    EXPECT_EQ(GetMenuItemID(h, 0), kNone);
    EXPECT_EQ(GetMenuString(h, 0, buffer, 8, MF_BYPOSITION), 0);
    EXPECT_EQ(GetSubMenu(h, 0), 0);
    EXPECT_FALSE(AppendMenu(h, MF_STRING, 1, "x"));
    EXPECT_FALSE(InsertMenu(h, 0, MF_BYPOSITION, 1, "x"));
    EXPECT_FALSE(DeleteMenu(h, 0, MF_BYPOSITION));
    EXPECT_EQ(CheckMenuItem(h, 0, MF_BYPOSITION), -1);
    EXPECT_FALSE(DestroyMenu(h));
  }
  DestroyWindow(window);
  const HMENU gone = CreateMenu();
  EXPECT_TRUE(DestroyMenu(gone));
  EXPECT_FALSE(DestroyMenu(gone));
}

TEST_F(MenuItems, OwnCheckMarksAreRememberedAndTheDefaultComesBack) {
  const HBITMAP on =
      CreateBitmap(LOWORD(GetMenuCheckMarkDimensions()), HIWORD(GetMenuCheckMarkDimensions()), 1, 1, nullptr);
  EXPECT_GT(LOWORD(GetMenuCheckMarkDimensions()), 0);
  EXPECT_GT(HIWORD(GetMenuCheckMarkDimensions()), 0);
  ASSERT_TRUE(SetMenuItemBitmaps(m_menu, 10, MF_BYCOMMAND, 0, on));
  EXPECT_EQ(GetMenuState(m_menu, 10, MF_BYCOMMAND), UINT{MF_USECHECKBITMAPS});
  ASSERT_TRUE(SetMenuItemBitmaps(m_menu, 10, MF_BYCOMMAND, 0, 0));
  EXPECT_EQ(GetMenuState(m_menu, 10, MF_BYCOMMAND), UINT{MF_STRING});
  EXPECT_FALSE(SetMenuItemBitmaps(m_menu, 99, MF_BYCOMMAND, on, on));
  DeleteObject(on);
}

// The kit's copy of a program's menu into owner-drawn items reads the
// source through GetMenuState and GetMenuItemID only: a pop-up is an item
// whose id is -1, a separator has MF_SEPARATOR, the rest keep their bits.
HMENU mirror(HMENU source) {
  const HMENU copy = CreatePopupMenu();
  for (int i = 0;; ++i) {
    const UINT state = GetMenuState(source, i, MF_BYPOSITION);
    if (state == kNone) break;
    const UINT id = GetMenuItemID(source, i);
    const auto data = as_item(static_cast<DWORD>(MAKELONG(source, i)));
    if (id == kNone) {
      AppendMenu(copy, ((state & 0xFF) & ~MF_BITMAP) | MF_OWNERDRAW | MF_POPUP, mirror(GetSubMenu(source, i)), data);
    } else if ((state & MF_SEPARATOR) != 0) {
      AppendMenu(copy, MF_OWNERDRAW, 0, data);
    } else {
      AppendMenu(copy, ((state & 0xFF) & ~MF_BITMAP) | ((state & 0xFF00) | MF_OWNERDRAW), id, data);
    }
  }
  return copy;
}

TEST_F(MenuItems, TheKitsOwnerDrawnCopyMirrorsEveryLevel) {
  const HMENU copy = mirror(m_menu);
  ASSERT_EQ(GetMenuItemCount(copy), GetMenuItemCount(m_menu));
  struct Case {
    UINT state, id;
  };
  const Case cases[] = {
      /* 0 */ {MF_OWNERDRAW, 10},
      /* 1 */ {MF_OWNERDRAW | MF_GRAYED | MF_CHECKED, 11},
      /* 2 */ {MF_OWNERDRAW, 0},  // the separator, as an item with id 0
      /* 3 */ {(3u << 8) | MF_POPUP | MF_GRAYED, kNone},
      /* 4 */ {MF_OWNERDRAW, 12},  // the bitmap bit dropped
      /* 5 */ {MF_OWNERDRAW | MF_DISABLED, 13},
      /* 6 */ {MF_OWNERDRAW | MF_MENUBREAK, 14},
  };
  for (UINT i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(GetMenuState(copy, i, MF_BYPOSITION), cases[i].state) << "case " << i;
    EXPECT_EQ(GetMenuItemID(copy, static_cast<int>(i)), cases[i].id) << "case " << i;
  }
  const HMENU sub_copy = GetSubMenu(copy, 3);
  ASSERT_NE(sub_copy, 0);
  EXPECT_NE(sub_copy, m_sub);
  EXPECT_EQ(GetMenuState(sub_copy, 2, MF_BYPOSITION), UINT{MF_OWNERDRAW | MF_CHECKED});
  // The copy goes alone; the source stays whole.
  EXPECT_TRUE(DestroyMenu(copy));
  EXPECT_EQ(PnvMenuCount(), m_menus_before + 2);  // the source and its pop-up
  EXPECT_EQ(GetMenuItemCount(sub_copy), -1);
  EXPECT_EQ(GetMenuItemCount(m_sub), 3);
}

}  // namespace
