// The behaviour of the "ListBox" class: its messages, the mouse and the
// keyboard, and the notifications to its parent.
#include "list_box.h"

#include <algorithm>
#include <cstring>

#include "class_registry.h"
#include "control_common.h"
#include "control_objects.h"

namespace pnv::user::controls {

namespace {

ControlObjects<ListBoxData>& objects() {
  static ControlObjects<ListBoxData> table;
  return table;
}

bool wants_scroll_bar(const ListBoxData& d) { return (d.style & WS_VSCROLL) != 0; }

void notify(HWND list, const ListBoxData& d, UINT code) {
  if (d.combo != 0) {
    SendMessage(d.combo, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(list)), MAKELPARAM(list, code));
    return;
  }
  if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
    if ((d.style & LBS_NOTIFY) == 0) return;
  }
  notify_parent(list, code);
}

void update_scroll_bar(HWND list, ListBoxData& d) {
  if (!wants_scroll_bar(d)) return;
  const int rows = visible_rows(list, d);
  const int top_max = std::max(0, d.model.count() - rows);
  SetScrollRange(list, SB_VERT, 0, top_max, FALSE);
  SetScrollPos(list, SB_VERT, d.model.top(), d.redraw);
}

void redraw_all(HWND list, ListBoxData& d) {
  if (d.redraw) InvalidateRect(list, nullptr, TRUE);
}

void set_top(HWND list, ListBoxData& d, int top) {
  const int before = d.model.top();
  d.model.set_top(top, visible_rows(list, d));
  if (d.model.top() == before) return;
  update_scroll_bar(list, d);
  redraw_all(list, d);
}

void ensure_visible(HWND list, ListBoxData& d, int index) {
  if (index < 0) return;
  const int rows = visible_rows(list, d);
  if (index < d.model.top())
    set_top(list, d, index);
  else if (index >= d.model.top() + rows)
    set_top(list, d, index - rows + 1);
}

int measure_item_height(HWND list, const ListBoxData& d) {
  if (d.owner_draw()) {
    MEASUREITEMSTRUCT m{};
    m.CtlType = ODT_LISTBOX;
    m.CtlID = static_cast<UINT>(GetDlgCtrlID(list));
    m.itemHeight = 16;
    if (HWND parent = GetParent(list)) SendMessage(parent, WM_MEASUREITEM, m.CtlID, reinterpret_cast<LPARAM>(&m));
    return std::max<int>(1, m.itemHeight);
  }
  HDC dc = GetDC(list);
  if (dc == 0) return 16;
  const HFONT previous = d.font != 0 ? static_cast<HFONT>(SelectObject(dc, d.font)) : 0;
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  if (previous != 0) SelectObject(dc, previous);
  ReleaseDC(list, dc);
  return std::max<int>(1, tm.tmHeight);
}

ListItem item_from(const ListBoxData& d, LPARAM lparam) {
  ListItem item;
  if (d.has_strings()) {
    const char* text = reinterpret_cast<const char*>(lparam);
    if (text != nullptr) item.text = text;
  } else {
    item.data = static_cast<DWORD>(lparam);
  }
  return item;
}

// Sorted owner-drawn lists without strings ask the parent to compare.
int compare_items(HWND list, const ListBoxData& d, const ListItem& a, const ListItem& b) {
  if (d.has_strings()) return lstrcmpi(a.text.c_str(), b.text.c_str());
  COMPAREITEMSTRUCT c{};
  c.CtlType = ODT_LISTBOX;
  c.CtlID = static_cast<UINT>(GetDlgCtrlID(list));
  c.hwndItem = list;
  c.itemID1 = static_cast<UINT>(-1);
  c.itemData1 = a.data;
  c.itemID2 = static_cast<UINT>(-1);
  c.itemData2 = b.data;
  HWND parent = GetParent(list);
  if (parent == 0) return 0;
  return static_cast<INT16>(SendMessage(parent, WM_COMPAREITEM, c.CtlID, reinterpret_cast<LPARAM>(&c)));
}

