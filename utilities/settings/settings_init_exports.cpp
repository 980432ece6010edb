// Finding the configuration directory through WIN.INI and the settings files
// in it. A failure warns and leaves the library uninitialised, so the next
// query tries (and warns) again.
#include "bounded_text.h"
#include "export_guard.h"
#include "foundation/library_instance.h"
#include "inifiles.h"
#include "kernel.h"
#include "pnvutl40_ids.h"
#include "settings_state.h"
#include "user.h"

namespace pnv::utl::settings {
namespace {

constexpr int kCaptionSize = 30;
constexpr int kMessageSize = 255;
constexpr int kFormattedSize = 1024;  // all that wsprintf ever writes

// path is shown in the text's %s, or null for a text without one.
void warn(UINT text_id, const char* path) {
  char caption[kCaptionSize];
  char message[kMessageSize];
  char shown[kFormattedSize];
  LoadString(library_instance(), IDS_INI_CAPTION, caption, kCaptionSize);
  LoadString(library_instance(), text_id, message, kMessageSize);
  if (path != nullptr) {
    wsprintf(shown, message, path);
  } else {
    lstrcpyn(shown, message, kFormattedSize);
  }
  MessageBox(0, shown, caption, MB_TASKMODAL | MB_ICONEXCLAMATION);
}

bool file_exists(const char* path) {
  OFSTRUCT record{};
  return OpenFile(path, &record, OF_EXIST) != HFILE_ERROR;
}

INT16 find_settings_files(SettingsState& s) {
  GetProfileString(UtlLoadText1(IDS_INI_SUITE_SECTION), UtlLoadText2(IDS_INI_DIR_KEY), "", s.config_dir, kPathSize);
  if (s.config_dir[0] == '\0') {
    warn(IDS_INI_SECTION_NOT_FOUND, nullptr);
    return 0;
  }
  // A directory too long to take its backslash and file name is not used:
  // the path cut to fit would name some other file.
  const bool whole = append_backslash(s.config_dir, kPathSize);
  const bool fits = compose_path(s.common_file, s.config_dir, UtlLoadText1(IDS_INI_COMMON_FILE)) && whole;
  if (!fits || !file_exists(s.common_file)) {
    warn(IDS_INI_FILE_NOT_OPENED, s.common_file);
    forget_settings_files();
    return 0;
  }
  s.initialised = 1;
  // Both names are as long as the common file's, so they fit as it did.
  compose_path(s.printer_file, s.config_dir, UtlLoadText1(IDS_INI_PRINTER_FILE));
  compose_path(s.font_file, s.config_dir, UtlLoadText1(IDS_INI_FONT_FILE));
  return 1;
}

}  // namespace
}  // namespace pnv::utl::settings

extern "C" PNV_API INT16 INIINITCOMMONINIFILE(void) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    using namespace pnv::utl::settings;
    SettingsState& s = state();
    if (s.initialised) return s.initialised;
    return find_settings_files(s);
  });
}
