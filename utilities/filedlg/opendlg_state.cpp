// The dialogs' states while their calls run. DWL_USER holds 32 bits, the
// state's memory handle; the addresses of the locked states of the calls
// now running are kept here, one per call (a host may open a dialog from
// inside another).
#include <vector>

#include "opendlg_hook.h"
#include "opendlg_state.h"

namespace pnv::utl::filedlg {

namespace {
std::vector<OpenDialogState*>& running_states() {
  static std::vector<OpenDialogState*> states;
  return states;
}
}  // namespace

void register_state(OpenDialogState& state) { running_states().push_back(&state); }

void unregister_state(OpenDialogState& state) {
  auto& states = running_states();
  std::erase(states, &state);
}

OpenDialogState* state_of(HWND dialog) {
  const auto handle = static_cast<MEMHANDLE>(static_cast<DWORD>(GetWindowLong(dialog, DWL_USER)));
  if (handle == 0) return nullptr;
  for (OpenDialogState* state : running_states())
    if (state->self == handle) return state;
  return nullptr;
}

OpenDialogState* running_state(LPARAM pointer) {
  for (OpenDialogState* state : running_states())
    if (reinterpret_cast<LPARAM>(state) == pointer) return state;
  return nullptr;
}

void attach_state(HWND dialog, OpenDialogState& state) {
  SetWindowLong(dialog, DWL_USER, static_cast<LONG>(state.self));
}

}  // namespace pnv::utl::filedlg
