// A parent window for control tests: it records what its controls tell it
// (WM_COMMAND, the scroll messages, owner-draw requests), and helpers that
// drive the controls through the input driver as a person would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leak_check.h"
#include "test_output.h"
#include "testsupport_user.h"
#include "win16.h"

namespace pnv::test {

struct Notification {
  UINT message;
  WPARAM wparam;
  WORD low;   // LOWORD(lParam)
  WORD high;  // HIWORD(lParam)
  bool operator==(const Notification&) const = default;
};

struct ColourRequest {
  HWND control;
  WORD type;  // CTLCOLOR_...
};

// A window's picture written under the test output for people to look at,
// and its screen pixels compared with the checked-in hash of that name.
void check_picture(const char* name, HWND window);

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A child control of the parent window at (x, y) in the parent's client.
  HWND make(LPCSTR class_name, LPCSTR text, DWORD style, int x, int y, int w, int h, int id);
  void pump() { PnvPumpMessages(10000); }
  // Input at a point of a window's client area.
  void click(HWND window, int x, int y);
  void press(HWND window, int x, int y);
  void release(HWND window, int x, int y);
  void move_to(HWND window, int x, int y);
  void key(UINT vk);
  // Screenshot of the parent window, written for people to look at, and its
  // pixels compared with the checked-in hash of that name.
  void shot(const char* name);

  HWND parent() const { return m_parent; }
  std::vector<Notification>& notes();
  // Every WM_CTLCOLOR the parent was asked; with a brush set, the parent
  // answers with it (white text on navy) instead of the defaults.
  std::vector<ColourRequest>& colour_requests();
  void answer_colours_with(HBRUSH brush);

 private:
  HWND m_parent = 0;
  DWORD m_windows_before = 0;
};

}  // namespace pnv::test
