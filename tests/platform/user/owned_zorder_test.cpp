// Owned pop-ups stay above their owner: however the owner comes to the top
// (a click, SetActiveWindow, BringWindowToTop, SetWindowPos), the windows it
// owns come along above it in their order, and show where the window they
// rose above had covered them. The screenshots go under the test output.
#include <map>
#include <string>
#include <vector>

#include "test_output.h"
#include "user_fixture.h"

namespace pnv::test {
namespace {

class OwnedOrder : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    // Each window's client area in a colour of its own.
    hook([this](HWND w, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (m != WM_ERASEBKGND || !m_colours.count(w)) return std::nullopt;
      RECT r;
      GetClientRect(w, &r);
      const HBRUSH brush = CreateSolidBrush(m_colours[w]);
      FillRect(static_cast<HDC>(wp), &r, brush);
      DeleteObject(brush);
      return 1;
    });
    m_owner = coloured(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 360, 260, 0, "Owner", RGB(192, 192, 192));
    m_first = coloured(WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 70, 150, 110, m_owner, "First", RGB(200, 0, 0));
    m_second = coloured(WS_POPUP | WS_CAPTION | WS_VISIBLE, 130, 110, 150, 110, m_owner, "Second", RGB(0, 160, 0));
    m_other = coloured(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 170, 60, 300, 300, 0, "Other", RGB(0, 0, 200));
    pump();
  }
  void TearDown() override {
    for (HWND w : {m_other, m_second, m_first, m_owner}) DestroyWindow(w);
    UserTest::TearDown();
  }

  HWND coloured(DWORD style, int x, int y, int cx, int cy, HWND owner, const char* text, COLORREF colour) {
    const HWND w = make_window(style, x, y, cx, cy, owner, 0, text);
    m_colours[w] = colour;
    InvalidateRect(w, nullptr, TRUE);
    return w;
  }

  // The four windows from the top, by their texts.
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (HWND w = GetTopWindow(0); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
      if (!m_colours.count(w)) continue;
      char text[16];
      GetWindowText(w, text, sizeof text);
      out.emplace_back(text);
    }
    return out;
  }
  static COLORREF screen_pixel(int x, int y) {
    const HDC screen = GetDC(0);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(0, screen);
    return c;
  }
  static void shot(const char* name) {
    EXPECT_TRUE(PnvDisplayScreenshot((test_output_dir("owned_windows") / (std::string(name) + ".png")).c_str()));
  }

  std::map<HWND, COLORREF> m_colours;
  HWND m_owner = 0, m_first = 0, m_second = 0, m_other = 0;
};

using Order = std::vector<std::string>;

// Points inside the pop-ups' client areas that the other window covers.
constexpr POINT kFirstUnderOther{195, 100};
constexpr POINT kSecondUnderOther{250, 200};

TEST_F(OwnedOrder, AClickOnTheOwnerBringsItsPopupsAlongAboveIt) {
  ASSERT_EQ(order(), (Order{"Other", "Second", "First", "Owner"}));
  EXPECT_EQ(screen_pixel(kFirstUnderOther.x, kFirstUnderOther.y), RGB(0, 0, 200));
  shot("before_click");

  PnvInputClick(40, 250, PNV_BUTTON_LEFT);  // the owner's client area, clear of the others
  pump();
  EXPECT_EQ(GetActiveWindow(), m_owner);
  EXPECT_EQ(order(), (Order{"Second", "First", "Owner", "Other"}));
  EXPECT_EQ(screen_pixel(kFirstUnderOther.x, kFirstUnderOther.y), RGB(200, 0, 0)) << "the first shows again";
  EXPECT_EQ(screen_pixel(kSecondUnderOther.x, kSecondUnderOther.y), RGB(0, 160, 0)) << "the second, above it";
  EXPECT_EQ(screen_pixel(300, 100), RGB(192, 192, 192)) << "the owner covers the other";
  shot("after_click");
}

TEST_F(OwnedOrder, EveryWayOfRaisingTheOwnerRaisesItsPopups) {
  const struct {
    const char* how;
    void (*raise)(HWND);
  } cases[] = {
      {"SetActiveWindow", [](HWND w) { SetActiveWindow(w); }},
      {"BringWindowToTop", [](HWND w) { BringWindowToTop(w); }},
      {"SetWindowPos to the top", [](HWND w) { SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"SetWindowPos to the top without activation",
       [](HWND w) { SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    SetActiveWindow(m_other);
    pump();
    ASSERT_EQ(order(), (Order{"Other", "Second", "First", "Owner"}));
    c.raise(m_owner);
    pump();
    EXPECT_EQ(order(), (Order{"Second", "First", "Owner", "Other"}));
    EXPECT_EQ(screen_pixel(kFirstUnderOther.x, kFirstUnderOther.y), RGB(200, 0, 0));
  }
}

TEST_F(OwnedOrder, APopupPutBelowItsOwnerStaysJustAboveIt) {
  SetActiveWindow(m_owner);
  pump();
  ASSERT_EQ(order(), (Order{"Second", "First", "Owner", "Other"}));
  SetWindowPos(m_second, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (Order{"First", "Second", "Owner", "Other"}));
  SetWindowPos(m_first, m_owner, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (Order{"Second", "First", "Owner", "Other"}));
  // A pop-up of a pop-up rides along with both.
  const HWND third = coloured(WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 40, 80, 60, m_first, "Third", RGB(0, 0, 0));
  SetWindowPos(third, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetActiveWindow(m_other);
  SetActiveWindow(m_owner);
  pump();
  const Order after = order();
  DestroyWindow(third);
  EXPECT_EQ(after, (Order{"Second", "Third", "First", "Owner", "Other"}));
}

}  // namespace
}  // namespace pnv::test
