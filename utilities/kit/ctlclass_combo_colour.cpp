// Drop-down combo boxes on the kit's face, and the kit's colour answers.
// A drop-down combo leaves a gap between its edit field and its button that
// nothing paints; after each background erase the next colour request of
// the edit field fills that strip with the face.
#include "ctlclass.h"
#include "ctlclass_state.h"
#include "ctlclass_text.h"
#include "export_guard.h"
#include "kit_shared.h"

using namespace pnv::utl::kit;

namespace {

bool g_strip_due = false;

HWND edit_field(HWND combo) {
  for (HWND child = GetWindow(combo, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16];
    if (GetClassName(child, name, sizeof name) > 0 && lstrcmp(name, "Edit") == 0) return child;
  }
  return 0;
}

void fill_strip(HWND combo) {
  const HWND edit = edit_field(combo);
  const HBRUSH face = kit_brushes().face;
  if (edit == 0 || face == 0) return;
  RECT client;
  GetClientRect(combo, &client);
  RECT field;
  GetWindowRect(edit, &field);
  POINT corner{field.right, field.top};
  ScreenToClient(combo, &corner);
  POINT far_corner{field.right, field.bottom};
  ScreenToClient(combo, &far_corner);
  RECT strip{corner.x, corner.y, static_cast<INT16>(client.right - GetSystemMetrics(SM_CXVSCROLL)), far_corner.y};
  if (strip.right <= strip.left) return;
  HDC dc = GetDC(combo);
  FillRect(dc, &strip, face);
  ReleaseDC(combo, dc);
}

bool is_edit_colour_request(UINT message, LPARAM lparam) {
  return (message == WM_CTLCOLOR && HIWORD(lparam) == CTLCOLOR_EDIT) || message == CTLCLASS_COLOR_COMBOEDIT;
}

bool gets_default_colours(WORD type) {
  return type == CTLCOLOR_MSGBOX || type == CTLCOLOR_EDIT || type == CTLCOLOR_LISTBOX || type == CTLCOLOR_SCROLLBAR;
}

HBRUSH kit_colours(HDC dc) {
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(192, 192, 192));
  SetBkMode(dc, TRANSPARENT);
  return kit_brushes().face;
}

}  // namespace

extern "C" {

PNV_API LRESULT CALLBACK CTLCLASS_COMBOBOXCLASSPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return pnv::guarded(static_cast<LRESULT>(0), [&]() -> LRESULT {
    if (message == WM_ERASEBKGND) {
      g_strip_due = true;
    } else if (g_strip_due && is_edit_colour_request(message, lparam)) {
      g_strip_due = false;
      fill_strip(window);
    }
    return call_previous(control_class_objects().previous.combo, window, message, wparam, lparam);
  });
}

PNV_API HBRUSH CTLCLASS_SETCONTROLCOLOREX(UINT message, HDC dc, WORD control_type, LPARAM value) noexcept {
  return pnv::guarded(static_cast<HBRUSH>(0), [&]() -> HBRUSH {
    if (LOWORD(value) == 0) return 0;
    if (message == WM_CTLCOLOR) return gets_default_colours(control_type) ? 0 : kit_colours(dc);
    if (message >= CTLCLASS_COLOR_FIRST && message <= CTLCLASS_COLOR_LAST) return kit_colours(dc);
    return 0;
  });
}

}  // extern "C"
