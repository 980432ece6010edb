// The helpers that reach a dialog's controls by id, and dialog units.
#include <cstdio>
#include <cstdlib>

#include "dialog_state.h"
#include "dispatch.h"
#include "guard.h"
#include "window_internal.h"

using namespace pnv::user;

namespace {

// The number a text holds: blanks around it, an optional sign when signed,
// digits; false when it is none or out of range.
bool parse_int(const char* text, bool is_signed, long& value) {
  while (*text == ' ' || *text == '\t') ++text;
  bool negative = false;
  if (is_signed && (*text == '-' || *text == '+')) negative = *text++ == '-';
  if (*text < '0' || *text > '9') return false;
  long v = 0;
  while (*text >= '0' && *text <= '9') {
    v = v * 10 + (*text++ - '0');
    if (v > 0x10000) return false;
  }
  while (*text == ' ' || *text == '\t') ++text;
  if (*text != '\0') return false;
  value = negative ? -v : v;
  return is_signed ? value >= -32768 && value <= 32767 : value <= 65535;
}

}  // namespace

extern "C" {

HWND GetDlgItem(HWND dialog, int id) noexcept {
  return guarded<HWND>(0, [&]() -> HWND {
    for (HWND c = GetWindow(dialog, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT)) {
      if (GetDlgCtrlID(c) == static_cast<WORD>(id)) return c;
    }
    return 0;
  });
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return guarded<LRESULT>(0, [&]() -> LRESULT {
    const HWND control = GetDlgItem(dialog, id);
    return control != 0 ? send(control, message, wparam, lparam) : 0;
  });
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) noexcept {
  guarded_void([&] {
    if (const HWND control = GetDlgItem(dialog, id)) SetWindowText(control, text);
  });
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) noexcept {
  return guarded<int>(0, [&]() -> int {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    const HWND control = GetDlgItem(dialog, id);
    return control != 0 ? GetWindowText(control, buffer, size) : 0;
  });
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) noexcept {
  guarded_void([&] {
    char text[8];
    if (is_signed) {
      std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<INT16>(value)));
    } else {
      std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    }
    SetDlgItemText(dialog, id, text);
  });
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL FAR* translated, BOOL is_signed) noexcept {
  return guarded<UINT>(0, [&]() -> UINT {
    if (translated != nullptr) *translated = FALSE;
    char text[64];
    if (GetDlgItem(dialog, id) == 0) return 0;
    GetDlgItemText(dialog, id, text, sizeof text);
    long value = 0;
    if (!parse_int(text, is_signed != FALSE, value)) return 0;
    if (translated != nullptr) *translated = TRUE;
    return static_cast<UINT>(value);
  });
}

void CheckDlgButton(HWND dialog, int id, UINT check) noexcept {
  guarded_void([&] { SendDlgItemMessage(dialog, id, BM_SETCHECK, static_cast<WPARAM>(check), 0); });
}

UINT IsDlgButtonChecked(HWND dialog, int id) noexcept {
  return guarded<UINT>(0, [&] { return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0)); });
}

void CheckRadioButton(HWND dialog, int first, int last, int check) noexcept {
  guarded_void([&] {
    for (HWND c = GetWindow(dialog, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT)) {
      const int id = GetDlgCtrlID(c);
      if (id >= first && id <= last) SendMessage(c, BM_SETCHECK, id == check ? 1 : 0, 0);
    }
  });
}

LONG GetDialogBaseUnits(void) noexcept {
  return guarded<LONG>(0, [] {
    int x = 0, y = 0;
    system_base_units(x, y);
    return MAKELONG(x, y);
  });
}

void MapDialogRect(HWND dialog, RECT FAR* rect) noexcept {
  guarded_void([&] {
    if (rect == nullptr) return;
    int bx = 0, by = 0;
    if (const DialogState* state = dialog_state(dialog)) {
      bx = state->base_x;
      by = state->base_y;
    } else {
      system_base_units(bx, by);
    }
    SetRect(rect, rect->left * bx / 4, rect->top * by / 8, rect->right * bx / 4, rect->bottom * by / 8);
  });
}

}  // extern "C"
