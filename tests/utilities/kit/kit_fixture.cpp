#include "kit_fixture.h"

#include <cstdio>

#include "client_input.h"
#include "pnvmem40.h"
#include "sha256.h"
#include "test_output.h"

namespace pnv::test {

namespace {

std::vector<Command> g_commands;
std::function<void(HDC)> g_scene;
std::function<void(WPARAM, LPARAM)> g_on_command;
std::function<void(const DRAWITEMSTRUCT&)> g_on_draw_item;

constexpr int kItemHeight = 16;

void draw_item(const DRAWITEMSTRUCT& d) {
  const bool selected = (d.itemState & ODS_SELECTED) != 0;
  const HBRUSH brush = CreateSolidBrush(selected ? RGB(0, 0, 128) : RGB(255, 255, 255));
  FillRect(d.hDC, &d.rcItem, brush);
  DeleteObject(brush);
  char text[16];
  std::snprintf(text, sizeof text, "item %lu", static_cast<unsigned long>(d.itemData));
  SetBkMode(d.hDC, TRANSPARENT);
  SetTextColor(d.hDC, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  TextOut(d.hDC, d.rcItem.left + 2, d.rcItem.top, text, lstrlen(text));
}

LRESULT CALLBACK parent_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      g_commands.push_back({static_cast<WORD>(wparam), LOWORD(lparam), HIWORD(lparam)});
      if (g_on_command) g_on_command(wparam, lparam);
      return 0;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemHeight = kItemHeight;
      return TRUE;
    case WM_DRAWITEM:
      if (g_on_draw_item)
        g_on_draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      else
        draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(w, &ps);
      RECT client;
      GetClientRect(w, &client);
      const HBRUSH face = CreateSolidBrush(RGB(192, 192, 192));
      FillRect(dc, &client, face);
      DeleteObject(face);
      if (g_scene) g_scene(dc);
      EndPaint(w, &ps);
      return 0;
    }
    default:
      return DefWindowProc(w, message, wparam, lparam);
  }
}

void register_parent_class() {
  static bool done = false;
  if (done) return;
  WNDCLASS wc{};
  wc.lpfnWndProc = parent_proc;
  wc.lpszClassName = "KitTestParent";
  done = RegisterClass(&wc) != 0;
}

}  // namespace

void KitTest::SetUp() {
  LeakCheckedTest::SetUp();
  PnvDisplayConfigure(640, 480, 24);
  PnvClockSetVirtual(1000);
  ASSERT_NE(MemStartup(), 0);
  register_parent_class();
  g_commands.clear();
  g_scene = nullptr;
  g_on_command = nullptr;
  g_on_draw_item = nullptr;
  m_windows_before = PnvWindowCount();
  m_parent =
      CreateWindow("KitTestParent", "Kit", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 360, 240, 0, 0, 0, nullptr);
  ASSERT_NE(m_parent, 0);
  pump();
}

void KitTest::TearDown() {
  if (IsWindow(m_parent)) DestroyWindow(m_parent);
  pump();
  g_scene = nullptr;
  g_on_command = nullptr;
  g_on_draw_item = nullptr;
  EXPECT_EQ(PnvWindowCount(), m_windows_before) << "windows left behind";
  MemShutdown();
  LeakCheckedTest::TearDown();
}

HWND KitTest::make(LPCSTR class_name, LPCSTR text, DWORD style, int x, int y, int w, int h, int id) {
  HWND c = CreateWindow(class_name, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, m_parent, static_cast<HMENU>(id),
                        0, nullptr);
  EXPECT_NE(c, 0) << class_name;
  return c;
}

void KitTest::press(HWND w, int x, int y) { press_at(w, x, y); }

void KitTest::release(HWND w, int x, int y) {
  release_at(w, x, y);
  PnvClockAdvance(1000);  // the next press is no double click
}

void KitTest::move_to(HWND w, int x, int y) { move_pointer_to(w, x, y); }

void KitTest::set_scene(std::function<void(HDC)> scene) {
  g_scene = std::move(scene);
  InvalidateRect(m_parent, nullptr, TRUE);
  UpdateWindow(m_parent);
}

std::string KitTest::shot(const char* name) {
  pump();
  UpdateWindow(m_parent);
  const auto path = test_output_dir("kit") / (std::string(name) + ".png");
  EXPECT_TRUE(PnvDisplayScreenshotWindow(path.c_str(), m_parent));
  RECT client;
  GetClientRect(m_parent, &client);
  HDC dc = GetDC(m_parent);
  std::string hash = pixels_hash(dc, client.right, client.bottom);
  ReleaseDC(m_parent, dc);
  return hash;
}

void KitTest::on_command(std::function<void(WPARAM, LPARAM)> hook) { g_on_command = std::move(hook); }

void KitTest::on_draw_item(std::function<void(const DRAWITEMSTRUCT&)> draw) { g_on_draw_item = std::move(draw); }

std::vector<Command>& KitTest::commands() { return g_commands; }

std::string pixels_hash(HDC dc, int w, int h) {
  std::vector<BYTE> bytes;
  bytes.reserve(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      bytes.push_back(GetRValue(c));
      bytes.push_back(GetGValue(c));
      bytes.push_back(GetBValue(c));
    }
  }
  return sha256_hex(bytes.data(), bytes.size());
}

MemoryCanvas::MemoryCanvas(int w, int h, COLORREF colour) : m_w(w), m_h(h) {
  HDC screen = GetDC(0);
  m_dc = CreateCompatibleDC(screen);
  m_bitmap = CreateCompatibleBitmap(screen, w, h);
  ReleaseDC(0, screen);
  m_old = SelectObject(m_dc, m_bitmap);
  const RECT all{0, 0, static_cast<INT16>(w), static_cast<INT16>(h)};
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(m_dc, &all, brush);
  DeleteObject(brush);
}

MemoryCanvas::~MemoryCanvas() {
  SelectObject(m_dc, m_old);
  DeleteObject(m_bitmap);
  DeleteDC(m_dc);
}

}  // namespace pnv::test