void tell_owner_deleted(HWND list, const ListBoxData& d, int index) {
  if (!d.owner_draw()) return;
  HWND parent = GetParent(list);
  const ListItem* it = d.model.item(index);
  if (parent == 0 || it == nullptr) return;
  DELETEITEMSTRUCT del{};
  del.CtlType = ODT_LISTBOX;
  del.CtlID = static_cast<UINT>(GetDlgCtrlID(list));
  del.itemID = static_cast<UINT>(index);
  del.hwndItem = list;
  del.itemData = it->data;
  SendMessage(parent, WM_DELETEITEM, del.CtlID, reinterpret_cast<LPARAM>(&del));
}

LRESULT add_item(HWND list, ListBoxData& d, LPARAM lparam, int index, bool sorted) {
  ListItem item = item_from(d, lparam);
  const int at =
      sorted ? d.model.insert_sorted(std::move(item),
                                     [&](const ListItem& a, const ListItem& b) { return compare_items(list, d, a, b); })
             : d.model.insert(index, std::move(item));
  if (at == LB_ERRSPACE) {
    notify_parent(list, static_cast<UINT>(LBN_ERRSPACE));
    return LB_ERRSPACE;
  }
  if (at >= 0) {
    update_scroll_bar(list, d);
    redraw_all(list, d);
  }
  return at;
}

LRESULT delete_item(HWND list, ListBoxData& d, int index) {
  if (d.model.item(index) == nullptr) return LB_ERR;
  tell_owner_deleted(list, d, index);
  const int left = d.model.remove(index);
  update_scroll_bar(list, d);
  redraw_all(list, d);
  return left;
}

void reset(HWND list, ListBoxData& d) {
  for (int i = 0; i < d.model.count(); ++i) tell_owner_deleted(list, d, i);
  d.model.clear();
  update_scroll_bar(list, d);
  redraw_all(list, d);
}

LRESULT get_text(const ListBoxData& d, int index, char* out) {
  const ListItem* it = d.model.item(index);
  if (it == nullptr || out == nullptr) return LB_ERR;
  if (!d.has_strings()) {
    std::memcpy(out, &it->data, sizeof it->data);
    return sizeof it->data;
  }
  std::memcpy(out, it->text.c_str(), it->text.size() + 1);
  return static_cast<LRESULT>(it->text.size());
}

// Selects one item alone (single and extended lists) and tells the parent
// when that changed the selection.
void choose(HWND list, ListBoxData& d, int index) {
  if (d.model.item(index) == nullptr) return;
  const int caret_before = d.model.caret();
  bool changed = false;
  if (d.mode() == SelectionMode::kSingle) {
    changed = d.model.current() != index;
    const int before = d.model.current();
    d.model.set_current(index);
    repaint_list_item(list, d, before);
  } else {
    const std::vector<int> before = d.model.selected_items();
    changed = !(before.size() == 1 && before[0] == index);
    d.model.set_selected(-1, false);
    d.model.set_selected(index, true);
    d.model.set_caret(index);
    for (int i : before) repaint_list_item(list, d, i);
  }
  repaint_list_item(list, d, caret_before);
  ensure_visible(list, d, index);
  repaint_list_item(list, d, index);
  if (changed) notify(list, d, LBN_SELCHANGE);
}

void toggle(HWND list, ListBoxData& d, int index) {
  ListItem* it = d.model.item(index);
  if (it == nullptr) return;
  const int caret_before = d.model.caret();
  it->selected = !it->selected;
  d.model.set_caret(index);
  repaint_list_item(list, d, caret_before);
  repaint_list_item(list, d, index);
  notify(list, d, LBN_SELCHANGE);
}

