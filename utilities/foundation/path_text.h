// Small text helpers for paths in fixed-size buffers, shared by the path
// utilities and the settings functions.
#pragma once

namespace pnv::utl {

// True when the text's last character (stepping by characters) is a backslash.
bool ends_in_backslash(const char* text);

// Appends as much of tail as fits in text's buffer of size bytes, keeping it
// terminated; answers false when some of tail was cut.
bool append_bounded(char* text, const char* tail, int size);

}  // namespace pnv::utl
