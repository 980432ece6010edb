// Building a dialog from its compiled template: the window in dialog units
// of its font, the font sent to every control, WM_INITDIALOG with the
// creation parameter, and the first focus.
#include <string>
#include <vector>

#include "dialog_state.h"
#include "dialog_template.h"
#include "dispatch.h"
#include "kernel.h"
#include "proc_tokens.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

int scale(int units, int base, int divisor) { return units * base / divisor; }

HFONT make_font(const DialogTemplate& t) {
  const HDC screen = GetDC(0);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(0, screen);
  const int height = -((t.point_size * dpi + 36) / 72);
  return CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, t.face_name.c_str());
}

void font_units(HFONT font, int& x, int& y) {
  const HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC tm{};
  const bool ok = GetTextMetrics(dc, &tm) != FALSE;
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  if (ok && tm.tmAveCharWidth > 0 && tm.tmHeight > 0) {
    x = tm.tmAveCharWidth;
    y = tm.tmHeight;
  } else {
    system_base_units(x, y);
  }
}

// An item's text as CreateWindow receives it: the text, or for an ordinal
// (an icon's resource) the bytes 0xFF, low, high as the 16-bit system
// passes them.
std::string item_text(const TemplateName& name) {
  if (!name.is_ordinal) return name.text;
  std::string s;
  s.push_back(static_cast<char>(0xFF));
  s.push_back(static_cast<char>(name.ordinal & 0xFF));
  s.push_back(static_cast<char>(name.ordinal >> 8));
  return s;
}

bool make_controls(HWND dialog, const DialogTemplate& t, HINSTANCE instance, const DialogState& state) {
  for (const DialogItemTemplate& item : t.items) {
    const std::string text = item_text(item.text);
    std::vector<uint8_t> data = item.creation_data;
    const HWND control =
        CreateWindowEx(0, item.class_name.c_str(), text.c_str(), item.style | WS_CHILD, scale(item.x, state.base_x, 4),
                       scale(item.y, state.base_y, 8), scale(item.cx, state.base_x, 4), scale(item.cy, state.base_y, 8),
                       dialog, static_cast<HMENU>(item.id), instance, data.empty() ? nullptr : data.data());
    if (control == 0) return false;
    if (state.font != 0) SendMessage(control, WM_SETFONT, state.font, FALSE);
  }
  return true;
}

// The first default push button of the template, or IDOK.
void find_default(HWND dialog, DialogState& state) {
  for (HWND c = GetWindow(dialog, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT)) {
    if ((SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) {
      state.default_id = static_cast<WORD>(GetDlgCtrlID(c));
      state.has_default = true;
      return;
    }
  }
}

}  // namespace

std::span<const uint8_t> dialog_resource(HINSTANCE instance, LPCSTR name) {
  const HRSRC found = FindResource(instance, name, RT_DIALOG);
  if (found == 0) return {};
  const HGLOBAL loaded = LoadResource(instance, found);
  const auto* bytes = static_cast<const uint8_t*>(LockResource(loaded));
  if (bytes == nullptr) return {};
  return {bytes, SizeofResource(instance, found)};
}

