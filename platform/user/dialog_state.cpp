#include "dialog_state.h"

#include <map>

namespace pnv::user {
namespace {

std::map<HWND, DialogState>& states() {
  static std::map<HWND, DialogState> s;
  return s;
}

}  // namespace

DialogState* dialog_state(HWND dialog) {
  auto it = states().find(dialog);
  return it == states().end() ? nullptr : &it->second;
}

DialogState& add_dialog_state(HWND dialog) { return states()[dialog]; }

void drop_dialog_state(HWND dialog) { states().erase(dialog); }

void system_base_units(int& x, int& y) {
  static int s_x = 0, s_y = 0;
  if (s_x == 0) {
    const HDC dc = GetDC(0);
    const HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    if (GetTextMetrics(dc, &tm)) {
      s_x = tm.tmAveCharWidth;
      s_y = tm.tmHeight;
    }
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    if (s_x <= 0 || s_y <= 0) {
      s_x = 8;
      s_y = 16;
    }
  }
  x = s_x;
  y = s_y;
}

}  // namespace pnv::user
