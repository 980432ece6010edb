// The look of a list box: rows of items in the colours the parent answers,
// the selected ones in the highlight colours, a focus rectangle on the caret
// item; owner-drawn items are drawn by the parent through WM_DRAWITEM.
#include <algorithm>

#include "control_common.h"
#include "face_painter.h"
#include "list_box.h"

namespace pnv::user::controls {

namespace {

UINT item_state(const ListBoxData& data, int index) {
  const ListItem* it = data.model.item(index);
  UINT s = 0;
  if (it != nullptr && it->selected) s |= ODS_SELECTED;
  if (data.focused && data.model.caret() == index) s |= ODS_FOCUS;
  return s;
}

void ask_owner(HWND list, const ListBoxData& data, HDC dc, int index, UINT action, const RECT& rect) {
  HWND parent = GetParent(list);
  if (parent == 0) return;
  const ListItem* it = data.model.item(index);
  DRAWITEMSTRUCT d{};
  d.CtlType = ODT_LISTBOX;
  d.CtlID = static_cast<UINT>(GetDlgCtrlID(list));
  d.itemID = static_cast<UINT>(index);
  d.itemAction = action;
  d.itemState = item_state(data, index);
  if (!IsWindowEnabled(list)) d.itemState |= ODS_DISABLED;
  d.hwndItem = list;
  d.hDC = dc;
  d.rcItem = rect;
  d.itemData = it != nullptr ? it->data : 0;
  SendMessage(parent, WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
}

void draw_text_item(HWND list, const ListBoxData& data, HDC dc, int index, const RECT& rect, HBRUSH background,
                    COLORREF text_colour) {
  const ListItem* it = data.model.item(index);
  const bool selected = it != nullptr && it->selected;
  if (selected) {
    fill_colour(dc, rect, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else {
    if (background != 0) FillRect(dc, &rect, background);
    SetTextColor(dc, IsWindowEnabled(list) ? text_colour : GetSysColor(COLOR_GRAYTEXT));
  }
  if (it != nullptr) {
    RECT text = rect;
    text.left = static_cast<INT16>(text.left + 2);
    const UINT tabs = (data.style & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0;
    DrawText(dc, it->text.c_str(), static_cast<int>(it->text.size()), &text,
             DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | tabs);
  }
  if (data.focused && data.model.caret() == index) DrawFocusRect(dc, &rect);
}

void draw_item(HWND list, ListBoxData& data, HDC dc, int index, UINT action, HBRUSH background, COLORREF text) {
  const RECT rect = list_item_rect(list, data, index);
  if (data.owner_draw()) {
    ask_owner(list, data, dc, index, action, rect);
    return;
  }
  draw_text_item(list, data, dc, index, rect, background, text);
}

}  // namespace

RECT list_item_rect(HWND list, const ListBoxData& data, int index) {
  RECT client;
  GetClientRect(list, &client);
  RECT r;
  const int top = (index - data.model.top()) * data.item_height;
  SetRect(&r, 0, top, client.right, top + data.item_height);
  return r;
}

int visible_rows(HWND list, const ListBoxData& data) {
  RECT client;
  GetClientRect(list, &client);
  return std::max(1, client.bottom / std::max(1, data.item_height));
}

void paint_list_box(HWND list, ListBoxData& data, HDC dc) {
  RECT client;
  GetClientRect(list, &client);
  const HFONT previous = data.font != 0 ? static_cast<HFONT>(SelectObject(dc, data.font)) : 0;
  HBRUSH background = ask_parent_colours(list, dc, CTLCOLOR_LISTBOX);
  const COLORREF text = GetTextColor(dc);
  SetBkMode(dc, TRANSPARENT);
  const int rows = visible_rows(list, data) + 1;
  const int last = std::min(data.model.count(), data.model.top() + rows);
  for (int i = data.model.top(); i < last; ++i) draw_item(list, data, dc, i, ODA_DRAWENTIRE, background, text);
  RECT rest = client;
  rest.top = static_cast<INT16>(std::max(0, (last - data.model.top()) * data.item_height));
  if (background != 0 && rest.top < rest.bottom) FillRect(dc, &rest, background);
  // An empty list that has the focus still shows where the caret is.
  if (data.model.count() == 0 && data.focused) {
    RECT first;
    SetRect(&first, 0, 0, client.right, data.item_height);
    DrawFocusRect(dc, &first);
  }
  if (previous != 0) SelectObject(dc, previous);
}

void repaint_list_item(HWND list, ListBoxData& data, int index) {
  if (!data.redraw || !IsWindowVisible(list) || data.model.item(index) == nullptr) return;
  const int offset = index - data.model.top();
  if (offset < 0 || offset > visible_rows(list, data)) return;
  HDC dc = GetDC(list);
  if (dc == 0) return;
  const HFONT previous = data.font != 0 ? static_cast<HFONT>(SelectObject(dc, data.font)) : 0;
  HBRUSH background = ask_parent_colours(list, dc, CTLCOLOR_LISTBOX);
  const COLORREF text = GetTextColor(dc);
  SetBkMode(dc, TRANSPARENT);
  draw_item(list, data, dc, index, ODA_SELECT, background, text);
  if (previous != 0) SelectObject(dc, previous);
  ReleaseDC(list, dc);
}

}  // namespace pnv::user::controls
