// When a dialog should act on a combo box's selection change, asked as the
// notifications arrive from a person's clicks and keys; and the flyout
// marker in a button's corner.
#include <gtest/gtest.h>

#include "bmb.h"
#include "foundation/library_instance.h"
#include "kit/kit_shared.h"
#include "kit_fixture.h"
#include "uidlg.h"

namespace {

using pnv::test::MemoryCanvas;

constexpr int kComboId = 60;

struct Asked {
  WORD code;
  BOOL act;
  bool operator==(const Asked&) const = default;
};

class ComboSelChange : public pnv::test::KitTest {
 protected:
  HWND make_combo() {
    HWND combo = make("ComboBox", "", CBS_DROPDOWNLIST, 10, 10, 160, 120, kComboId);
    for (const char* s : {"Inches", "Millimeters", "Picas", "Points"})
      SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    on_command([this](WPARAM id, LPARAM lparam) {
      const WORD code = HIWORD(lparam);
      if (id == kComboId && (code == CBN_SELCHANGE || code == CBN_CLOSEUP || code == CBN_DROPDOWN))
        m_asked.push_back({code, UI_PROCESSCOMBOBOXSELCHANGE(parent(), kComboId, lparam)});
    });
    return combo;
  }
  std::vector<Asked> m_asked;
};

TEST_F(ComboSelChange, ActsOnceWhenTheListClosesNotWhileBrowsing) {
  HWND combo = make_combo();
  RECT r;
  GetClientRect(combo, &r);
  press(combo, r.right - 5, r.bottom / 2);
  release(combo, r.right - 5, r.bottom / 2);
  ASSERT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
  const int h = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
  move_to(combo, 20, r.bottom + 2 + h + h / 2);
  press(combo, 20, r.bottom + 2 + h + h / 2);
  release(combo, 20, r.bottom + 2 + h + h / 2);
  ASSERT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
  ASSERT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
  const std::vector<Asked> expected = {{CBN_DROPDOWN, FALSE}, {CBN_SELCHANGE, FALSE}, {CBN_CLOSEUP, TRUE}};
  EXPECT_EQ(m_asked, expected);
}

TEST_F(ComboSelChange, KeysWithTheListClosedAreActedOn) {
  HWND combo = make_combo();
  SetFocus(combo);
  PnvInputKeyPress(VK_DOWN);
  pump();
  EXPECT_EQ(m_asked, (std::vector<Asked>{{CBN_SELCHANGE, TRUE}}));
}

TEST_F(ComboSelChange, OtherNotificationsAreNot) {
  make_combo();
  for (WORD code : {WORD{CBN_DROPDOWN}, WORD{CBN_SETFOCUS}, WORD{CBN_KILLFOCUS}, WORD{CBN_EDITCHANGE}, WORD{0}})
    EXPECT_EQ(UI_PROCESSCOMBOBOXSELCHANGE(parent(), kComboId, MAKELPARAM(0, code)), FALSE) << code;
}

class FlyoutMarker : public pnv::test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    m_registry = BMBINIT(pnv::utl::library_instance(), 1);
    pnv::utl::kit::set_kit_button_registry(m_registry);
  }
  void TearDown() override {
    pnv::utl::kit::set_kit_button_registry(0);
    BMBSHUTDOWN(m_registry);
    KitTest::TearDown();
  }
  HBMBREGISTRY m_registry = 0;
};

// The marker's 6 x 6 triangle sits 2 pixels inside the corner: black where
// the mask is, the button's face left alone elsewhere.
TEST_F(FlyoutMarker, SitsInTheBottomRightCorner) {
  const COLORREF face = RGB(192, 192, 192);
  MemoryCanvas canvas(30, 20, face);
  SetBkColor(canvas.dc(), RGB(1, 2, 3));
  const RECT button{0, 0, 30, 20};
  EXPECT_EQ(UI_DRAWFLYOUTMARKER(canvas.dc(), &button), RGB(1, 2, 3));
  EXPECT_EQ(GetBkColor(canvas.dc()), RGB(1, 2, 3)) << "restored";
  struct Pixel {
    int x, y;
    COLORREF colour;
  } expected[] = {{27, 12, 0},    {22, 17, 0},    {27, 17, 0},    {25, 15, 0},
                  {22, 12, face}, {26, 12, face}, {28, 18, face}, {21, 17, face}};
  for (const Pixel& p : expected) EXPECT_EQ(canvas.at(p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << ")";
}

TEST(FlyoutMarkerWithoutKit, DrawsNothing) {
  MemoryCanvas canvas(30, 20, RGB(192, 192, 192));
  const std::string before = canvas.hash();
  const RECT button{0, 0, 30, 20};
  UI_DRAWFLYOUTMARKER(canvas.dc(), &button);
  EXPECT_EQ(canvas.hash(), before);
}

}  // namespace
