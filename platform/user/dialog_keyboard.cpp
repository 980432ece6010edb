// The dialog keyboard interface: IsDialogMessage with Tab and Shift+Tab,
// arrows within groups, Enter and Escape, and mnemonics; the tab and group
// order functions.
#include <cctype>
#include <string>

#include "dialog_state.h"
#include "dispatch.h"
#include "guard.h"
#include "kernel.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

// A control's own state: the dialog may not be shown yet (WM_INITDIALOG).
bool usable(HWND control) {
  const DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

DWORD style_of(HWND w) { return static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)); }

// The direct child of the dialog that holds window (itself when it is one).
HWND control_of(HWND dialog, HWND window) {
  while (window != 0 && GetParent(window) != dialog) {
    const HWND parent = GetParent(window);
    if (parent == 0 || !IsChild(dialog, window)) return 0;
    window = parent;
  }
  return window;
}

HWND next_sibling_wrapping(HWND dialog, HWND control, bool previous) {
  HWND next = GetWindow(control, previous ? GW_HWNDPREV : GW_HWNDNEXT);
  if (next == 0) next = GetWindow(GetWindow(dialog, GW_CHILD), previous ? GW_HWNDLAST : GW_HWNDFIRST);
  return next;
}

bool in_combo_box(HWND window) {
  char name[16];
  for (HWND w = window; w != 0; w = GetParent(w)) {
    if (GetClassName(w, name, sizeof name) > 0 && lstrcmpi(name, "ComboBox") == 0) return true;
    if (!(style_of(w) & WS_CHILD)) break;
  }
  return false;
}

void click(HWND control) {
  // A click as a person makes it, so the control notifies as it always does.
  SendMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessage(control, WM_LBUTTONUP, 0, 0);
}

// The mnemonic of a text: the character after a single '&'.
int mnemonic_of(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<unsigned char>(AnsiUpperChar(static_cast<BYTE>(text[i + 1])));
  }
  return 0;
}

std::string text_of(HWND w) {
  char buffer[256];
  const int n = GetWindowText(w, buffer, sizeof buffer);
  return std::string(buffer, static_cast<size_t>(n > 0 ? n : 0));
}

// A label is a static control whatever procedure it has now: a program's
// or a kit's redefined static procedure may keep the text through
// DefWindowProc and so no longer answer DLGC_STATIC, but it stays of the
// static class.
bool is_label(HWND control, LRESULT code) {
  if ((code & DLGC_STATIC) != 0) return true;
  char name[16];
  return GetClassName(control, name, sizeof name) > 0 && lstrcmpi(name, "Static") == 0;
}

// What a label's mnemonic focuses: the next tab stop after it in the
// dialog's order (the control a label is placed before), or none.
HWND labelled_control(HWND dialog, HWND label) {
  HWND target = label;
  for (;;) {
    target = next_sibling_wrapping(dialog, target, false);
    if (target == label) return 0;
    if ((style_of(target) & WS_TABSTOP) != 0 && usable(target) &&
        !is_label(target, SendMessage(target, WM_GETDLGCODE, 0, 0)))
      return target;
  }
}

bool take_mnemonic(HWND dialog, HWND from, int character) {
  const int wanted = AnsiUpperChar(static_cast<BYTE>(character));
  HWND start = control_of(dialog, from);
  if (start == 0) start = GetWindow(dialog, GW_CHILD);
  if (start == 0) return false;
  HWND c = start;
  do {
    c = next_sibling_wrapping(dialog, c, false);
    const LRESULT code = SendMessage(c, WM_GETDLGCODE, 0, 0);
    if ((style_of(c) & WS_VISIBLE) == 0 || mnemonic_of(text_of(c)) != wanted) continue;
    const bool label = is_label(c, code);
    if ((style_of(c) & SS_NOPREFIX) != 0 && label) continue;
    if (label) {
      if (const HWND target = labelled_control(dialog, c)) dialog_focus(dialog, target);
      return true;
    }
    if (!usable(c)) continue;
    if ((code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)) != 0) {
      dialog_focus(dialog, c);
      click(c);
    } else {
      dialog_focus(dialog, c);
    }
    return true;
  } while (c != start);
  return false;
}

void press_button(HWND dialog, WORD id) {
  const HWND button = GetDlgItem(dialog, id);
  if (button != 0 && !IsWindowEnabled(button)) return;
  SendMessage(dialog, WM_COMMAND, id, MAKELPARAM(button, BN_CLICKED));
}

