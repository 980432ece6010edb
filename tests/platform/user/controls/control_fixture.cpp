#include "control_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "sha256.h"
#include "test_output.h"

namespace pnv::test {

namespace {

std::vector<Notification> g_notes;
std::vector<ColourRequest> g_colour_requests;
HBRUSH g_colour_answer = 0;

LRESULT CALLBACK parent_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLOR:
      g_colour_requests.push_back({static_cast<HWND>(LOWORD(lparam)), HIWORD(lparam)});
      if (g_colour_answer != 0) {
        SetTextColor(static_cast<HDC>(wparam), RGB(255, 255, 255));
        SetBkColor(static_cast<HDC>(wparam), RGB(0, 0, 128));
        return g_colour_answer;
      }
      return DefWindowProc(w, message, wparam, lparam);
    case WM_COMMAND:
    case WM_VSCROLL:
    case WM_HSCROLL:
      g_notes.push_back({message, wparam, LOWORD(lparam), HIWORD(lparam)});
      return 0;
    default:
      return DefWindowProc(w, message, wparam, lparam);
  }
}

void register_parent_class() {
  static bool done = false;
  if (done) return;
  WNDCLASS wc{};
  wc.lpfnWndProc = parent_proc;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "ControlTestParent";
  done = RegisterClass(&wc) != 0;
}

POINT on_screen(HWND w, int x, int y) {
  POINT p{static_cast<INT16>(x), static_cast<INT16>(y)};
  ClientToScreen(w, &p);
  return p;
}

}  // namespace

void ControlTest::SetUp() {
  PnvDisplayConfigure(640, 480, 24);
  PnvClockSetVirtual(1000);
  register_parent_class();
  g_notes.clear();
  g_colour_requests.clear();
  g_colour_answer = 0;
  m_windows_before = PnvWindowCount();
  m_parent = CreateWindow("ControlTestParent", "Controls", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 420, 300, 0,
                          0, 0, nullptr);
  ASSERT_NE(m_parent, 0);
  pump();
}

void ControlTest::TearDown() {
  if (IsWindow(m_parent)) DestroyWindow(m_parent);
  pump();
  EXPECT_EQ(PnvWindowCount(), m_windows_before) << "windows left behind";
}

HWND ControlTest::make(LPCSTR class_name, LPCSTR text, DWORD style, int x, int y, int w, int h, int id) {
  HWND c = CreateWindow(class_name, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, m_parent, static_cast<HMENU>(id),
                        0, nullptr);
  EXPECT_NE(c, 0) << class_name;
  return c;
}

void ControlTest::press(HWND w, int x, int y) {
  const POINT p = on_screen(w, x, y);
  PnvInputMouseButton(p.x, p.y, PNV_BUTTON_LEFT, TRUE);
  pump();
}

void ControlTest::release(HWND w, int x, int y) {
  const POINT p = on_screen(w, x, y);
  PnvInputMouseButton(p.x, p.y, PNV_BUTTON_LEFT, FALSE);
  pump();
}

void ControlTest::click(HWND w, int x, int y) {
  press(w, x, y);
  release(w, x, y);
  PnvClockAdvance(1000);  // the next click is not a double click
}

void ControlTest::move_to(HWND w, int x, int y) {
  const POINT p = on_screen(w, x, y);
  PnvInputMouseMove(p.x, p.y);
  pump();
}

void ControlTest::key(UINT vk) {
  PnvInputKeyPress(vk);
  pump();
}

namespace {

// The window's pixels as it shows on the screen, 24 bits each, row by row.
std::vector<BYTE> window_pixels(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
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

std::map<std::string, std::string> load_hashes(const std::filesystem::path& file) {
  std::map<std::string, std::string> hashes;
  std::ifstream in(file);
  std::string name;
  std::string hash;
  while (in >> name >> hash) hashes[name] = hash;
  return hashes;
}

}  // namespace

void check_picture(const char* name, HWND window) {
  UpdateWindow(window);
  const auto path = test_output_dir("controls") / (std::string(name) + ".png");
  // The screen under the window, so pop-ups over it (a dropped list) show.
  RECT r;
  GetWindowRect(window, &r);
  EXPECT_TRUE(PnvDisplayScreenshotRect(path.c_str(), &r));
  const std::vector<BYTE> pixels = window_pixels(window);
  const std::string hash = sha256_hex(pixels.data(), pixels.size());
  // The checked-in list holds every picture's hash; PNV_UPDATE_HASHES=1
  // prints the lines to put there after a change that is meant.
  const std::filesystem::path list = std::filesystem::path(PNV_CONTROL_HASHES);
  if (std::getenv("PNV_UPDATE_HASHES") != nullptr) {
    std::printf("%s %s\n", name, hash.c_str());
    return;
  }
  const auto hashes = load_hashes(list);
  const auto it = hashes.find(name);
  ASSERT_NE(it, hashes.end()) << name << " has no hash in " << list << "; it is " << hash << " (look at " << path
                              << ")";
  EXPECT_EQ(hash, it->second) << name << " changed; look at " << path;
}

void ControlTest::shot(const char* name) {
  pump();
  check_picture(name, m_parent);
}

std::vector<Notification>& ControlTest::notes() { return g_notes; }
std::vector<ColourRequest>& ControlTest::colour_requests() { return g_colour_requests; }
void ControlTest::answer_colours_with(HBRUSH brush) { g_colour_answer = brush; }

}  // namespace pnv::test