// Extended selection: Shift extends from the anchor, Control adds.
void extend_to(HWND list, ListBoxData& d, int index, bool shift, bool control) {
  if (d.model.item(index) == nullptr) return;
  if (!shift && !control) {
    choose(list, d, index);
    d.model.set_anchor(index);
    return;
  }
  if (control && !shift) {
    toggle(list, d, index);
    d.model.set_anchor(index);
    return;
  }
  if (!control) d.model.set_selected(-1, false);
  d.model.select_range(d.model.anchor(), index, true);
  d.model.set_caret(index);
  ensure_visible(list, d, index);
  redraw_all(list, d);
  notify(list, d, LBN_SELCHANGE);
}

int item_at(HWND list, const ListBoxData& d, POINT p) {
  const int row = p.y < 0 ? -1 : p.y / std::max(1, d.item_height);
  return std::clamp(d.model.top() + row, 0, std::max(0, d.model.count() - 1));
}

void mouse_down(HWND list, ListBoxData& d, POINT p) {
  if (d.combo != 0) {
    // A drop-down list holds the capture while it shows: a press outside
    // it closes it; one inside follows the pointer like any list.
    RECT client;
    GetClientRect(list, &client);
    if (!PtInRect(&client, p)) {
      SendMessage(d.combo, kComboListDone, FALSE, 0);
      return;
    }
    d.tracking = true;
    SetCapture(list);
    if (d.model.count() > 0) choose(list, d, item_at(list, d, p));
    return;
  }
  if (GetFocus() != list) SetFocus(list);
  SetCapture(list);
  d.tracking = true;
  if (d.model.count() == 0) return;
  const int index = item_at(list, d, p);
  switch (d.mode()) {
    case SelectionMode::kSingle:
      choose(list, d, index);
      break;
    case SelectionMode::kMultiple:
      toggle(list, d, index);
      break;
    case SelectionMode::kExtended:
      extend_to(list, d, index, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0);
      break;
  }
}

// While the button is held the selection follows the pointer; above or
// below the list it scrolls one row at a time.
void mouse_track(HWND list, ListBoxData& d, POINT p) {
  if (!d.tracking || d.model.count() == 0) return;
  RECT client;
  GetClientRect(list, &client);
  if (d.combo != 0 && !PtInRect(&client, p)) return;
  int index = item_at(list, d, p);
  if (p.y < 0) index = std::max(0, d.model.top() - 1);
  if (p.y >= client.bottom) index = std::min(d.model.count() - 1, d.model.top() + visible_rows(list, d));
  if (d.mode() == SelectionMode::kMultiple) {
    const int before = d.model.caret();
    if (before == index) return;
    d.model.set_caret(index);
    ensure_visible(list, d, index);
    repaint_list_item(list, d, before);
    repaint_list_item(list, d, index);
    return;
  }
  if (d.mode() == SelectionMode::kExtended) {
    extend_to(list, d, index, true, false);
    return;
  }
  choose(list, d, index);
}

void mouse_up(HWND list, ListBoxData& d, POINT p) {
  if (d.combo != 0) {
    const bool was_tracking = d.tracking;
    d.tracking = false;
    RECT client;
    GetClientRect(list, &client);
    // The release that ends the press which dropped the list down lands
    // outside it and leaves it open.
    if (was_tracking && PtInRect(&client, p)) SendMessage(d.combo, kComboListDone, TRUE, 0);
    return;
  }
  if (!d.tracking) return;
  d.tracking = false;
  if (GetCapture() == list) ReleaseCapture();
}

void mouse_up(HWND list, ListBoxData& d) {
  if (!d.tracking) return;
  d.tracking = false;
  if (GetCapture() == list) ReleaseCapture();
}

int target_for_key(HWND list, const ListBoxData& d, WPARAM key) {
  const int n = d.model.count();
  const int caret = d.mode() == SelectionMode::kSingle && d.model.current() >= 0 ? d.model.current() : d.model.caret();
  const int page = std::max(1, visible_rows(list, d) - 1);
  switch (key) {
    case VK_UP:
      return std::max(0, caret - 1);
    case VK_DOWN:
      return std::min(n - 1, d.model.current() < 0 && d.mode() == SelectionMode::kSingle ? 0 : caret + 1);
    case VK_PRIOR:
      return std::max(0, caret - page);
    case VK_NEXT:
      return std::min(n - 1, caret + page);
    case VK_HOME:
      return 0;
    case VK_END:
      return n - 1;
    default:
      return -1;
  }
}

