// The changes of a property list, on a list locked for writing. As with
// block lists, growth comes before any move and shrinking after the list is
// whole again, so a failed change leaves the list as it was.
#pragma once

#include "list_lock.h"

namespace pnv::utl::listman {

// Where a new property of this id belongs: the first value whose id is
// below it (ids fall in value order), or count; *found tells whether value
// at the answer already has the id.
WORD plist_position(const ListView& list, WORD id, bool* found);

// A new value i (0 <= i <= count) with its id; with no data an inserted
// value is zero-filled, an appended one keeps what the block holds.
bool insert_value(LockedList& list, WORD i, WORD id, const void* data, WORD length);
// Value i gets the new length (not 0) and, when given, the new bytes.
bool replace_value(LockedList& list, WORD i, const void* data, WORD length);
bool remove_value(LockedList& list, WORD i);

}  // namespace pnv::utl::listman