void dialog_focus(HWND dialog, HWND control) {
  if (control == 0) return;
  // An edit control's text is selected when the keyboard brings it the focus.
  if ((SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
    SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
  SetFocus(control);
  if (DialogState* state = dialog_state(dialog)) state->saved_focus = control;
}

HWND create_dialog(HINSTANCE instance, std::span<const uint8_t> bytes, HWND owner, DLGPROC procedure, LPARAM param,
                   bool modal) {
  const DialogTemplateResult parsed = parse_dialog_template(bytes);
  if (!parsed.ok) return 0;
  const DialogTemplate& t = parsed.value;

  DialogState prepared;
  prepared.modal = modal;
  if (t.has_font) {
    prepared.font = make_font(t);
    prepared.own_font = prepared.font != 0;
  }
  if (prepared.font != 0) {
    font_units(prepared.font, prepared.base_x, prepared.base_y);
  } else {
    system_base_units(prepared.base_x, prepared.base_y);
  }

  // The template's menu, from the program's resources, becomes the
  // dialog's menu bar (and goes with the dialog).
  HMENU menu = 0;
  if (t.has_menu && (t.style & WS_CHILD) == 0) {
    menu = t.menu.is_ordinal ? LoadMenu(instance, MAKEINTRESOURCE(t.menu.ordinal))
                             : LoadMenu(instance, t.menu.text.c_str());
    if (menu == 0) {
      if (prepared.own_font) DeleteObject(prepared.font);
      return 0;
    }
  }

  // The template gives the client area; the frame goes around it.
  DWORD style = t.style;
  DWORD ex_style = (style & DS_MODALFRAME) != 0 ? WS_EX_DLGMODALFRAME : 0;
  if (modal) style &= ~static_cast<DWORD>(WS_VISIBLE);
  RECT r;
  SetRect(&r, 0, 0, scale(t.cx, prepared.base_x, 4), scale(t.cy, prepared.base_y, 8));
  AdjustWindowRectEx(&r, style, menu != 0 ? TRUE : FALSE, ex_style);
  int x = scale(t.x, prepared.base_x, 4) + r.left;
  int y = scale(t.y, prepared.base_y, 8) + r.top;
  if ((style & WS_CHILD) == 0 && (style & DS_ABSALIGN) == 0 && owner != 0) {
    // Relative to the owner's client area.
    POINT origin{0, 0};
    ClientToScreen(owner, &origin);
    x += origin.x;
    y += origin.y;
  }
  const bool visible = (style & WS_VISIBLE) != 0;
  const LPCSTR class_name = t.class_name.empty() ? "#32770" : t.class_name.c_str();
  const HWND dialog = CreateWindowEx(ex_style, class_name, t.caption.c_str(), style & ~static_cast<DWORD>(WS_VISIBLE),
                                     x, y, r.right - r.left, r.bottom - r.top, owner, menu, instance, nullptr);
  if (dialog == 0) {
    if (menu != 0) DestroyMenu(menu);
    if (prepared.own_font) DeleteObject(prepared.font);
    return 0;
  }
  if (Window* w = find_window(dialog)) w->is_dialog = true;
  // The window exists now: a failure to keep its state (std::bad_alloc)
  // takes the window and the font with it instead of leaving them behind.
  DialogState* added = nullptr;
  try {
    added = &add_dialog_state(dialog);
  } catch (...) {
    DestroyWindow(dialog);
    if (prepared.own_font) DeleteObject(prepared.font);
    throw;
  }
  DialogState& state = *added;
  state = prepared;
  // From here the dialog's state owns the font; a failure while the
  // controls are made takes the half-built dialog down with them.
  try {
    SetWindowLong(dialog, DWL_DLGPROC, dialog_procedure_token(procedure));
    if (state.font != 0) SendMessage(dialog, WM_SETFONT, state.font, FALSE);
    if (!IsWindow(dialog) || !make_controls(dialog, t, instance, *dialog_state(dialog))) {
      if (IsWindow(dialog)) DestroyWindow(dialog);
      return 0;
    }
  } catch (...) {
    if (IsWindow(dialog)) DestroyWindow(dialog);
    throw;
  }
  find_default(dialog, *dialog_state(dialog));
  const HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
  if (SendMessage(dialog, WM_INITDIALOG, first, param) != 0 && IsWindow(dialog)) {
    // TRUE: the manager gives the focus to the first tab stop; FALSE keeps
    // whatever focus the procedure set.
    if (first != 0) dialog_focus(dialog, first);
  } else if (DialogState* s = dialog_state(dialog); s != nullptr && IsChild(dialog, GetFocus())) {
    s->saved_focus = GetFocus();
  }
  if (!IsWindow(dialog)) return 0;
  if (visible && !modal) ShowWindow(dialog, SW_SHOWNORMAL);
  return dialog;
}

}  // namespace pnv::user
