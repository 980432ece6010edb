// Reads of one key of a settings file, with section, key and text default
// taken from the library's string table by the first, second and third text
// loader. Every read first makes sure the settings files were looked for.
#pragma once

#include "wintypes.h"

namespace pnv::utl::settings {

enum class Case { kAsWritten, kUpper };

UINT read_int(const char* file, UINT section_id, UINT key_id, INT16 default_value);
// 1 for a non-zero value.
INT16 read_flag(const char* file, UINT section_id, UINT key_id, INT16 default_value);

// The value, or the default text default_id; answers the length read.
INT16 read_text(const char* file, UINT section_id, UINT key_id, UINT default_id, char* buffer, INT16 size,
                Case letters);
// The same with an empty default.
INT16 read_text_or_empty(const char* file, UINT section_id, UINT key_id, char* buffer, INT16 size);

// A directory of section Config in the common settings file, the
// configuration directory by default, upper-cased and ending in a backslash
// (when it fits); answers the length read, without the backslash.
INT16 read_directory(UINT key_id, char* buffer, INT16 size);

// The settings files, read after making sure they were looked for.
const char* common_file();
const char* printer_file();
const char* font_file();

}  // namespace pnv::utl::settings
