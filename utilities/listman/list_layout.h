// The byte layout of block lists and property lists: header fields, offset
// words and the checks that a block's header describes a list that lies
// inside the bytes we can see. Hosts lock these blocks and write into them,
// and property lists come back from flat images, so nothing here trusts a
// header it has not checked.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>

#include "listman.h"
#include "plist.h"

namespace pnv::utl::listman {

static_assert(std::endian::native == std::endian::little, "list words are stored little-endian");
static_assert(sizeof(LISTHEADER) == 6);
static_assert(offsetof(LISTHEADER, wLength) == 0 && offsetof(LISTHEADER, NumBlks) == 2 &&
              offsetof(LISTHEADER, spaOffset) == 4);
static_assert(sizeof(PLISTHEADER) == 8);
static_assert(offsetof(PLISTHEADER, wLength) == 0 && offsetof(PLISTHEADER, NumBlks) == 2 &&
              offsetof(PLISTHEADER, spaOffset) == 4 && offsetof(PLISTHEADER, spaProp) == 6);

// A block is addressed by 16-bit offsets, so it can never grow past this.
constexpr DWORD kMaxBlockSize = 0xFFFF;

inline bool fits_block(DWORD size) { return size <= kMaxBlockSize; }

inline WORD load_word(const BYTE* base, DWORD offset) {
  WORD value;
  std::memcpy(&value, base + offset, sizeof value);
  return value;
}

inline void store_word(BYTE* base, DWORD offset, WORD value) { std::memcpy(base + offset, &value, sizeof value); }

// Adds a signed amount to a stored word; offsets are 16-bit and wrap as such.
inline void add_to_word(BYTE* base, DWORD offset, int amount) {
  store_word(base, offset, static_cast<WORD>(load_word(base, offset) + amount));
}

// Typed access to a list whose header has been checked (or that the caller
// vouches for). All positions are byte offsets from the start of the block.
class ListView {
 public:
  explicit ListView(BYTE* base) : m_base(base) {}

  BYTE* base() const { return m_base; }
  WORD total_length() const { return load_word(m_base, offsetof(LISTHEADER, wLength)); }
  WORD count() const { return load_word(m_base, offsetof(LISTHEADER, NumBlks)); }
  WORD spa_offset() const { return load_word(m_base, offsetof(LISTHEADER, spaOffset)); }
  WORD spa_prop() const { return load_word(m_base, offsetof(PLISTHEADER, spaProp)); }
  void set_total_length(DWORD value) { store_word(m_base, offsetof(LISTHEADER, wLength), static_cast<WORD>(value)); }
  void set_count(DWORD value) { store_word(m_base, offsetof(LISTHEADER, NumBlks), static_cast<WORD>(value)); }
  void set_spa_prop(DWORD value) { store_word(m_base, offsetof(PLISTHEADER, spaProp), static_cast<WORD>(value)); }

  // Offset word i, 0 <= i <= count().
  DWORD offset_position(DWORD i) const { return spa_offset() + 2 * i; }
  WORD offset(DWORD i) const { return load_word(m_base, offset_position(i)); }
  void set_offset(DWORD i, DWORD value) { store_word(m_base, offset_position(i), static_cast<WORD>(value)); }
  void add_to_offsets(DWORD first, DWORD last, int amount) {
    for (DWORD i = first; i <= last; ++i) add_to_word(m_base, offset_position(i), amount);
  }

  WORD length(DWORD i) const { return static_cast<WORD>(offset(i + 1) - offset(i)); }
  BYTE* element(DWORD i) const { return m_base + offset(i); }
  bool is_free(DWORD i) const { return offset(i) == offset(i + 1); }

  // End of the offset array and the room left between it and the data.
  DWORD offsets_end() const { return offset_position(DWORD{count()} + 1); }
  DWORD spare() const { return offset(0) - offsets_end(); }

  // Property lists: the id of value i sits at position count()-1-i of the id
  // array, which is stored in reverse value order.
  DWORD id_position(DWORD i) const { return spa_prop() + 2 * (DWORD{count()} - 1 - i); }
  WORD id(DWORD i) const { return load_word(m_base, id_position(i)); }

 private:
  BYTE* m_base;
};

// True when a block of `size` bytes holds a sound block list: the header
// fits, the offset array ends before the data, the offsets rise from the
// first element to the end of the last one and that end is the total length.
bool is_sound_list(const BYTE* base, DWORD size);
// The same for a property list, whose id array sits between the offset array
// and the data with no spare words.
bool is_sound_plist(const BYTE* base, DWORD size);

// For the functions that get only a locked address, whose block size they
// cannot see: the header's own total length is the bound. The offset array
// (and for a property list the id array) must end inside it, and element i
// (below the count) must span bytes between the arrays and that end.
bool locked_list_sane(const BYTE* base);
bool locked_plist_sane(const BYTE* base);
bool element_within(const BYTE* base, DWORD i);

}  // namespace pnv::utl::listman
