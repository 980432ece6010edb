// The changes of a block list's shape, on a list locked for writing. Each
// resizes the block to the exact new length. Growth happens before anything
// moves, so a change that cannot get its room leaves the list as it was.
// Shrinking happens once the list is whole in its new shape; when the
// memory manager will not shrink the block, the old contents are put back
// (LockedList::shrink), so a failed change leaves the list as it was.
#pragma once

#include <vector>

#include "list_lock.h"

namespace pnv::utl::listman {

// Each answers false on failure (reported by the lock, except a block that
// would pass 65535 bytes). data may be null: the new bytes are then left as
// the block holds them. Length 0 is allowed here and makes a free slot.
bool append_element(LockedList& list, const void* data, WORD length);
// i < count.
bool insert_element(LockedList& list, WORD i, const void* data, WORD length);
// i >= count: free slots up to i - 1, then the element at i.
bool put_element_beyond(LockedList& list, WORD i, const void* data, WORD length);
// i < count: the element gets the new length in place; the list ends with no
// spare offset word, exactly as removing and inserting it again would.
bool resize_element(LockedList& list, WORD i, const void* data, WORD length);

// i < count. Copies the element out first (cut to size, when buffer is
// given); the index is dropped (remove) or kept as a free slot (clear).
bool remove_element(LockedList& list, WORD i, void* buffer, WORD size);
bool clear_element(LockedList& list, WORD i, void* buffer, WORD size);
// Turns the marked elements into free slots with a single shrink.
bool clear_elements(LockedList& list, const std::vector<bool>& marked);

// The first free slot, or count when there is none.
WORD first_free_slot(const ListView& list);
// i is a free slot: gives it the element.
bool fill_free_slot(LockedList& list, WORD i, const void* data, WORD length);

}  // namespace pnv::utl::listman
