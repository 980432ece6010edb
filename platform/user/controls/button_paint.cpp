// The look of the "Button" class, from the system colours and the colours
// the parent answers to WM_CTLCOLOR.
#include <algorithm>

#include "button.h"
#include "control_common.h"
#include "face_painter.h"

namespace pnv::user::controls {

namespace {

constexpr int kMarkSize = 13;  // check box and radio mark, in pixels
constexpr int kMarkGap = 4;    // between the mark and the label

struct Label {
  char text[256];
  int length;
};

Label label_of(HWND b) {
  Label l{};
  l.length = GetWindowText(b, l.text, sizeof l.text);
  return l;
}

// The rectangle the label's text takes when drawn in `area` with `format`.
RECT text_bounds(HDC dc, const Label& l, const RECT& area, UINT format) {
  RECT r = area;
  DrawText(dc, l.text, l.length, &r, format | DT_CALCRECT);
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  RECT placed;
  const int top = area.top + (area.bottom - area.top - h) / 2;
  int left = area.left;
  if (format & DT_CENTER) left = area.left + (area.right - area.left - w) / 2;
  if (format & DT_RIGHT) left = area.right - w;
  SetRect(&placed, left, top, left + w, top + h);
  return placed;
}

void draw_focus_around(HDC dc, RECT r) {
  InflateRect(&r, 1, 1);
  DrawFocusRect(dc, &r);
}

COLORREF label_colour(HWND b, COLORREF enabled) { return IsWindowEnabled(b) ? enabled : GetSysColor(COLOR_GRAYTEXT); }

void paint_push(HWND b, HDC dc, WORD state, UINT kind) {
  RECT client;
  GetClientRect(b, &client);
  HBRUSH background = ask_parent_colours(b, dc, CTLCOLOR_BTN);
  if (background != 0) FillRect(dc, &client, background);  // shows in the four corners
  const bool pressed = (state & kButtonPressed) != 0;
  RECT label_area = draw_push_button(dc, client, kind == BS_DEFPUSHBUTTON, pressed);
  const Label l = label_of(b);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, label_colour(b, GetSysColor(COLOR_BTNTEXT)));
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  DrawText(dc, l.text, l.length, &label_area, format);
  if ((state & kButtonFocus) != 0 && l.length > 0) draw_focus_around(dc, text_bounds(dc, l, label_area, format));
}

void paint_checkable(HWND b, HDC dc, WORD state, UINT kind, DWORD style) {
  RECT client;
  GetClientRect(b, &client);
  HBRUSH background = ask_parent_colours(b, dc, CTLCOLOR_BTN);
  if (background != 0) FillRect(dc, &client, background);
  const bool left_text = (style & BS_LEFTTEXT) != 0;
  const int mark_x = left_text ? client.right - kMarkSize : client.left;
  const int mark_y = client.top + (client.bottom - client.top - kMarkSize) / 2;
  const bool pressed = (state & kButtonPressed) != 0;
  const UINT check = state & kButtonCheckMask;
  if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON)
    draw_radio_mark(dc, mark_x, mark_y, kMarkSize, check != 0, pressed);
  else
    draw_check_mark_box(dc, mark_x, mark_y, kMarkSize, check, pressed);

  RECT label_area = client;
  if (left_text)
    label_area.right = static_cast<INT16>(mark_x - kMarkGap);
  else
    label_area.left = static_cast<INT16>(mark_x + kMarkSize + kMarkGap);
  const Label l = label_of(b);
  SetBkMode(dc, TRANSPARENT);
  if (!IsWindowEnabled(b)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  const UINT format = DT_VCENTER | DT_SINGLELINE | (left_text ? DT_RIGHT : DT_LEFT);
  DrawText(dc, l.text, l.length, &label_area, format);
  if ((state & kButtonFocus) != 0 && l.length > 0) draw_focus_around(dc, text_bounds(dc, l, label_area, format));
}

void paint_group(HWND b, HDC dc) {
  RECT client;
  GetClientRect(b, &client);
  ask_parent_colours(b, dc, CTLCOLOR_BTN);
  const Label l = label_of(b);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  RECT frame = client;
  frame.top = static_cast<INT16>(client.top + tm.tmHeight / 2);
  FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (l.length == 0) return;
  RECT text = client;
  text.left = static_cast<INT16>(client.left + 8);
  text.right = static_cast<INT16>(std::max<int>(text.left, client.right - 8));
  text.bottom = static_cast<INT16>(client.top + tm.tmHeight);
  SetBkMode(dc, OPAQUE);
  if (!IsWindowEnabled(b)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(dc, l.text, l.length, &text, DT_LEFT | DT_SINGLELINE);
}

UINT owner_draw_state(HWND b, WORD state) {
  UINT s = 0;
  if (state & kButtonPressed) s |= ODS_SELECTED;
  if (state & kButtonFocus) s |= ODS_FOCUS;
  if (!IsWindowEnabled(b)) s |= ODS_DISABLED;
  return s;
}

void ask_owner_to_draw(HWND b, HDC dc, WORD state, UINT action) {
  HWND parent = GetParent(b);
  if (parent == 0) return;
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID(b));
  item.itemID = 0;
  item.itemAction = action;
  item.itemState = owner_draw_state(b, state);
  item.hwndItem = b;
  item.hDC = dc;
  GetClientRect(b, &item.rcItem);
  SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void paint_button(HWND b, HDC dc, UINT action) {
  const DWORD style = static_cast<DWORD>(GetWindowLong(b, GWL_STYLE));
  const UINT kind = button_kind(style);
  const WORD state = GetWindowWord(b, kButtonStateWord);
  if (kind == BS_OWNERDRAW) {
    ask_owner_to_draw(b, dc, state, action);
    return;
  }
  const HFONT previous = select_control_font(b, kButtonFontWord, dc);
  switch (kind) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    case BS_USERBUTTON:
      paint_push(b, dc, state, kind);
      break;
    case BS_GROUPBOX:
      paint_group(b, dc);
      break;
    default:
      paint_checkable(b, dc, state, kind, style);
      break;
  }
  if (previous != 0) SelectObject(dc, previous);
}

void repaint_button(HWND b, UINT action) {
  if (!IsWindowVisible(b)) return;
  HDC dc = GetDC(b);
  if (dc == 0) return;
  paint_button(b, dc, action);
  ReleaseDC(b, dc);
}

}  // namespace pnv::user::controls
