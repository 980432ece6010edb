// Bounded text helpers for paths and values in fixed-size buffers: nothing
// is written past size bytes, and a buffer of at least one byte always ends
// in a terminator.
#pragma once

#include "foundation/path_text.h"
#include "wintypes.h"

namespace pnv::utl::settings {

// Adds a backslash unless the text already ends in one; answers false (and
// leaves the text) when the buffer has no room for it.
bool append_backslash(char* text, INT16 size);

// Copies as much of text as fits, upper-cased; answers the length copied
// (0, writing nothing, for a size below 1).
INT16 copy_upper(const char* text, char* buffer, INT16 size);

// directory, a backslash if it lacks one, then name, upper-cased into a
// kPathSize buffer; answers false when the whole path did not fit.
bool compose_path(char* path, const char* directory, const char* name);

}  // namespace pnv::utl::settings
