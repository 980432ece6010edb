// Font mapping tables of the font settings file: whole sections as key
// lists, or one key's value.
#include "export_guard.h"
#include "foundation/library_instance.h"
#include "inifiles.h"
#include "kernel.h"
#include "pnvutl40_ids.h"
#include "profile_reads.h"

using namespace pnv::utl;
using namespace pnv::utl::settings;

namespace {

// A null key makes the platform list the section's keys.
INT16 font_value(UINT section_id, LPCSTR key, LPSTR buffer, INT16 size) {
  const char* file = font_file();
  return GetPrivateProfileString(UtlLoadText1(section_id), key, "", buffer, size, file);
}

INT16 font_section(UINT section_id, LPSTR buffer, INT16 size) { return font_value(section_id, nullptr, buffer, size); }

}  // namespace

extern "C" {

PNV_API INT16 FNTINIGETSECTIONFONTMAPV20(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return font_section(IDS_INI_FONT_MAP_V20_SECTION, buffer, size); });
}
PNV_API INT16 FNTINIGETENTRYFONTMAPV20(LPCSTR key, LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return font_value(IDS_INI_FONT_MAP_V20_SECTION, key, buffer, size); });
}
PNV_API INT16 FNTINIGETSECTIONFONTMAPV30(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return font_section(IDS_INI_FONT_MAP_V30_SECTION, buffer, size); });
}
PNV_API INT16 FNTINIGETENTRYFONTMAPV30(LPCSTR key, LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return font_value(IDS_INI_FONT_MAP_V30_SECTION, key, buffer, size); });
}
PNV_API INT16 FNTINIGETENTRYPSRESIDENTFONTS(LPCSTR key, LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return font_value(IDS_INI_PS_RESIDENT_FONTS_SECTION, key, buffer, size); });
}
PNV_API INT16 FNTINIGETSECTIONFONTS(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return font_section(IDS_INI_FONTS_SECTION, buffer, size); });
}
PNV_API INT16 FNTINIGETENTRYFONTS(LPCSTR key, LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return font_value(IDS_INI_FONTS_SECTION, key, buffer, size); });
}
PNV_API INT16 FNTINIGETSECTIONSYMBOLS(LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return font_section(IDS_INI_SYMBOLS_SECTION, buffer, size); });
}
PNV_API INT16 FNTINIGETENTRYSYMBOLS(LPCSTR key, LPSTR buffer, INT16 size) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return font_value(IDS_INI_SYMBOLS_SECTION, key, buffer, size); });
}

}  // extern "C"
