// The look of a combo box: the drop-down button with its arrow, and for a
// drop-down list the chosen item's text, highlighted while it has the focus.
#include <algorithm>
#include <string>

#include "combo_box.h"
#include "control_common.h"
#include "face_painter.h"

namespace pnv::user::controls {

RECT combo_button_rect(HWND combo, const ComboData& d) {
  RECT r;
  SetRectEmpty(&r);
  if (!d.drops_down()) return r;
  RECT client;
  GetClientRect(combo, &client);
  SetRect(&r, client.right - GetSystemMetrics(SM_CXVSCROLL), 0, client.right, d.field_height);
  return r;
}

namespace {

void paint_button(HDC dc, const RECT& r, bool pressed) {
  draw_raised_box(dc, r, pressed);
  // The arrow, with the bar under it that marks a drop-down button.
  const int cx = (r.left + r.right - 1) / 2 + (pressed ? 1 : 0);
  const int cy = (r.top + r.bottom) / 2 - 2 + (pressed ? 1 : 0);
  for (int i = 0; i < 4; ++i) line_colour(dc, cx - 3 + i, cy + i, cx + 4 - i, cy + i, RGB(0, 0, 0));
  line_colour(dc, cx - 3, cy + 5, cx + 4, cy + 5, RGB(0, 0, 0));
}

void paint_chosen_text(HWND combo, ComboData& d, HDC dc, const RECT& area) {
  HBRUSH background = ask_parent_colours(combo, dc, CTLCOLOR_EDIT);
  if (background != 0) FillRect(dc, &area, background);
  FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const int index = static_cast<int>(SendMessage(d.list, LB_GETCURSEL, 0, 0));
  if (index < 0) return;
  const int n = static_cast<int>(SendMessage(d.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
  if (n < 0) return;
  std::string text(static_cast<size_t>(n) + 1, '\0');
  SendMessage(d.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(n));
  RECT inside = area;
  InflateRect(&inside, -2, -2);
  if (d.focused) {
    RECT hi = inside;
    fill_colour(dc, hi, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  SetBkMode(dc, TRANSPARENT);
  RECT text_area = inside;
  text_area.left = static_cast<INT16>(text_area.left + 1);
  DrawText(dc, text.c_str(), n, &text_area, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (d.focused) DrawFocusRect(dc, &inside);
}

}  // namespace

void paint_combo_box(HWND combo, ComboData& d, HDC dc) {
  const HFONT previous = d.font != 0 ? static_cast<HFONT>(SelectObject(dc, d.font)) : 0;
  RECT client;
  GetClientRect(combo, &client);
  const RECT button = combo_button_rect(combo, d);
  if (d.kind() == CBS_DROPDOWNLIST) {
    RECT area = client;
    area.right = static_cast<INT16>(button.left);
    area.bottom = static_cast<INT16>(d.field_height);
    paint_chosen_text(combo, d, dc, area);
  } else if (d.drops_down()) {
    // The gap between the edit field and the button shows the parent's
    // colours.
    HBRUSH background = ask_parent_colours(combo, dc, CTLCOLOR_BTN);
    RECT gap = client;
    gap.bottom = static_cast<INT16>(d.field_height);
    gap.left = static_cast<INT16>(std::max<int>(0, button.left - 4));
    gap.right = button.left;
    if (background != 0) FillRect(dc, &gap, background);
  }
  if (d.drops_down()) paint_button(dc, button, d.dropped);
  if (previous != 0) SelectObject(dc, previous);
}

}  // namespace pnv::user::controls
