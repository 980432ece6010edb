#include "window_scroll_bars.h"

#include <unordered_map>

#include "nonclient.h"
#include "scroll_bar_paint.h"
#include "scroll_tracker.h"

namespace pnv::user::controls {

void track_window_scroll_bar(HWND window, int hit, POINT screen);

namespace {

struct Bars {
  ScrollState vertical;
  ScrollState horizontal;
};

std::unordered_map<HWND, Bars>& table() {
  static std::unordered_map<HWND, Bars> bars;
  return bars;
}

// The client area's top-left in window coordinates.
POINT client_offset(HWND window) {
  RECT w;
  GetWindowRect(window, &w);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return POINT{static_cast<INT16>(origin.x - w.left), static_cast<INT16>(origin.y - w.top)};
}

// Where the frame shows the bar, in window coordinates: along the client
// area's right or bottom edge.
RECT bar_rect(HWND window, int bar) {
  const POINT o = client_offset(window);
  RECT c;
  GetClientRect(window, &c);
  RECT r;
  if (bar == SB_VERT)
    SetRect(&r, o.x + c.right, o.y, o.x + c.right + GetSystemMetrics(SM_CXVSCROLL), o.y + c.bottom);
  else
    SetRect(&r, o.x, o.y + c.bottom, o.x + c.right, o.y + c.bottom + GetSystemMetrics(SM_CYHSCROLL));
  return r;
}

bool shows(HWND window, int bar) {
  const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
  return (style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

void paint_bar(HWND window, HDC window_dc, int bar, ScrollPart pressed, const RECT* thumb_at) {
  const RECT r = bar_rect(window, bar);
  const ScrollState s = window_scroll_state(window, bar);
  HBRUSH track = CreateSolidBrush(GetSysColor(COLOR_SCROLLBAR));
  paint_scroll_bar(window_dc, layout_scroll_bar(r, bar == SB_VERT, s), s, track, pressed, IsWindowEnabled(window) != 0,
                   thumb_at);
  DeleteObject(track);
}

// The frame's painter for the bars: which bar a part is follows from where
// it lies against the client area.
void paint_part(HWND window, HDC window_dc, const raster::Rect& part) {
  const POINT o = client_offset(window);
  RECT c;
  GetClientRect(window, &c);
  paint_bar(window, window_dc, part.left >= o.x + c.right ? SB_VERT : SB_HORZ, ScrollPart::kNone, nullptr);
}

void press_part(HWND window, int hit, POINT screen) { track_window_scroll_bar(window, hit, screen); }

const bool s_frame_hooks_installed = [] {
  set_window_scroll_bar_painter(paint_part);
  set_window_scroll_bar_press(press_part);
  return true;
}();

class WindowSite final : public ScrollSite {
 public:
  WindowSite(HWND window, int bar) : m_window(window), m_bar(bar) {}
  ScrollLayout layout() override { return layout_scroll_bar(bar_rect(m_window, m_bar), m_bar == SB_VERT, state()); }
  ScrollState state() override { return window_scroll_state(m_window, m_bar); }
  void notify(int code, int position) override {
    SendMessage(m_window, m_bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, static_cast<WPARAM>(code),
                MAKELPARAM(position, 0));
  }
  void repaint(ScrollPart pressed, const RECT* thumb_at) override {
    HDC dc = GetWindowDC(m_window);
    if (dc == 0) return;
    paint_bar(m_window, dc, m_bar, pressed, thumb_at);
    ReleaseDC(m_window, dc);
  }

 private:
  HWND m_window;
  int m_bar;
};

constexpr UINT kTrackTimer = 0x7FF1;

// A mouse message's point (client coordinates of the capturing window) in
// window coordinates.
POINT window_point(HWND window, LPARAM lparam) {
  const POINT o = client_offset(window);
  return POINT{static_cast<INT16>(static_cast<INT16>(LOWORD(lparam)) + o.x),
               static_cast<INT16>(static_cast<INT16>(HIWORD(lparam)) + o.y)};
}

POINT pointer_in_window(HWND window) {
  POINT p;
  GetCursorPos(&p);
  RECT w;
  GetWindowRect(window, &w);
  return POINT{static_cast<INT16>(p.x - w.left), static_cast<INT16>(p.y - w.top)};
}

}  // namespace

ScrollState window_scroll_state(HWND window, int bar) {
  const auto it = table().find(window);
  if (it == table().end()) return ScrollState{};
  return bar == SB_HORZ ? it->second.horizontal : it->second.vertical;
}

void set_window_scroll_state(HWND window, int bar, const ScrollState& state) {
  Bars& bars = table()[window];
  (bar == SB_HORZ ? bars.horizontal : bars.vertical) = state;
}

void repaint_window_scroll_bar(HWND window, int bar) {
  if (!shows(window, bar) || !IsWindowVisible(window)) return;
  WindowSite(window, bar).repaint(ScrollPart::kNone, nullptr);
}

void track_window_scroll_bar(HWND window, int hit, POINT screen) {
  const int bar = hit == HTHSCROLL ? SB_HORZ : SB_VERT;
  if (!shows(window, bar)) return;
  RECT w;
  GetWindowRect(window, &w);
  const POINT start{static_cast<INT16>(screen.x - w.left), static_cast<INT16>(screen.y - w.top)};
  WindowSite site(window, bar);
  ScrollTracker tracker;
  if (!tracker.press(site, start)) return;
  SetCapture(window);
  if (!tracker.on_thumb()) SetTimer(window, kTrackTimer, kScrollFirstRepeat, nullptr);
  // The press runs its own loop on the queue until the button goes up, as
  // the system's frame does.
  MSG msg;
  while (IsWindow(window) && GetCapture() == window) {
    if (!GetMessage(&msg, 0, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_MOUSEMOVE) {
      tracker.move(site, window_point(window, msg.lParam));
    } else if (msg.message == WM_LBUTTONUP) {
      tracker.release(site, window_point(window, msg.lParam));
      break;
    } else if (msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == kTrackTimer) {
      tracker.tick(site, pointer_in_window(window));
      SetTimer(window, kTrackTimer, kScrollRepeat, nullptr);
    } else if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      tracker.release(site, pointer_in_window(window), true);
      break;
    } else {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  if (tracker.active()) tracker.release(site, pointer_in_window(window), true);
  if (IsWindow(window)) KillTimer(window, kTrackTimer);
  if (GetCapture() == window) ReleaseCapture();
}

}  // namespace pnv::user::controls
