#include "window_scroll_bars.h"

#include <unordered_map>

namespace pnv::user::controls {

namespace {

struct Bars {
  ScrollState vertical;
  ScrollState horizontal;
};

std::unordered_map<HWND, Bars>& table() {
  static std::unordered_map<HWND, Bars> bars;
  return bars;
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

void forget_window_scroll_bars(HWND window) { table().erase(window); }

RECT window_scroll_bar_rect(HWND window, int bar) {
  RECT r;
  SetRectEmpty(&r);
  const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
  const DWORD needed = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  if ((style & needed) == 0) return r;
  // The client area on the window, and the bar along its right or bottom.
  RECT window_rect;
  GetWindowRect(window, &window_rect);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  RECT client;
  GetClientRect(window, &client);
  const int left = origin.x - window_rect.left;
  const int top = origin.y - window_rect.top;
  const int right = left + client.right;
  const int bottom = top + client.bottom;
  if (bar == SB_VERT)
    SetRect(&r, right - 1, top - 1, right - 1 + GetSystemMetrics(SM_CXVSCROLL), bottom + 1);
  else
    SetRect(&r, left - 1, bottom - 1, right + 1, bottom - 1 + GetSystemMetrics(SM_CYHSCROLL));
  return r;
}

}  // namespace pnv::user::controls
