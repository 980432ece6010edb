// File names and the spelling language of the common settings file.
#include "export_guard.h"
#include "inifiles.h"
#include "pnvutl40_ids.h"
#include "profile_reads.h"

using namespace pnv::utl::settings;

namespace {

INT16 config_name(UINT key_id, UINT default_id, LPSTR buffer, INT16 size) {
  return read_text(common_file(), IDS_INI_CONFIG_SECTION, key_id, default_id, buffer, size, Case::kUpper);
}

}  // namespace

extern "C" {

PNV_API INT16 INIGETINKPALETTE(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(
      0, [&]() -> INT16 { return config_name(IDS_INI_INK_PALETTE, IDS_INI_INK_PALETTE_DEFAULT, buffer, size); });
}
PNV_API INT16 INIGETSPELLLANGUAGE(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(
      0, [&]() -> INT16 { return config_name(IDS_INI_SPELL_LANGUAGE, IDS_INI_SPELL_LANGUAGE_DEFAULT, buffer, size); });
}
PNV_API INT16 INIGETSPELLDICT(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(
      0, [&]() -> INT16 { return config_name(IDS_INI_SPELL_DICT, IDS_INI_SPELL_DICT_DEFAULT, buffer, size); });
}
PNV_API INT16 INIGETHYPHENATEDICT(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(
      0, [&]() -> INT16 { return config_name(IDS_INI_HYPHENATE_DICT, IDS_INI_HYPHENATE_DICT_DEFAULT, buffer, size); });
}
PNV_API INT16 INIGETTHESAURUSDICT(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(
      0, [&]() -> INT16 { return config_name(IDS_INI_THESAURUS_DICT, IDS_INI_THESAURUS_DICT_DEFAULT, buffer, size); });
}

}  // extern "C"
