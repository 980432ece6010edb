// The behaviour of the "Button" class: pressing with the mouse and the space
// bar, checking, and the notifications to the parent.
#include "button.h"

#include "class_registry.h"
#include "control_common.h"

namespace pnv::user::controls {

namespace {

WORD state_of(HWND b) { return GetWindowWord(b, kButtonStateWord); }
void set_state(HWND b, WORD s) { SetWindowWord(b, kButtonStateWord, s); }
UINT kind_of(HWND b) { return button_kind(static_cast<DWORD>(GetWindowLong(b, GWL_STYLE))); }

bool is_checkable(UINT kind) {
  switch (kind) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

bool takes_double_clicks(UINT kind) {
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON || kind == BS_OWNERDRAW || kind == BS_USERBUTTON;
}

// Sets or clears the pressed look; repaints only on a change.
void set_pressed(HWND b, bool pressed) {
  const WORD s = state_of(b);
  const WORD next = pressed ? static_cast<WORD>(s | kButtonPressed) : static_cast<WORD>(s & ~kButtonPressed);
  if (next == s) return;
  set_state(b, next);
  repaint_button(b, ODA_SELECT);
}

void set_check(HWND b, UINT check) {
  const UINT kind = kind_of(b);
  if (!is_checkable(kind)) return;
  const UINT limit = (kind == BS_3STATE || kind == BS_AUTO3STATE) ? 2 : 1;
  if (check > limit) check = limit;
  const WORD s = state_of(b);
  const WORD next = static_cast<WORD>((s & ~kButtonCheckMask) | check);
  if (next == s) return;
  set_state(b, next);
  InvalidateRect(b, nullptr, FALSE);
}

// An automatic radio button that is clicked becomes the checked one of its
// group: the others of the group that are automatic radio buttons go off.
void check_alone_in_group(HWND b) {
  HWND parent = GetParent(b);
  SendMessage(b, BM_SETCHECK, 1, 0);
  if (parent == 0) return;
  for (HWND other = GetNextDlgGroupItem(parent, b, FALSE); other != 0 && other != b;
       other = GetNextDlgGroupItem(parent, other, FALSE)) {
    if (SendMessage(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessage(other, BM_SETCHECK, 0, 0);
  }
}

// The press ended over the button: change the check of the automatic kinds
// and tell the parent.
void click(HWND b) {
  const UINT kind = kind_of(b);
  const UINT check = state_of(b) & kButtonCheckMask;
  switch (kind) {
    case BS_AUTOCHECKBOX:
      SendMessage(b, BM_SETCHECK, check ? 0 : 1, 0);
      break;
    case BS_AUTO3STATE:
      SendMessage(b, BM_SETCHECK, (check + 1) % 3, 0);
      break;
    case BS_AUTORADIOBUTTON:
      check_alone_in_group(b);
      break;
    default:
      break;
  }
  notify_parent(b, BN_CLICKED);
}

void press_with_mouse(HWND b) {
  if (GetFocus() != b) SetFocus(b);
  SetCapture(b);
  set_state(b, static_cast<WORD>(state_of(b) | kButtonTracking));
  set_pressed(b, true);
}

void release_mouse(HWND b, POINT p) {
  const WORD s = state_of(b);
  if ((s & kButtonTracking) == 0) return;
  set_state(b, static_cast<WORD>(s & ~kButtonTracking));
  if (GetCapture() == b) ReleaseCapture();
  RECT client;
  GetClientRect(b, &client);
  const bool inside = PtInRect(&client, p) != 0;
  set_pressed(b, false);
  if (inside) click(b);
}

void track_mouse(HWND b, POINT p) {
  if ((state_of(b) & kButtonTracking) == 0) return;
  RECT client;
  GetClientRect(b, &client);
  set_pressed(b, PtInRect(&client, p) != 0);
}

// Leaves a press that is no longer followed (focus or capture lost).
void abandon_press(HWND b) {
  const WORD s = state_of(b);
  if ((s & (kButtonTracking | kButtonSpaceDown)) == 0) return;
  set_state(b, static_cast<WORD>(s & ~(kButtonTracking | kButtonSpaceDown)));
  if (GetCapture() == b) ReleaseCapture();
  set_pressed(b, false);
}

LRESULT dialog_code(UINT kind) {
  switch (kind) {
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
    case BS_USERBUTTON:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

void set_focus_bit(HWND b, bool focus) {
  const WORD s = state_of(b);
  set_state(b, focus ? static_cast<WORD>(s | kButtonFocus) : static_cast<WORD>(s & ~kButtonFocus));
  repaint_button(b, ODA_FOCUS);
}

}  // namespace

LRESULT CALLBACK button_proc(HWND b, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      set_state(b, 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(b, &ps);
      if (dc != 0) paint_button(b, dc, ODA_DRAWENTIRE);
      EndPaint(b, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // painting covers every pixel
    case WM_GETDLGCODE:
      return dialog_code(kind_of(b));
    case WM_NCHITTEST:
      // A group box only frames other controls: clicks go through it.
      if (kind_of(b) == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case WM_LBUTTONDBLCLK:
      if (takes_double_clicks(kind_of(b))) {
        notify_parent(b, BN_DOUBLECLICKED);
        return 0;
      }
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (kind_of(b) != BS_GROUPBOX) press_with_mouse(b);
      return 0;
    case WM_MOUSEMOVE:
      track_mouse(b, mouse_point(lparam));
      return 0;
    case WM_LBUTTONUP:
      release_mouse(b, mouse_point(lparam));
      return 0;
    case WM_CANCELMODE:
      abandon_press(b);
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_SPACE && kind_of(b) != BS_GROUPBOX && (state_of(b) & kButtonSpaceDown) == 0) {
        set_state(b, static_cast<WORD>(state_of(b) | kButtonSpaceDown));
        set_pressed(b, true);
        return 0;
      }
      break;
    case WM_KEYUP:
      if (wparam == VK_SPACE && (state_of(b) & kButtonSpaceDown) != 0) {
        set_state(b, static_cast<WORD>(state_of(b) & ~kButtonSpaceDown));
        set_pressed(b, false);
        click(b);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      set_focus_bit(b, true);
      return 0;
    case WM_KILLFOCUS:
      abandon_press(b);
      set_focus_bit(b, false);
      return 0;
    case WM_ENABLE:
      InvalidateRect(b, nullptr, FALSE);
      return 0;
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProc(b, message, wparam, lparam);
      InvalidateRect(b, nullptr, FALSE);
      return r;
    }
    case WM_SETFONT:
      SetWindowWord(b, kButtonFontWord, wparam);
      if (LOWORD(lparam)) InvalidateRect(b, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return GetWindowWord(b, kButtonFontWord);
    case BM_GETCHECK:
      return state_of(b) & kButtonCheckMask;
    case BM_SETCHECK:
      set_check(b, wparam);
      return 0;
    case BM_GETSTATE:
      return state_of(b) & (kButtonCheckMask | kButtonPressed | kButtonFocus);
    case BM_SETSTATE:
      set_pressed(b, wparam != 0);
      return 0;
    case BM_SETSTYLE: {
      const DWORD style = static_cast<DWORD>(GetWindowLong(b, GWL_STYLE));
      SetWindowLong(b, GWL_STYLE, static_cast<LONG>((style & ~0x0FUL) | (wparam & 0x0F)));
      if (LOWORD(lparam)) InvalidateRect(b, nullptr, FALSE);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProc(b, message, wparam, lparam);
}

namespace {

WNDCLASS button_class() {
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = button_proc;
  wc.cbWndExtra = kButtonExtraBytes;
  wc.hbrBackground = 0;
  wc.lpszClassName = "Button";
  return wc;
}

const SystemClass s_button_class(button_class());

}  // namespace

}  // namespace pnv::user::controls
