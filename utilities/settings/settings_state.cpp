#include "settings_state.h"

#include "inifiles.h"

namespace pnv::utl::settings {

SettingsState& state() {
  static SettingsState shared;
  return shared;
}

void ensure_initialised() {
  if (!state().initialised) INIINITCOMMONINIFILE();
}

void forget_settings_files() { state() = SettingsState{}; }

}  // namespace pnv::utl::settings
