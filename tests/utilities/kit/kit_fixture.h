// A parent window for the kit's tests: it records the WM_COMMAND messages
// its children send, draws owner-drawn list items (their item data as a
// number), and helpers that give input as a person would, hash what a
// device context shows and write screenshots for people to look at.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../foundation/box_recorder.h"
#include "leak_check.h"
#include "testsupport_user.h"
#include "win16.h"

namespace pnv::test {

struct Command {
  WORD id;
  WORD window;
  WORD code;
  bool operator==(const Command&) const = default;
};

class KitTest : public LeakCheckedTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND make(LPCSTR class_name, LPCSTR text, DWORD style, int x, int y, int w, int h, int id);
  void pump() { PnvPumpMessages(10000); }
  // Input at a point of a window's client area.
  void press(HWND window, int x, int y);
  void release(HWND window, int x, int y);
  void move_to(HWND window, int x, int y);

  // The parent paints its client with this scene (after filling it grey).
  void set_scene(std::function<void(HDC)> scene);
  // Screenshot of the parent under test-output/kit/NAME.png; answers the
  // SHA-256 of the client area's pixels.
  std::string shot(const char* name);

  // Called inside the parent's WM_COMMAND, while the sender is as it was.
  void on_command(std::function<void(WPARAM, LPARAM)> hook);

  // Draws the parent's owner-drawn children in place of the fixture's own
  // list-item drawing.
  void on_draw_item(std::function<void(const DRAWITEMSTRUCT&)> draw);

  HWND parent() const { return m_parent; }
  std::vector<Command>& commands();
  // The fatal-condition reports shown during the test.
  BoxRecorder& boxes() { return m_boxes; }

 private:
  BoxRecorder m_boxes;
  HWND m_parent = 0;
  DWORD m_windows_before = 0;
};

// SHA-256 of the pixels of (0, 0, w, h) of dc, row by row, as red, green
// and blue bytes.
std::string pixels_hash(HDC dc, int w, int h);

// A 24-bit memory context with a bitmap of w x h filled with colour; frees
// both when it goes.
class MemoryCanvas {
 public:
  MemoryCanvas(int w, int h, COLORREF colour);
  ~MemoryCanvas();
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;
  HDC dc() const { return m_dc; }
  COLORREF at(int x, int y) const { return GetPixel(m_dc, x, y); }
  std::string hash() const { return pixels_hash(m_dc, m_w, m_h); }

 private:
  HDC m_dc = 0;
  HBITMAP m_bitmap = 0;
  HGDIOBJ m_old = 0;
  int m_w, m_h;
};

}  // namespace pnv::test
