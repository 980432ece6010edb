#include "profile_reads.h"

#include "bounded_text.h"
#include "foundation/library_instance.h"
#include "kernel.h"
#include "pnvutl40_ids.h"
#include "settings_state.h"

namespace pnv::utl::settings {
namespace {

// The read's own length bounds the conversion, so a buffer too small to
// hold anything is never scanned.
void upper_case(char* buffer, INT16 length) {
  if (length > 0) AnsiUpperBuff(buffer, static_cast<UINT>(length));
}

}  // namespace

const char* common_file() {
  ensure_initialised();
  return state().common_file;
}

const char* printer_file() {
  ensure_initialised();
  return state().printer_file;
}

const char* font_file() {
  ensure_initialised();
  return state().font_file;
}

UINT read_int(const char* file, UINT section_id, UINT key_id, INT16 default_value) {
  return GetPrivateProfileInt(UtlLoadText1(section_id), UtlLoadText2(key_id), default_value, file);
}

INT16 read_flag(const char* file, UINT section_id, UINT key_id, INT16 default_value) {
  return read_int(file, section_id, key_id, default_value) != 0 ? 1 : 0;
}

INT16 read_text(const char* file, UINT section_id, UINT key_id, UINT default_id, char* buffer, INT16 size,
                Case letters) {
  const INT16 length = GetPrivateProfileString(UtlLoadText1(section_id), UtlLoadText2(key_id), UtlLoadText3(default_id),
                                               buffer, size, file);
  if (letters == Case::kUpper) upper_case(buffer, length);
  return length;
}

INT16 read_text_or_empty(const char* file, UINT section_id, UINT key_id, char* buffer, INT16 size) {
  return GetPrivateProfileString(UtlLoadText1(section_id), UtlLoadText2(key_id), "", buffer, size, file);
}

INT16 read_directory(UINT key_id, char* buffer, INT16 size) {
  const char* file = common_file();
  const INT16 length = GetPrivateProfileString(UtlLoadText1(IDS_INI_CONFIG_SECTION), UtlLoadText2(key_id),
                                               state().config_dir, buffer, size, file);
  if (size < 1) return length;
  append_backslash(buffer, size);
  AnsiUpper(buffer);
  return length;
}

}  // namespace pnv::utl::settings
