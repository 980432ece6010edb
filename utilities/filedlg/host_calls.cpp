#include "host_calls.h"

#include "foundation/library_instance.h"

namespace pnv::utl::filedlg {

namespace {
constexpr int kTextSize = 100;
}

UINT call_host(HWND dialog, const OpenDialogState& state, UINT message, LPARAM value) {
  if (state.host_hook == nullptr) return 0;
  return state.host_hook(dialog, message, 0, value);
}

UINT pass_on(HWND dialog, const OpenDialogState& state, UINT message, WPARAM wparam, LPARAM lparam) {
  if (state.host_hook == nullptr) return 0;
  return state.host_hook(dialog, message, wparam, lparam);
}

UINT tell_host_name(HWND dialog, const OpenDialogState& state, UINT message, const char* name) {
  const char* pointer = name;
  return call_host(dialog, state, message, reinterpret_cast<LPARAM>(&pointer));
}

std::string dialog_text(UINT id) {
  char text[kTextSize] = {};
  LoadString(library_instance(), id, text, sizeof text);
  return text;
}

void warn(HWND owner, const OpenDialogState& state, UINT text_id) {
  const std::string text = dialog_text(text_id);
  MessageBox(owner, text.c_str(), state.title, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace pnv::utl::filedlg
