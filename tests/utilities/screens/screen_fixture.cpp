#include "screen_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "picture_hashes.h"
#include "test_output.h"

namespace pnv::test {
namespace {

int g_host_clicks = 0;

LRESULT CALLBACK host_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN) ++g_host_clicks;
  return DefWindowProc(w, message, wparam, lparam);
}

void register_host_class() {
  static bool done = false;
  if (done) return;
  WNDCLASS wc{};
  wc.lpfnWndProc = host_proc;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "ScreensTestHost";
  done = RegisterClass(&wc) != 0;
}

}  // namespace

void check_screen_picture(const std::string& name, HWND window) {
  UpdateWindow(window);
  RECT r;
  GetWindowRect(window, &r);
  const auto path = test_output_dir("screens") / (name + ".png");
  EXPECT_TRUE(PnvDisplayScreenshotRect(path.c_str(), &r));
  expect_listed_hash(PNV_SCREEN_HASHES, name, screen_pixels_hash(r), path);
}

COLORREF client_pixel(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return c;
}

void ScreenTest::SetUp() {
  LeakCheckedTest::SetUp();
  PnvDisplayConfigure(640, 480, 24);
  PnvClockSetVirtual(100000);
  register_host_class();
  g_host_clicks = 0;
  m_windows_before = PnvWindowCount();
  m_host = CreateWindow("ScreensTestHost", "Host", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 600, 440, 0, 0, 0,
                        nullptr);
  ASSERT_NE(m_host, 0);
  pump();
}

void ScreenTest::TearDown() {
  if (IsWindow(m_host)) DestroyWindow(m_host);
  pump();
  EXPECT_EQ(PnvWindowCount(), m_windows_before) << "windows left behind";
  LeakCheckedTest::TearDown();
}

void ScreenTest::press(HWND w, int x, int y, bool down) {
  POINT p{static_cast<INT16>(x), static_cast<INT16>(y)};
  ClientToScreen(w, &p);
  PnvInputMouseButton(p.x, p.y, PNV_BUTTON_LEFT, down ? TRUE : FALSE);
}

void ScreenTest::click(HWND w, int x, int y) {
  press(w, x, y, true);
  press(w, x, y, false);
  PnvClockAdvance(1000);  // the next click is no double click
}

int ScreenTest::host_clicks() const { return g_host_clicks; }

}  // namespace pnv::test
