// Every ShowWindow command with its Windows 3.1 number, and the private
// message ranges passing through unchanged.
#include "user_fixture.h"

namespace pnv::test {
namespace {

class ShowCommands : public UserTest {};

TEST_F(ShowCommands, EachCommandLeavesTheWindowInItsState) {
  struct Case {
    int command;
    bool visible, iconic, zoomed, active;
  };
  const Case cases[] = {
      {SW_HIDE, false, false, false, false},          {SW_SHOWNORMAL, true, false, false, true},
      {SW_SHOWMINIMIZED, true, true, false, true},    {SW_SHOWMAXIMIZED, true, false, true, true},
      {SW_SHOWNOACTIVATE, true, false, false, false}, {SW_SHOW, true, false, false, true},
      {SW_MINIMIZE, true, true, false, false},        {SW_SHOWMINNOACTIVE, true, true, false, false},
      {SW_SHOWNA, true, false, false, false},         {SW_RESTORE, true, false, false, true},
  };
  const HWND other = make_window(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 100, 80);
  for (const Case& c : cases) {
    const HWND w = make_window(WS_OVERLAPPEDWINDOW, 20, 20, 200, 150);
    SetActiveWindow(other);
    ShowWindow(w, c.command);
    pump();
    EXPECT_EQ(IsWindowVisible(w) != FALSE, c.visible) << "SW_ " << c.command;
    EXPECT_EQ(IsIconic(w) != FALSE, c.iconic) << "SW_ " << c.command;
    EXPECT_EQ(IsZoomed(w) != FALSE, c.zoomed) << "SW_ " << c.command;
    EXPECT_EQ(GetActiveWindow() == w, c.active) << "SW_ " << c.command;
    if (c.iconic) {
      RECT r;
      GetWindowRect(w, &r);
      EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXICON)) << "an icon on the desktop";
    }
    if (c.zoomed) {
      POINT origin{0, 0};
      ClientToScreen(w, &origin);
      RECT client;
      GetClientRect(w, &client);
      EXPECT_EQ(client.right, PnvDisplayWidth()) << "the frame lies just outside the screen";
      EXPECT_EQ(origin.x, 0);
    }
    // And back to where it was.
    ShowWindow(w, SW_RESTORE);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.right - r.left, 200);
    DestroyWindow(w);
  }
  DestroyWindow(other);
}

TEST_F(ShowCommands, PrivateMessagesPassThroughUnchanged) {
  const HWND w = make_window(WS_POPUP, 0, 0, 10, 10);
  std::vector<PNVSPYRECORD> seen;
  hook([&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    if (m >= WM_USER) {
      seen.push_back(PNVSPYRECORD{0, h, m, wp, lp});
      return static_cast<LRESULT>(m);
    }
    return std::nullopt;
  });
  const UINT messages[] = {0x5000, 0x5020, 0x5090, 0x5091, 0x5092, 0x7000, 0x7001, 0x7007};
  for (UINT m : messages) {
    EXPECT_EQ(SendMessage(w, m, 0xBEEF, MAKELPARAM(0x1234, 0x5678)), static_cast<LRESULT>(m));
    EXPECT_TRUE(PostMessage(w, m, 1, 0x7FFFFFFF));
  }
  pump();
  ASSERT_EQ(seen.size(), 2 * std::size(messages));
  for (size_t i = 0; i < std::size(messages); ++i) {
    EXPECT_EQ(seen[i].message, messages[i]);
    EXPECT_EQ(seen[i].wParam, 0xBEEF);
    EXPECT_EQ(seen[i].lParam, MAKELPARAM(0x1234, 0x5678));
    const PNVSPYRECORD& posted = seen[std::size(messages) + i];
    EXPECT_EQ(posted.message, messages[i]);
    EXPECT_EQ(posted.wParam, 1);
    EXPECT_EQ(posted.lParam, 0x7FFFFFFF);
  }
  DestroyWindow(w);
}

}  // namespace
}  // namespace pnv::test
