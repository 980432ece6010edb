// Palette and texture-library choices, kept in a settings file the caller
// names.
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

INT16 read_palette(UINT key_id, UINT default_id, LPSTR buffer, INT16 size, LPCSTR file_name) {
  ensure_initialised();
  return read_text(file_name, IDS_INI_CONFIG_SECTION, key_id, default_id, buffer, size, Case::kUpper);
}

BOOL write_value(UINT section_id, UINT key_id, LPCSTR value, LPCSTR file_name) {
  ensure_initialised();
  return WritePrivateProfileString(UtlLoadText1(section_id), UtlLoadText2(key_id), value, file_name);
}

}  // namespace

extern "C" {

PNV_API INT16 PINIGETCMYKPALETTE(LPSTR buffer, INT16 size, LPCSTR file_name) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    return read_palette(IDS_INI_CMYK_PALETTE, IDS_INI_CMYK_PALETTE_DEFAULT, buffer, size, file_name);
  });
}
PNV_API INT16 PINIGETINKPALETTE(LPSTR buffer, INT16 size, LPCSTR file_name) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    return read_palette(IDS_INI_INK_PALETTE, IDS_INI_INK_PALETTE_DEFAULT, buffer, size, file_name);
  });
}
PNV_API INT16 PINIGETTEXTURELIB_TEXTURE(LPSTR buffer, INT16 size, LPCSTR file_name) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    ensure_initialised();
    return read_text_or_empty(file_name, IDS_INI_TEXTURE_SECTION, IDS_INI_TEXTURE_LIB, buffer, size);
  });
}

PNV_API BOOL PINIWRITECMYKPALETTE(LPCSTR value, LPCSTR file_name) noexcept {
  return pnv::guarded(
      FALSE, [&]() -> BOOL { return write_value(IDS_INI_CONFIG_SECTION, IDS_INI_CMYK_PALETTE, value, file_name); });
}
PNV_API BOOL PINIWRITEINKPALETTE(LPCSTR value, LPCSTR file_name) noexcept {
  return pnv::guarded(
      FALSE, [&]() -> BOOL { return write_value(IDS_INI_CONFIG_SECTION, IDS_INI_INK_PALETTE, value, file_name); });
}
PNV_API BOOL PINIWRITETEXTURELIB_TEXTURE(LPCSTR value, LPCSTR file_name) noexcept {
  return pnv::guarded(
      FALSE, [&]() -> BOOL { return write_value(IDS_INI_TEXTURE_SECTION, IDS_INI_TEXTURE_LIB, value, file_name); });
}

}  // extern "C"
