// A host window for the screens' tests, input at points of a window as a
// person gives it, and pictures compared with a checked-in list of hashes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "leak_check.h"
#include "testsupport_user.h"
#include "win16.h"

namespace pnv::test {

// Writes the window as it shows on the screen under the test output
// ("screens") and compares its pixels with the hash of that name in
// screenshot_hashes.txt (PNV_UPDATE_HASHES=1 prints the lines instead).
void check_screen_picture(const std::string& name, HWND window);

// The screen pixel at a point of a window's client area (0x00BBGGRR).
COLORREF client_pixel(HWND window, int x, int y);

class ScreenTest : public LeakCheckedTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A 24-bit screen of this size by default; tests may configure another.
  void pump() { PnvPumpMessages(100000); }
  void click(HWND window, int x, int y);
  void press(HWND window, int x, int y, bool down);
  // The host window's record of left button presses it was given.
  int host_clicks() const;

  HWND host() const { return m_host; }

 private:
  HWND m_host = 0;
  DWORD m_windows_before = 0;
};

}  // namespace pnv::test