bool key_down(HWND list, ListBoxData& d, WPARAM key) {
  if (d.model.count() == 0) return false;
  if (key == VK_SPACE && d.mode() == SelectionMode::kMultiple) {
    toggle(list, d, d.model.caret());
    return true;
  }
  const int target = target_for_key(list, d, key);
  if (target < 0) return false;
  if (d.mode() == SelectionMode::kMultiple) {
    const int before = d.model.caret();
    d.model.set_caret(target);
    ensure_visible(list, d, target);
    repaint_list_item(list, d, before);
    repaint_list_item(list, d, target);
  } else if (d.mode() == SelectionMode::kExtended) {
    extend_to(list, d, target, GetKeyState(VK_SHIFT) < 0, false);
  } else {
    choose(list, d, target);
  }
  return true;
}

// A typed character selects the next item that starts with it.
void char_search(HWND list, ListBoxData& d, WPARAM ch) {
  if (!d.has_strings() || ch < ' ') return;
  const char text[2] = {static_cast<char>(ch), 0};
  const int start = d.mode() == SelectionMode::kSingle ? d.model.current() : d.model.caret();
  const int found = d.model.find(start, text, false);
  if (found < 0) return;
  if (d.mode() == SelectionMode::kMultiple) {
    const int before = d.model.caret();
    d.model.set_caret(found);
    ensure_visible(list, d, found);
    repaint_list_item(list, d, before);
    repaint_list_item(list, d, found);
  } else {
    choose(list, d, found);
  }
}

void own_scroll(HWND list, ListBoxData& d, WPARAM code, LPARAM lparam) {
  const int rows = visible_rows(list, d);
  int top = d.model.top();
  switch (code) {
    case SB_LINEUP:
      --top;
      break;
    case SB_LINEDOWN:
      ++top;
      break;
    case SB_PAGEUP:
      top -= std::max(1, rows - 1);
      break;
    case SB_PAGEDOWN:
      top += std::max(1, rows - 1);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      top = static_cast<INT16>(LOWORD(lparam));
      break;
    case SB_TOP:
      top = 0;
      break;
    case SB_BOTTOM:
      top = d.model.count();
      break;
    default:
      return;
  }
  set_top(list, d, top);
}

