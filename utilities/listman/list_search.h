// Searching a list's elements by their bytes.
#pragma once

#include "list_layout.h"

namespace pnv::utl::listman {

// The first element at or after start, not a free slot and at least
// field_offset + field_length bytes long, whose bytes in that field equal
// key's bytes at the same positions; -1 when none.
INT16 find_field(const ListView& list, WORD start, const BYTE* key, WORD field_offset, WORD field_length);

// The first element at or after start equal to the key as a whole.
INT16 find_complete(const ListView& list, WORD start, const BYTE* key, WORD key_length);

}  // namespace pnv::utl::listman
