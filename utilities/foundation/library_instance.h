// The library's module instance: every resource of the library is reached
// through it.
#pragma once

#include "wintypes.h"

namespace pnv::utl {

HINSTANCE library_instance();

// The three string-table loaders. Each returns its own 128-byte buffer
// holding the text (at most 127 characters), valid until the next call of
// the same loader; a caller needing several texts at once takes them from
// different loaders.
char* UtlLoadText1(UINT id);
char* UtlLoadText2(UINT id);
char* UtlLoadText3(UINT id);

}  // namespace pnv::utl
