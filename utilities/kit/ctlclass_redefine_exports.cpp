// Giving a dialog's controls the kit's procedures, its dialog font and the
// combo boxes' extended keyboard interface; and what the start-up made.
#include <string_view>

#include "ctlclass.h"
#include "ctlclass_state.h"
#include "export_guard.h"
#include "kit_shared.h"

using namespace pnv::utl::kit;

namespace {

// A host control that must keep its own procedure in a dialog whose font
// the kit sets.
constexpr int kKeepsOwnProcedure = 1000;

// The kit's procedure for a control of this class and style, with the one
// it replaces; null for controls the kit leaves alone.
struct Redefinition {
  WNDPROC procedure = nullptr;
  WNDPROC previous = nullptr;
};

Redefinition redefinition_for(std::string_view class_name, LONG style) {
  const PreviousProcs& previous = control_class_objects().previous;
  const LONG low = style & 15;
  if (class_name == "Button") {
    if ((style & 7) == 7) return {CTLCLASS_GROUPCLASSPROC, previous.group};
    if (low == 2 || low == 3 || low == 4 || low == 5 || low == 6 || low == 9)
      return {CTLCLASS_RADIOBUTTONCLASSPROC, previous.button};
  } else if (class_name == "Static") {
    if (low == 0 || low == 1 || low == 2) return {CTLCLASS_STATICCLASSPROC, previous.text};
  } else if (class_name == "ComboBox") {
    if (low == 2) return {CTLCLASS_COMBOBOXCLASSPROC, previous.combo};
  }
  return {};
}

}  // namespace

extern "C" {

PNV_API BOOL CALLBACK CTLCLASS_DOSUBCLASS(HWND window, LPARAM value) noexcept {
  pnv::guarded([&] {
    const bool subclass = LOWORD(value) != 0;
    const bool set_font = HIWORD(value) != 0;
    if (set_font) SendMessage(window, WM_SETFONT, static_cast<WPARAM>(control_class_objects().font.font), 0);
    char name[32];
    const int length = GetClassName(window, name, sizeof name);
    const std::string_view class_name(name, length > 0 ? static_cast<size_t>(length) : 0);
    if (class_name == "ComboBox") SendMessage(window, CB_SETEXTENDEDUI, TRUE, 0);
    if (!subclass) return;
    if (set_font && GetWindowWord(window, GWW_ID) == kKeepsOwnProcedure) return;
    const Redefinition r = redefinition_for(class_name, GetWindowLong(window, GWL_STYLE));
    // Without the class's own procedure (the kit not started) the control
    // would have nothing to hand its messages on to: it keeps its own.
    if (r.procedure == nullptr || r.previous == nullptr) return;
    SetWindowLong(window, GWL_WNDPROC, PNV_PROC_LONG(r.procedure));
  });
  return 1;
}

PNV_API BOOL CTLCLASS_REDEFINECONTROLCLASSES(HWND dialog, HINSTANCE instance, WORD subclass) noexcept {
  (void)instance;
  return pnv::guarded(static_cast<BOOL>(0),
                      [&] { return EnumChildWindows(dialog, CTLCLASS_DOSUBCLASS, MAKELPARAM(subclass, 0)); });
}

PNV_API BOOL CTLCLASS_PERSREDEFINECTLCLASSES(HWND dialog, HINSTANCE instance, WORD subclass) noexcept {
  (void)instance;
  return pnv::guarded(static_cast<BOOL>(0),
                      [&] { return EnumChildWindows(dialog, CTLCLASS_DOSUBCLASS, MAKELPARAM(subclass, 1)); });
}

PNV_API void CTLCLASS_REDEFNUMBOXSCROLLBAR(HWND scroll_bar, WORD unused) noexcept {
  (void)unused;
  pnv::guarded([&] { SetWindowLong(scroll_bar, GWL_WNDPROC, PNV_PROC_LONG(CTLCLASS_NUMBOXSCROLLCLASSPROC)); });
}

PNV_API BOOL CALLBACK CTLCLASS_DUMMYDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  (void)dialog;
  (void)message;
  (void)wparam;
  (void)lparam;
  return 0;
}

PNV_API HFONT CTLCLASS_GETDIALOGFONT(void) noexcept { return control_class_objects().font.font; }
PNV_API INT16 CTLCLASS_GETDIALOGFONTHEIGHT(void) noexcept { return control_class_objects().font.height; }
PNV_API HBRUSH CTLCLASS_GET3DFACEBRUSH(void) noexcept { return kit_brushes().face; }
PNV_API HBRUSH CTLCLASS_GET3DSHADOWBRUSH(void) noexcept { return kit_brushes().shadow; }
PNV_API HBRUSH CTLCLASS_GET3DHILITEBRUSH(void) noexcept { return kit_brushes().highlight; }

}  // extern "C"
