#include "ctlclass_fixture.h"

#include "picture_hashes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "test_output.h"

namespace pnv::test {

namespace {

std::vector<Note> g_notes;
WNDPROC g_parent_proc = nullptr;

// In front of the kit fixture's parent: the kit's colours, and a record of
// the scroll messages its own procedure does not keep.
LRESULT CALLBACK kit_parent_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLOR: {
      const HBRUSH brush = CTLCLASS_SETCONTROLCOLOREX(message, static_cast<HDC>(wparam), HIWORD(lparam), 1);
      if (brush != 0) return brush;
      break;
    }
    case WM_COMMAND:
    case WM_VSCROLL:
      g_notes.push_back({message, wparam, LOWORD(lparam), HIWORD(lparam)});
      break;
    default:
      break;
  }
  return CallWindowProc(g_parent_proc, w, message, wparam, lparam);
}

void check_hash(const char* name, const std::string& hash, const std::filesystem::path& picture) {
  expect_listed_hash(PNV_CTLCLASS_HASHES, name, hash, picture);
}

}  // namespace

void CtlClassTest::SetUp() {
  KitTest::SetUp();
  if (HasFatalFailure()) return;
  ASSERT_EQ(UI_INIT(), 1);
  g_notes.clear();
  g_parent_proc = reinterpret_cast<WNDPROC>(
      static_cast<uintptr_t>(SetWindowLong(parent(), GWL_WNDPROC, PNV_PROC_LONG(kit_parent_proc))));
  ASSERT_NE(g_parent_proc, nullptr);
}

void CtlClassTest::TearDown() {
  if (IsWindow(parent())) DestroyWindow(parent());
  pump();
  UI_SHUTDOWN();
  KitTest::TearDown();
}

void CtlClassTest::key_down(UINT vk) {
  PnvInputKey(vk, TRUE);
  pump();
}

void CtlClassTest::key_up(UINT vk) {
  PnvInputKey(vk, FALSE);
  pump();
}

std::vector<Note>& CtlClassTest::notes() { return g_notes; }

void CtlClassTest::expect_shot(const char* name) {
  const std::string hash = shot(name);
  check_hash(name, hash, test_output_dir("kit") / (std::string(name) + ".png"));
}

void CtlClassTest::expect_window_shot(HWND window, const char* name) {
  pump();
  UpdateWindow(window);
  const auto path = test_output_dir("kit") / (std::string(name) + ".png");
  EXPECT_TRUE(PnvDisplayScreenshotWindow(path.c_str(), window));
  RECT r;
  GetWindowRect(window, &r);
  HDC screen = GetDC(0);
  // The whole window as the screen shows it, caption and frame included.
  MemoryCanvas canvas(r.right - r.left, r.bottom - r.top, RGB(0, 0, 0));
  BitBlt(canvas.dc(), 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
  ReleaseDC(0, screen);
  check_hash(name, canvas.hash(), path);
}

int stored_state(HWND button) {
  const HANDLE value = GetProp(button, CTLCLASS_STATE_PROPERTY);
  return value == 0 ? -1 : value - 1;
}

}  // namespace pnv::test
