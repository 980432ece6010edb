// The kit started over the kit tests' parent window, which answers colour
// requests with the kit's look and records what its controls tell it
// (WM_COMMAND and WM_VSCROLL, in order); screenshots are compared with the
// checked-in hashes of the control classes.
#pragma once

#include <vector>

#include "ctlclass.h"
#include "kit_fixture.h"
#include "uikit.h"

namespace pnv::test {

struct Note {
  UINT message;
  WPARAM wparam;
  WORD low;   // LOWORD(lParam)
  WORD high;  // HIWORD(lParam)
  bool operator==(const Note&) const = default;
};

class CtlClassTest : public KitTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void key_down(UINT vk);
  void key_up(UINT vk);
  void click(HWND window, int x, int y) {
    press(window, x, y);
    release(window, x, y);
  }
  std::vector<Note>& notes();
  // The parent's screenshot under test-output/kit/NAME.png, its hash checked
  // against the list (PNV_UPDATE_HASHES=1 prints the lines for the list).
  void expect_shot(const char* name);
  // The same for any top-level window (a dialog).
  void expect_window_shot(HWND window, const char* name);
};

// A kit button's state as its property holds it (-1: never set).
int stored_state(HWND button);

}  // namespace pnv::test
