// Making new list blocks: empty ones and byte-for-byte copies.
#pragma once

#include "list_lock.h"

namespace pnv::utl::listman {

// An empty list whose offset array starts at spa_offset, in a block of
// spa_offset + 2 bytes; a property list also gets its (empty) id array
// there. The reserved bytes between the header and spa_offset are zero.
// 0 when spa_offset is below the shape's header or the block would pass
// 65535 bytes, or on a failure (1000, or 1001 and the block is freed).
MEMHANDLE create_list(WORD spa_offset, Shape shape, Where where = Where::current());

// A new block holding the first total-length bytes of source (a block list
// or a property list alike); 0 on failure.
MEMHANDLE duplicate_list(MEMHANDLE source, Where where = Where::current());

// A new block of size bytes with bytes copied in, reported like the
// constructors; 0 on failure.
MEMHANDLE block_from_bytes(const BYTE* bytes, DWORD size, Where where = Where::current());

}  // namespace pnv::utl::listman
