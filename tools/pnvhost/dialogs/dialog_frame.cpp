#include "dialog_frame.h"

#include "ctlclass.h"
#include "utlwin.h"

namespace pnv::host {

namespace {
// The kit's look switched on (the low word of the colour answer's value).
constexpr WORD kKitLook = 1;
}  // namespace

void give_kit_look(HWND dialog) {
  CTLCLASS_REDEFINECONTROLCLASSES(dialog, 0, kKitLook);
  UTLCENTERWINDOWONPARENT(dialog);
}

std::optional<BOOL> kit_colour_answer(UINT message, WPARAM wparam, LPARAM lparam) {
  const bool kit_request = message >= 0x7001 && message <= 0x7007;
  if (message != WM_CTLCOLOR && !kit_request) return std::nullopt;
  const HBRUSH brush = CTLCLASS_SETCONTROLCOLOREX(message, static_cast<HDC>(wparam), HIWORD(lparam), kKitLook);
  return static_cast<BOOL>(brush);
}

std::string load_text(HINSTANCE instance, UINT id) {
  char text[256] = {};
  LoadString(instance, id, text, sizeof text);
  return text;
}

void warn(HWND owner, const std::string& text, const std::string& caption) {
  MessageBox(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace pnv::host