void set_focus_state(HWND list, ListBoxData& d, bool focused) {
  d.focused = focused;
  if (d.model.count() == 0)
    redraw_all(list, d);
  else
    repaint_list_item(list, d, d.model.caret());
  notify(list, d, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

LRESULT handle_list_message(HWND list, ListBoxData& d, UINT message, WPARAM wparam, LPARAM lparam) {
  const bool single = d.mode() == SelectionMode::kSingle;
  switch (message) {
    case LB_ADDSTRING:
      return add_item(list, d, lparam, -1, (d.style & LBS_SORT) != 0);
    case LB_INSERTSTRING:
      return add_item(list, d, lparam, static_cast<INT16>(wparam), false);
    case LB_DELETESTRING:
      return delete_item(list, d, static_cast<INT16>(wparam));
    case LB_RESETCONTENT:
      reset(list, d);
      return 0;
    case LB_GETCOUNT:
      return d.model.count();
    case LB_SETCURSEL: {
      if (!single) return LB_ERR;
      const int index = static_cast<INT16>(wparam);
      const int before = d.model.current();
      if (!d.model.set_current(index)) return LB_ERR;
      repaint_list_item(list, d, before);
      repaint_list_item(list, d, index);
      ensure_visible(list, d, index);
      return index < 0 ? LB_ERR : index;
    }
    case LB_GETCURSEL:
      return single ? d.model.current() : d.model.caret();
    case LB_SETSEL: {
      if (single) return LB_ERR;
      const int index = static_cast<INT16>(LOWORD(lparam));
      if (!d.model.set_selected(index, wparam != 0)) return LB_ERR;
      if (index >= 0) d.model.set_caret(index);
      if (index < 0)
        redraw_all(list, d);
      else
        repaint_list_item(list, d, index);
      return 0;
    }
    case LB_GETSEL: {
      const ListItem* it = d.model.item(static_cast<INT16>(wparam));
      return it == nullptr ? LB_ERR : (it->selected ? 1 : 0);
    }
    case LB_SELITEMRANGE:
      if (single) return LB_ERR;
      d.model.select_range(static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam)), wparam != 0);
      redraw_all(list, d);
      return 0;
    case LB_GETSELCOUNT:
      return single ? LB_ERR : d.model.selected_count();
    case LB_GETSELITEMS: {
      if (single) return LB_ERR;
      auto* out = reinterpret_cast<INT16*>(lparam);
      const std::vector<int> items = d.model.selected_items();
      const int n = std::min<int>(static_cast<int>(items.size()), wparam);
      for (int i = 0; i < n && out != nullptr; ++i) out[i] = static_cast<INT16>(items[static_cast<size_t>(i)]);
      return out == nullptr ? LB_ERR : n;
    }
    case LB_GETTEXT:
      return get_text(d, static_cast<INT16>(wparam), reinterpret_cast<char*>(lparam));
    case LB_GETTEXTLEN: {
      const ListItem* it = d.model.item(static_cast<INT16>(wparam));
      if (it == nullptr) return LB_ERR;
      return d.has_strings() ? static_cast<LRESULT>(it->text.size()) : static_cast<LRESULT>(sizeof it->data);
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      if (!d.has_strings()) return d.model.find_data(static_cast<INT16>(wparam), static_cast<DWORD>(lparam));
      return d.model.find(static_cast<INT16>(wparam), reinterpret_cast<const char*>(lparam),
                          message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
      const int found = d.has_strings()
                            ? d.model.find(static_cast<INT16>(wparam), reinterpret_cast<const char*>(lparam), false)
                            : d.model.find_data(static_cast<INT16>(wparam), static_cast<DWORD>(lparam));
      if (found < 0 || !single) return LB_ERR;
      handle_list_message(list, d, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
      return found;
    }
    case LB_GETTOPINDEX:
      return d.model.top();
    case LB_SETTOPINDEX:
      if (d.model.item(static_cast<INT16>(wparam)) == nullptr) return LB_ERR;
      set_top(list, d, static_cast<INT16>(wparam));
      return 0;
    case LB_GETITEMRECT: {
      auto* out = reinterpret_cast<RECT*>(lparam);
      const int index = static_cast<INT16>(wparam);
      if (out == nullptr || (d.model.item(index) == nullptr && !(index == 0 && d.model.count() == 0))) return LB_ERR;
      *out = list_item_rect(list, d, index);
      return 1;
    }
    case LB_GETITEMDATA: {
      const ListItem* it = d.model.item(static_cast<INT16>(wparam));
      return it == nullptr ? LB_ERR : static_cast<LRESULT>(it->data);
    }
    case LB_SETITEMDATA: {
      ListItem* it = d.model.item(static_cast<INT16>(wparam));
      if (it == nullptr) return LB_ERR;
      it->data = static_cast<DWORD>(lparam);
      return 0;
    }
    case LB_SETCARETINDEX: {
      const int before = d.model.caret();
      if (!d.model.set_caret(static_cast<INT16>(wparam))) return LB_ERR;
      ensure_visible(list, d, d.model.caret());
      repaint_list_item(list, d, before);
      repaint_list_item(list, d, d.model.caret());
      return 0;
    }
    case LB_GETCARETINDEX:
      return d.model.caret();
    case LB_SETITEMHEIGHT:
      if (LOWORD(lparam) == 0 || LOWORD(lparam) > 255) return LB_ERR;
      d.item_height = LOWORD(lparam);
      update_scroll_bar(list, d);
      redraw_all(list, d);
      return 0;
    case LB_GETITEMHEIGHT:
      return d.item_height;
    case LB_DIR:
      return list_box_directory(list, wparam, reinterpret_cast<LPCSTR>(lparam));
    default:
      return LB_ERR;
  }
}

}  // namespace

ListBoxData* list_box_data(HWND list) { return objects().find(list); }

LRESULT CALLBACK list_box_proc(HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    ListBoxData* d = objects().make(list);
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
    d->style = cs != nullptr ? static_cast<DWORD>(cs->style) : 0;
    d->redraw = (d->style & LBS_NOREDRAW) == 0;
    char class_name[16] = {};
    GetClassName(list, class_name, sizeof class_name);
    if (lstrcmpi(class_name, kComboListClass) == 0 && cs != nullptr)
      d->combo = static_cast<HWND>(reinterpret_cast<uintptr_t>(cs->lpCreateParams));
    return DefWindowProc(list, message, wparam, lparam);
  }
  ListBoxData* d = objects().find(list);
  if (d == nullptr) return DefWindowProc(list, message, wparam, lparam);
  if (message >= LB_ADDSTRING && message <= LB_FINDSTRINGEXACT)
    return handle_list_message(list, *d, message, wparam, lparam);
  switch (message) {
    case WM_CREATE:
      d->item_height = measure_item_height(list, *d);
      update_scroll_bar(list, *d);
      return 0;
    case WM_NCDESTROY: {
      for (int i = 0; i < d->model.count(); ++i) tell_owner_deleted(list, *d, i);
      objects().drop(list);
      return DefWindowProc(list, message, wparam, lparam);
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(list, &ps);
      if (dc != 0 && d->redraw) paint_list_box(list, *d, dc);
      EndPaint(list, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      d->model.set_top(d->model.top(), visible_rows(list, *d));
      update_scroll_bar(list, *d);
      return 0;
    case WM_SETREDRAW:
      d->redraw = wparam != 0;
      if (d->redraw) {
        update_scroll_bar(list, *d);
        InvalidateRect(list, nullptr, TRUE);
      }
      return 0;
    case WM_SETFONT:
      d->font = static_cast<HFONT>(wparam);
      if (!d->owner_draw()) d->item_height = measure_item_height(list, *d);
      update_scroll_bar(list, *d);
      if (LOWORD(lparam)) InvalidateRect(list, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return d->font;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      set_focus_state(list, *d, true);
      return 0;
    case WM_KILLFOCUS:
      mouse_up(list, *d);
      set_focus_state(list, *d, false);
      return 0;
    case WM_ENABLE:
      InvalidateRect(list, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN:
      mouse_down(list, *d, mouse_point(lparam));
      return 0;
    case WM_LBUTTONDBLCLK:
      mouse_down(list, *d, mouse_point(lparam));
      notify(list, *d, LBN_DBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      mouse_track(list, *d, mouse_point(lparam));
      return 0;
    case WM_LBUTTONUP:
      mouse_up(list, *d, mouse_point(lparam));
      return 0;
    case WM_CANCELMODE:
      mouse_up(list, *d);
      return 0;
    case WM_KEYDOWN:
      if (key_down(list, *d, wparam)) return 0;
      break;
    case WM_CHAR:
      char_search(list, *d, wparam);
      return 0;
    case WM_VSCROLL:
      own_scroll(list, *d, wparam, lparam);
      return 0;
    default:
      break;
  }
  return DefWindowProc(list, message, wparam, lparam);
}

namespace {

WNDCLASS list_box_class() {
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = list_box_proc;
  wc.lpszClassName = "ListBox";
  return wc;
}

const SystemClass s_list_box_class(list_box_class());

WNDCLASS combo_list_class() {
  WNDCLASS wc = list_box_class();
  wc.style = CS_DBLCLKS | CS_SAVEBITS;
  wc.lpszClassName = kComboListClass;
  return wc;
}

const SystemClass s_combo_list_class(combo_list_class());

}  // namespace

}  // namespace pnv::user::controls
