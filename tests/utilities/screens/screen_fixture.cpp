#include "screen_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "sha256.h"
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

std::vector<BYTE> screen_pixels(const RECT& r) {
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  HDC screen = GetDC(0);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  std::vector<BYTE> pixels(static_cast<size_t>(PnvDibRowStride(static_cast<unsigned>(w), 24)) * static_cast<size_t>(h));
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(0, screen);
  return pixels;
}

std::map<std::string, std::string> load_hashes() {
  std::map<std::string, std::string> hashes;
  std::ifstream in(PNV_SCREEN_HASHES);
  std::string name;
  std::string hash;
  while (in >> name >> hash) hashes[name] = hash;
  return hashes;
}

}  // namespace

void check_screen_picture(const std::string& name, HWND window) {
  UpdateWindow(window);
  RECT r;
  GetWindowRect(window, &r);
  const auto path = test_output_dir("screens") / (name + ".png");
  EXPECT_TRUE(PnvDisplayScreenshotRect(path.c_str(), &r));
  const std::vector<BYTE> pixels = screen_pixels(r);
  const std::string hash = sha256_hex(pixels.data(), pixels.size());
  if (std::getenv("PNV_UPDATE_HASHES") != nullptr) {
    std::printf("%s %s\n", name.c_str(), hash.c_str());
    return;
  }
  const auto hashes = load_hashes();
  const auto it = hashes.find(name);
  ASSERT_NE(it, hashes.end()) << name << " has no hash in " << PNV_SCREEN_HASHES << "; it is " << hash << " (look at "
                              << path << ")";
  EXPECT_EQ(hash, it->second) << name << " changed; look at " << path;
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