WORD default_id(HWND dialog, HWND focus) {
  const LRESULT focus_code = focus != 0 ? SendMessage(focus, WM_GETDLGCODE, 0, 0) : 0;
  if ((focus_code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) return static_cast<WORD>(GetDlgCtrlID(focus));
  const LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
  return HIWORD(def) == DC_HASDEFID ? LOWORD(def) : static_cast<WORD>(IDOK);
}

bool key_down(HWND dialog, MSG& msg, LRESULT code) {
  const HWND focus = GetFocus();
  switch (msg.wParam) {
    case VK_TAB: {
      if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) return false;
      const HWND next = GetNextDlgTabItem(dialog, control_of(dialog, focus), GetKeyState(VK_SHIFT) < 0);
      if (next != 0) dialog_focus(dialog, next);
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if ((code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) != 0) return false;
      const HWND control = control_of(dialog, focus);
      if (control == 0) return false;
      const HWND next = GetNextDlgGroupItem(dialog, control, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
      if (next == 0 || next == control) return true;
      dialog_focus(dialog, next);
      if ((SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0) click(next);
      return true;
    }
    case VK_RETURN:
      // A combo box with its list open still lets Enter through: its
      // dialog closes the list itself.
      if ((code & DLGC_WANTALLKEYS) != 0 && !in_combo_box(focus)) return false;
      press_button(dialog, default_id(dialog, focus));
      return true;
    case VK_ESCAPE:
      if ((code & DLGC_WANTALLKEYS) != 0 && !in_combo_box(focus)) return false;
      press_button(dialog, IDCANCEL);
      return true;
    default:
      return false;
  }
}

bool is_dialog_message(HWND dialog, MSG& msg) {
  if (!IsWindow(dialog) || (msg.hwnd != dialog && !IsChild(dialog, msg.hwnd))) return false;
  // Keys for the dialog itself (it has the focus) go to its procedure.
  const bool keyboard = msg.message == WM_KEYDOWN || msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
  if (keyboard && msg.hwnd != dialog) {
    const LRESULT code = SendMessage(msg.hwnd, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&msg));
    if ((code & DLGC_WANTMESSAGE) == 0 || msg.message == WM_SYSCHAR || msg.wParam == VK_RETURN ||
        msg.wParam == VK_ESCAPE) {
      if (msg.message == WM_KEYDOWN && key_down(dialog, msg, code)) return true;
      if (msg.message == WM_SYSCHAR && take_mnemonic(dialog, msg.hwnd, msg.wParam)) return true;
      if (msg.message == WM_CHAR && (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) == 0 && msg.wParam > ' ' &&
          take_mnemonic(dialog, msg.hwnd, msg.wParam))
        return true;
    }
  } else if (msg.message == WM_SYSCHAR && msg.hwnd == dialog && take_mnemonic(dialog, 0, msg.wParam)) {
    return true;
  }
  TranslateMessage(&msg);
  DispatchMessage(&msg);
  return true;
}

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

BOOL IsDialogMessage(HWND dialog, MSG FAR* msg) noexcept {
  return guarded<BOOL>(FALSE,
                       [&]() -> BOOL { return msg != nullptr && is_dialog_message(dialog, *msg) ? TRUE : FALSE; });
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) noexcept {
  return guarded<HWND>(0, [&]() -> HWND {
    const HWND first = GetWindow(dialog, GW_CHILD);
    if (first == 0) return 0;
    HWND start = control != 0 ? control_of(dialog, control) : 0;
    if (start == 0) {
      // From the top: the first tab stop (or the last, going back).
      start = GetWindow(first, previous ? GW_HWNDFIRST : GW_HWNDLAST);
    }
    HWND c = start;
    do {
      c = next_sibling_wrapping(dialog, c, previous != FALSE);
      if ((style_of(c) & WS_TABSTOP) != 0 && usable(c)) return c;
    } while (c != start);
    return control;
  });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) noexcept {
  return guarded<HWND>(0, [&]() -> HWND {
    control = control_of(dialog, control);
    if (control == 0) return 0;
    // The group: from the nearest WS_GROUP control at or before this one to
    // the control before the next WS_GROUP control.
    HWND group_start = control;
    while ((style_of(group_start) & WS_GROUP) == 0) {
      const HWND prev = GetWindow(group_start, GW_HWNDPREV);
      if (prev == 0) break;
      group_start = prev;
    }
    auto in_group_next = [&](HWND c) -> HWND {
      const HWND n = GetWindow(c, GW_HWNDNEXT);
      return n == 0 || (style_of(n) & WS_GROUP) != 0 ? group_start : n;
    };
    auto in_group_prev = [&](HWND c) -> HWND {
      if (c == group_start) {
        HWND last = c;
        for (HWND n = in_group_next(c); n != group_start; n = in_group_next(n)) last = n;
        return last;
      }
      return GetWindow(c, GW_HWNDPREV);
    };
    HWND c = control;
    do {
      c = previous ? in_group_prev(c) : in_group_next(c);
      if (usable(c)) return c;
    } while (c != control);
    return control;
  });
}

}  // extern "C"
