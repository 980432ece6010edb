// The configuration directory, the settings files and the directories the
// common settings file names.
#include "bounded_text.h"
#include "export_guard.h"
#include "foundation/library_instance.h"
#include "inifiles.h"
#include "kernel.h"
#include "pnvutl40_ids.h"
#include "profile_reads.h"
#include "settings_state.h"

using namespace pnv::utl;
using namespace pnv::utl::settings;

namespace {

INT16 copy_config_dir(LPSTR buffer, INT16 size) {
  ensure_initialised();
  return copy_upper(state().config_dir, buffer, size);
}

}  // namespace

extern "C" {

PNV_API INT16 INIGETINIDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return copy_config_dir(buffer, size); });
}
PNV_API INT16 INIGETCONFIGDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return copy_config_dir(buffer, size); });
}

PNV_API INT16 INIGETCOMMONINIFILE(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return copy_upper(common_file(), buffer, size); });
}
PNV_API INT16 INIGETVARNOPRNINIFILE(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return copy_upper(printer_file(), buffer, size); });
}
PNV_API INT16 INIGETFNTINIFILE(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return copy_upper(font_file(), buffer, size); });
}

PNV_API INT16 INIGETCUSTOMDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_CUSTOM_DIR, buffer, size); });
}
PNV_API INT16 INIGETDATADIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_DATA_DIR, buffer, size); });
}
PNV_API INT16 INIGETZARINDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_ZARIN_DIR, buffer, size); });
}
PNV_API INT16 INIGETMOLVEKDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_MOLVEK_DIR, buffer, size); });
}
PNV_API INT16 INIGETTESCADIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_TESCA_DIR, buffer, size); });
}
PNV_API INT16 INIGETBRIVODIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_BRIVO_DIR, buffer, size); });
}
PNV_API INT16 INIGETKANDELDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_KANDEL_DIR, buffer, size); });
}
PNV_API INT16 INIGETLUMETDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_LUMET_DIR, buffer, size); });
}
PNV_API INT16 INIGETMOVEDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_MOVE_DIR, buffer, size); });
}
PNV_API INT16 INIGETPROGRAMSDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_PROGRAMS_DIR, buffer, size); });
}
PNV_API INT16 INIGETFONTSDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_FONTS_DIR, buffer, size); });
}
PNV_API INT16 INIGETFILTERSDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_FILTERS_DIR, buffer, size); });
}
PNV_API INT16 INIGETTEXTUREDIR(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return read_directory(IDS_INI_TEXTURE_DIR, buffer, size); });
}

PNV_API LPSTR INIGETLUMETEXEPATH(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(buffer, [&]() -> LPSTR {
    INIGETPROGRAMSDIR(buffer, size);
    // Measured from what the buffer now holds, the backslash included, so
    // the name never runs past the buffer.
    if (size >= 1) append_bounded(buffer, UtlLoadText1(IDS_INI_LUMET_EXE), size);
    return buffer;
  });
}

}  // extern "C"
