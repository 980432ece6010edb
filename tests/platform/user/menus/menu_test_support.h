// What the menu tests share: a script of input steps that the modal loops
// run while they wait, the menu messages an owner received as a table, the
// open pop-up windows, and screenshots for people to look at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../user_fixture.h"
#include "testsupport_menus.h"

namespace pnv::test {

// One message of the menu conversation with its parameters.
struct MenuMessage {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  bool operator==(const MenuMessage&) const = default;
};

class MenuTest : public UserTest {
 protected:
  void SetUp() override;
  // Also fails a test that leaves menus behind (windows take theirs along).
  void TearDown() override;

  // Runs the steps, one each time a modal loop waits for input.
  void script(std::vector<std::function<void()>> steps);
  size_t steps_left() const { return m_steps.size() - m_next; }

  // WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_MENUCHAR, WM_COMMAND,
  // WM_SYSCOMMAND and WM_CANCELMODE the window received since the spy
  // started, in order.
  static std::vector<MenuMessage> menu_messages(HWND window) { return menu_messages(std::set<HWND>{window}); }
  static std::vector<MenuMessage> menu_messages(const std::set<HWND>& windows);
  static std::string describe(const std::vector<MenuMessage>& messages);

  // The pop-up menu windows on the screen, top first.
  static std::vector<HWND> popups();
  static RECT window_rect(HWND window);
  static COLORREF screen_pixel(int x, int y);
  // Writes the part of the screen as test-output/menus/<name>.png.
  static void screenshot(const std::string& name, const RECT& area);
  // The menu bar's rectangle on the screen (under the caption, one line
  // high) and where its items are: each as wide as its text plus one
  // average character of the system font on either side.
  static RECT bar_rect(HWND window);
  static POINT bar_item_point(HWND window, const std::vector<std::string>& labels, size_t index);

 private:
  static BOOL idle(void* context, HWND modal);
  std::vector<std::function<void()>> m_steps;
  size_t m_next = 0;
  DWORD m_menus_before = 0;
};

std::string menu_message_name(UINT message);

}  // namespace pnv::test
