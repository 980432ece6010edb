// The behaviour of the "ComboBox" class: its children, dropping the list
// down and closing it, the keyboard, and what it tells its parent.
#include "combo_box.h"

#include <algorithm>
#include <string>

#include "class_registry.h"
#include "control_common.h"
#include "control_objects.h"
#include "list_box.h"

namespace pnv::user::controls {

namespace {

ControlObjects<ComboData>& objects() {
  static ControlObjects<ComboData> table;
  return table;
}

HWND combo_of_child(HWND child) { return GetParent(child); }

void notify(HWND combo, UINT code) { notify_parent(combo, code); }

std::string list_text(const ComboData& d, int index) {
  const int n = static_cast<int>(SendMessage(d.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
  if (n < 0) return {};
  std::string text(static_cast<size_t>(n) + 1, '\0');
  SendMessage(d.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(n));
  return text;
}

// The edit field shows the chosen item, all of it selected.
void show_choice(HWND combo, ComboData& d) {
  const int index = static_cast<int>(SendMessage(d.list, LB_GETCURSEL, 0, 0));
  if (d.edit != 0) {
    const std::string text = index >= 0 ? list_text(d, index) : std::string();
    SetWindowText(d.edit, text.c_str());
    SendMessage(d.edit, EM_SETSEL, 0, MAKELPARAM(0, -1));
  } else {
    InvalidateRect(combo, nullptr, FALSE);
  }
}

// The list's place on the screen, under the field.
void place_list(HWND combo, const ComboData& d) {
  RECT r;
  GetWindowRect(combo, &r);
  const int width = r.right - r.left;
  SetWindowPos(d.list, 0, r.left, r.top + d.field_height, width, d.list_height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void drop_down(HWND combo, ComboData& d, bool track) {
  if (!d.drops_down() || d.dropped) return;
  notify(combo, CBN_DROPDOWN);
  d.dropped = true;
  place_list(combo, d);
  const int index = static_cast<int>(SendMessage(d.list, LB_GETCURSEL, 0, 0));
  if (index >= 0) SendMessage(d.list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
  InvalidateRect(combo, nullptr, FALSE);
  SetCapture(d.list);
  if (ListBoxData* ld = list_box_data(d.list)) ld->tracking = track;
}

void close_up(HWND combo, ComboData& d) {
  if (!d.dropped) return;
  d.dropped = false;
  if (GetCapture() == d.list) ReleaseCapture();
  if (ListBoxData* ld = list_box_data(d.list)) ld->tracking = false;
  ShowWindow(d.list, SW_HIDE);
  InvalidateRect(combo, nullptr, FALSE);
  notify(combo, CBN_CLOSEUP);
}

void create_children(HWND combo, ComboData& d, const CREATESTRUCT& cs) {
  HINSTANCE instance = cs.hInstance;
  d.field_height = std::max(GetSystemMetrics(SM_CYVSCROLL) + 2, 20);
  const int width = cs.cx;
  const int button = d.drops_down() ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  if (d.kind() != CBS_DROPDOWNLIST) {
    DWORD edit_style = WS_CHILD | WS_VISIBLE | WS_BORDER;
    if (d.style & CBS_AUTOHSCROLL) edit_style |= ES_AUTOHSCROLL;
    const int edit_width = d.drops_down() ? width - button - 4 : width;
    d.edit = CreateWindow("Edit", "", edit_style, 0, 0, std::max(1, edit_width), d.field_height, combo,
                          static_cast<HMENU>(kComboEditId), instance, nullptr);
  }
  DWORD list_style = WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
  if (d.style & CBS_SORT) list_style |= LBS_SORT;
  if (d.style & CBS_OWNERDRAWFIXED) list_style |= LBS_OWNERDRAWFIXED;
  if (d.style & CBS_HASSTRINGS) list_style |= LBS_HASSTRINGS;
  if (d.drops_down()) {
    d.list_height = std::max(cs.cy - d.field_height, d.field_height);
    // A pop-up's menu argument is a menu: the drop-down list goes without an id.
    d.list = CreateWindow(kComboListClass, "", WS_POPUP | list_style, 0, 0, width, d.list_height, combo, 0, instance,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(combo)));
    // The combo box itself is only as high as its field.
    SetWindowPos(combo, 0, 0, 0, width, d.field_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    d.list_height = std::max(0, cs.cy - d.field_height);
    d.list = CreateWindow(kComboListClass, "", WS_CHILD | WS_VISIBLE | list_style, 0, d.field_height, width,
                          d.list_height, combo, static_cast<HMENU>(kComboListId), instance,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(combo)));
  }
}

// The list moved its selection (a click, the pointer passing over it while
// held, the keyboard).
void list_selection_changed(HWND combo, ComboData& d) {
  show_choice(combo, d);
  notify(combo, CBN_SELCHANGE);
}

void from_child(HWND combo, ComboData& d, HWND child, UINT code) {
  if (child == d.edit) {
    switch (code) {
      case EN_CHANGE:
        notify(combo, CBN_EDITCHANGE);
        break;
      case EN_UPDATE:
        notify(combo, CBN_EDITUPDATE);
        break;
      case EN_SETFOCUS:
        if (!d.focused) {
          d.focused = true;
          notify(combo, CBN_SETFOCUS);
        }
        break;
      case EN_KILLFOCUS:
        if (d.focused && GetFocus() != combo) {
          d.focused = false;
          close_up(combo, d);
          notify(combo, CBN_KILLFOCUS);
        }
        break;
      default:
        break;
    }
    return;
  }
  if (child == d.list) {
    if (code == LBN_SELCHANGE) list_selection_changed(combo, d);
    if (code == LBN_DBLCLK) notify(combo, CBN_DBLCLK);
  }
}

// Moves the selection by the keyboard with the list closed.
void step_selection(HWND combo, ComboData& d, int delta) {
  const int count = static_cast<int>(SendMessage(d.list, LB_GETCOUNT, 0, 0));
  if (count <= 0) return;
  const int current = static_cast<int>(SendMessage(d.list, LB_GETCURSEL, 0, 0));
  const int next = std::clamp(current < 0 ? 0 : current + delta, 0, count - 1);
  if (next == current) return;
  SendMessage(d.list, LB_SETCURSEL, static_cast<WPARAM>(next), 0);
  list_selection_changed(combo, d);
}

bool key_down(HWND combo, ComboData& d, WPARAM key) {
  const bool alt = GetKeyState(VK_MENU) < 0;
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP)) || (d.extended_ui && key == VK_DOWN && !d.dropped)) {
    if (d.dropped)
      close_up(combo, d);
    else
      drop_down(combo, d, false);
    return true;
  }
  if (key == VK_ESCAPE && d.dropped) {
    close_up(combo, d);
    return true;
  }
  if (key == VK_UP || key == VK_DOWN) {
    step_selection(combo, d, key == VK_UP ? -1 : 1);
    return true;
  }
  return false;
}

// The edit field of a combo box passes the keys that work the list to it.
WNDPROC s_edit_proc = nullptr;

LRESULT CALLBACK combo_edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    HWND combo = combo_of_child(edit);
    ComboData* d = objects().find(combo);
    if (d != nullptr &&
        (wparam == VK_UP || wparam == VK_DOWN || wparam == VK_F4 || (wparam == VK_ESCAPE && d->dropped)))
      if (key_down(combo, *d, wparam)) return 0;
  }
  return CallWindowProc(s_edit_proc, edit, message, wparam, lparam);
}

void take_edit_keys(const ComboData& d) {
  if (d.edit == 0) return;
  const LONG token = PnvProcToken(reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(combo_edit_proc)));
  const LONG previous = SetWindowLong(d.edit, GWL_WNDPROC, token);
  // The old procedure's token is what CallWindowProc takes.
  if (s_edit_proc == nullptr) s_edit_proc = reinterpret_cast<WNDPROC>(static_cast<intptr_t>(previous));
}

