// Character stepping shared by the string and path utilities: the platform's
// ANSI rules decide where a character starts and how long it is.
#pragma once

#include "kernel.h"

namespace pnv::utl {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

inline const char* next_char(const char* p) { return AnsiNext(p); }

// Bytes of the character at p: 2 for a double-byte character, else 1.
inline int char_bytes(const char* p) { return static_cast<int>(next_char(p) - p); }

// Whether the character at p is also a character of set, a double-byte
// character matching only the same two bytes.
bool char_in_set(const char* p, const char* set);

}  // namespace pnv::utl
