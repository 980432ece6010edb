// A bitmap button as a host program makes one: an owner-drawn push button
// whose parent draws its face with the kit's registry, pressed and
// released through the input driver, with a flyout marker in its corner.
#include <gtest/gtest.h>

#include "bmb.h"
#include "foundation/library_instance.h"
#include "kit/kit_shared.h"
#include "kit_fixture.h"
#include "pnvutl40_ids.h"
#include "uidlg.h"

namespace {

constexpr int kButtonId = 70;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBevelShadow = RGB(100, 100, 100);

class BitmapButton : public pnv::test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    m_registry = BMBINIT(pnv::utl::library_instance(), 1);
    ASSERT_NE(m_registry, 0u);
    pnv::utl::kit::set_kit_button_registry(m_registry);
    on_draw_item([this](const DRAWITEMSTRUCT& d) {
      const WORD state = (d.itemState & ODS_SELECTED) != 0 ? 1 : 0;
      m_states.push_back(state);
      BMBDRAW3DBITMAPBUTTON(m_registry, d.hDC, &d.rcItem, IDB_CHECK_OFF, state);
      UI_DRAWFLYOUTMARKER(d.hDC, &d.rcItem);
    });
    m_button = make("Button", "", BS_OWNERDRAW, 20, 20, 40, 40, kButtonId);
    pump();
  }
  void TearDown() override {
    pnv::utl::kit::set_kit_button_registry(0);
    DestroyWindow(m_button);
    BMBSHUTDOWN(m_registry);
    KitTest::TearDown();
  }
  // A pixel of the button's face, read off the screen.
  COLORREF face_at(int x, int y) {
    HDC dc = GetDC(m_button);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(m_button, dc);
    return c;
  }
  HBMBREGISTRY m_registry = 0;
  HWND m_button = 0;
  std::vector<WORD> m_states;
};

TEST_F(BitmapButton, PressedAndReleasedAsAPersonClicks) {
  EXPECT_EQ(face_at(1, 1), kWhite) << "raised";
  const std::string up = shot("bitmap_button_up");
  press(m_button, 20, 20);
  EXPECT_EQ(face_at(1, 1), kBevelShadow) << "sunken while held";
  const std::string down = shot("bitmap_button_down");
  release(m_button, 20, 20);
  EXPECT_EQ(face_at(1, 1), kWhite);
  EXPECT_EQ(shot("bitmap_button_up_again"), up);
  EXPECT_NE(down, up);
  ASSERT_GE(m_states.size(), 3u);
  EXPECT_EQ(m_states.back(), 0);
  EXPECT_NE(std::find(m_states.begin(), m_states.end(), WORD{1}), m_states.end());
  const pnv::test::Command clicked{kButtonId, m_button, BN_CLICKED};
  EXPECT_NE(std::find(commands().begin(), commands().end(), clicked), commands().end());
  // The flyout marker's corner pixel: 2 inside the bottom-right corner.
  EXPECT_EQ(face_at(37, 37), RGB(0, 0, 0));
}

}  // namespace