void mouse_down(HWND combo, ComboData& d, POINT p) {
  if (d.kind() == CBS_SIMPLE) return;
  const RECT button = combo_button_rect(combo, d);
  const bool on_button = PtInRect(&button, p) != 0;
  if (d.kind() == CBS_DROPDOWNLIST || on_button) {
    if (GetFocus() != combo && GetFocus() != d.edit) SetFocus(d.edit != 0 ? d.edit : combo);
    if (d.dropped)
      close_up(combo, d);
    else
      drop_down(combo, d, true);
  }
}

LRESULT combo_message(HWND combo, ComboData& d, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case CB_ADDSTRING:
      return SendMessage(d.list, LB_ADDSTRING, 0, lparam);
    case CB_INSERTSTRING:
      return SendMessage(d.list, LB_INSERTSTRING, wparam, lparam);
    case CB_DELETESTRING:
      return SendMessage(d.list, LB_DELETESTRING, wparam, 0);
    case CB_RESETCONTENT:
      SendMessage(d.list, LB_RESETCONTENT, 0, 0);
      if (d.edit != 0) SetWindowText(d.edit, "");
      InvalidateRect(combo, nullptr, FALSE);
      return CB_OKAY;
    case CB_GETCOUNT:
      return SendMessage(d.list, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL:
      return SendMessage(d.list, LB_GETCURSEL, 0, 0);
    case CB_SETCURSEL: {
      const LRESULT r = SendMessage(d.list, LB_SETCURSEL, wparam, 0);
      show_choice(combo, d);
      return r;
    }
    case CB_GETLBTEXT:
      return SendMessage(d.list, LB_GETTEXT, wparam, lparam);
    case CB_GETLBTEXTLEN:
      return SendMessage(d.list, LB_GETTEXTLEN, wparam, 0);
    case CB_FINDSTRING:
      return SendMessage(d.list, LB_FINDSTRING, wparam, lparam);
    case CB_FINDSTRINGEXACT:
      return SendMessage(d.list, LB_FINDSTRINGEXACT, wparam, lparam);
    case CB_SELECTSTRING: {
      const LRESULT r = SendMessage(d.list, LB_SELECTSTRING, wparam, lparam);
      if (r >= 0) show_choice(combo, d);
      return r;
    }
    case CB_GETITEMDATA:
      return SendMessage(d.list, LB_GETITEMDATA, wparam, 0);
    case CB_SETITEMDATA:
      return SendMessage(d.list, LB_SETITEMDATA, wparam, lparam);
    case CB_DIR:
      return SendMessage(d.list, LB_DIR, wparam, lparam);
    case CB_LIMITTEXT:
      if (d.edit == 0) return CB_ERR;
      SendMessage(d.edit, EM_LIMITTEXT, wparam, 0);
      return TRUE;
    case CB_GETEDITSEL:
      return d.edit != 0 ? SendMessage(d.edit, EM_GETSEL, 0, 0) : CB_ERR;
    case CB_SETEDITSEL:
      return d.edit != 0 ? SendMessage(d.edit, EM_SETSEL, 0, lparam) : CB_ERR;
    case CB_SHOWDROPDOWN:
      if (wparam)
        drop_down(combo, d, false);
      else
        close_up(combo, d);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return d.dropped ? TRUE : FALSE;
    case CB_SETEXTENDEDUI:
      d.extended_ui = wparam != 0;
      return CB_OKAY;
    case CB_GETEXTENDEDUI:
      return d.extended_ui ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
      auto* out = reinterpret_cast<RECT*>(lparam);
      if (out == nullptr) return CB_ERR;
      GetWindowRect(combo, out);
      out->bottom = static_cast<INT16>(out->top + d.field_height + d.list_height);
      return CB_OKAY;
    }
    case CB_SETITEMHEIGHT:
      return SendMessage(d.list, LB_SETITEMHEIGHT, 0, lparam);
    case CB_GETITEMHEIGHT:
      return SendMessage(d.list, LB_GETITEMHEIGHT, 0, 0);
    default:
      return CB_ERR;
  }
}

}  // namespace

