#include "control_common.h"

namespace pnv::user::controls {

HBRUSH ask_parent_colours(HWND control, HDC dc, int ctlcolor_type) {
  HWND parent = GetParent(control);
  if (parent == 0) parent = control;
  const LPARAM lparam = MAKELPARAM(control, ctlcolor_type);
  auto brush = static_cast<HBRUSH>(SendMessage(parent, WM_CTLCOLOR, static_cast<WPARAM>(dc), lparam));
  if (brush == 0) brush = static_cast<HBRUSH>(DefWindowProc(parent, WM_CTLCOLOR, static_cast<WPARAM>(dc), lparam));
  return brush;
}

void notify_parent(HWND control, UINT code) {
  HWND parent = GetParent(control);
  if (parent == 0) return;
  SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)), MAKELPARAM(control, code));
}

HFONT select_control_font(HWND control, int offset, HDC dc) {
  const auto font = static_cast<HFONT>(GetWindowWord(control, offset));
  if (font == 0) return 0;
  return static_cast<HFONT>(SelectObject(dc, font));
}

POINT mouse_point(LPARAM lparam) {
  POINT p;
  p.x = static_cast<INT16>(LOWORD(lparam));
  p.y = static_cast<INT16>(HIWORD(lparam));
  return p;
}

}  // namespace pnv::user::controls
