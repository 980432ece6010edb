#include "control_fixture.h"

#include <filesystem>

#include "client_input.h"
#include "picture_hashes.h"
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

void ControlTest::press(HWND w, int x, int y) { press_at(w, x, y); }

void ControlTest::release(HWND w, int x, int y) { release_at(w, x, y); }

void ControlTest::click(HWND w, int x, int y) {
  press(w, x, y);
  release(w, x, y);
  PnvClockAdvance(1000);  // the next click is not a double click
}

void ControlTest::move_to(HWND w, int x, int y) { move_pointer_to(w, x, y); }

void ControlTest::key(UINT vk) {
  PnvInputKeyPress(vk);
  pump();
}

void check_picture(const char* name, HWND window) {
  UpdateWindow(window);
  const auto path = test_output_dir("controls") / (std::string(name) + ".png");
  // The screen under the window, so pop-ups over it (a dropped list) show.
  RECT r;
  GetWindowRect(window, &r);
  EXPECT_TRUE(PnvDisplayScreenshotRect(path.c_str(), &r));
  expect_listed_hash(PNV_CONTROL_HASHES, name, screen_pixels_hash(r), path);
}

void ControlTest::shot(const char* name) {
  pump();
  check_picture(name, m_parent);
}

std::vector<Notification>& ControlTest::notes() { return g_notes; }
std::vector<ColourRequest>& ControlTest::colour_requests() { return g_colour_requests; }
void ControlTest::answer_colours_with(HBRUSH brush) { g_colour_answer = brush; }

}  // namespace pnv::test