ComboData* combo_data(HWND combo) { return objects().find(combo); }

LRESULT CALLBACK combo_box_proc(HWND combo, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    ComboData* d = objects().make(combo);
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
    d->style = cs != nullptr ? static_cast<DWORD>(cs->style) : 0;
    // The scroll-bar styles are the list's; the combo box shows none itself.
    const DWORD own = static_cast<DWORD>(GetWindowLong(combo, GWL_STYLE));
    SetWindowLong(combo, GWL_STYLE, static_cast<LONG>(own & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL)));
    return DefWindowProc(combo, message, wparam, lparam);
  }
  ComboData* d = objects().find(combo);
  if (d == nullptr) return DefWindowProc(combo, message, wparam, lparam);
  if (message >= CB_GETEDITSEL && message <= CB_FINDSTRINGEXACT)
    return combo_message(combo, *d, message, wparam, lparam);
  switch (message) {
    case WM_CREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
      if (cs == nullptr) return -1;
      create_children(combo, *d, *cs);
      if (d->list == 0 || (d->kind() != CBS_DROPDOWNLIST && d->edit == 0)) return -1;
      take_edit_keys(*d);
      return 0;
    }
    case WM_DESTROY:
      // The drop-down list is a pop-up of its own: it goes with the combo box.
      if (d->list != 0 && d->drops_down()) DestroyWindow(d->list);
      d->list = 0;
      break;
    case WM_NCDESTROY:
      objects().drop(combo);
      return DefWindowProc(combo, message, wparam, lparam);
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(combo, &ps);
      if (dc != 0) paint_combo_box(combo, *d, dc);
      EndPaint(combo, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_COMMAND:
      from_child(combo, *d, static_cast<HWND>(LOWORD(lparam)), HIWORD(lparam));
      return 0;
    case WM_CTLCOLOR: {
      // The children's colour requests go through here, so a program that
      // subclasses the combo box sees them; then on to the parent.
      HWND parent = GetParent(combo);
      LRESULT brush = parent != 0 ? SendMessage(parent, WM_CTLCOLOR, wparam, lparam) : 0;
      if (brush == 0) brush = DefWindowProc(combo, WM_CTLCOLOR, wparam, lparam);
      return brush;
    }
    case kComboListDone:
      close_up(combo, *d);
      return 0;
    case WM_SETFOCUS:
      if (d->edit != 0) {
        SetFocus(d->edit);
      } else {
        d->focused = true;
        InvalidateRect(combo, nullptr, FALSE);
        notify(combo, CBN_SETFOCUS);
      }
      return 0;
    case WM_KILLFOCUS:
      if (d->edit == 0 && d->focused) {
        d->focused = false;
        close_up(combo, *d);
        InvalidateRect(combo, nullptr, FALSE);
        notify(combo, CBN_KILLFOCUS);
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      mouse_down(combo, *d, mouse_point(lparam));
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (key_down(combo, *d, wparam)) return 0;
      break;
    case WM_CHAR:
      if (d->edit == 0) {
        SendMessage(d->list, WM_CHAR, wparam, lparam);
        return 0;
      }
      break;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      d->font = static_cast<HFONT>(wparam);
      if (d->edit != 0) SendMessage(d->edit, WM_SETFONT, wparam, lparam);
      SendMessage(d->list, WM_SETFONT, wparam, lparam);
      if (LOWORD(lparam)) InvalidateRect(combo, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return d->font;
    case WM_SETTEXT:
      if (d->edit != 0) return SendMessage(d->edit, WM_SETTEXT, wparam, lparam);
      break;
    case WM_GETTEXT:
      if (d->edit != 0) return SendMessage(d->edit, WM_GETTEXT, wparam, lparam);
      if (lparam != 0 && wparam > 0) {
        const int index = static_cast<int>(SendMessage(d->list, LB_GETCURSEL, 0, 0));
        const std::string text = index >= 0 ? list_text(*d, index) : std::string();
        const size_t n = std::min<size_t>(text.size(), wparam - 1u);
        text.copy(reinterpret_cast<char*>(lparam), n);
        reinterpret_cast<char*>(lparam)[n] = '\0';
        return static_cast<LRESULT>(n);
      }
      return 0;
    case WM_GETTEXTLENGTH: {
      if (d->edit != 0) return SendMessage(d->edit, WM_GETTEXTLENGTH, 0, 0);
      // A drop-down list's text is its selected item, as WM_GETTEXT answers.
      const int index = static_cast<int>(SendMessage(d->list, LB_GETCURSEL, 0, 0));
      return index >= 0 ? static_cast<LRESULT>(list_text(*d, index).size()) : 0;
    }
    case WM_ENABLE:
      if (d->edit != 0) EnableWindow(d->edit, wparam != 0);
      EnableWindow(d->list, wparam != 0);
      InvalidateRect(combo, nullptr, FALSE);
      return 0;
    default:
      break;
  }
  return DefWindowProc(combo, message, wparam, lparam);
}

namespace {

WNDCLASS combo_box_class() {
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = combo_box_proc;
  wc.lpszClassName = "ComboBox";
  return wc;
}

const SystemClass s_combo_box_class(combo_box_class());

}  // namespace

}  // namespace pnv::user::controls
