// The temporary-file table: one shareable global block of packed 7-byte
// entries (a four-character name code with its terminator, then a 16-bit
// reference count), and the name of the most recently generated file, from
// which every file's full name is rebuilt.
#pragma once

#include "kernel.h"

namespace pnv::utl::tmp {

constexpr UINT kTableFlags = GMEM_DDESHARE | GMEM_MOVEABLE;
constexpr INT16 kEntriesPerStep = 3;
constexpr int kNameSize = 144;

// State shared by every program that has the library loaded.
struct TempFileState {
  HGLOBAL table = 0;
  INT16 entry_count = 0;
  INT16 startups = 0;
  char current_name[kNameSize] = "";
  OFSTRUCT open_record{};
};
TempFileState& state();

// One entry of a locked table.
class Entry {
 public:
  explicit Entry(BYTE* bytes) : m_bytes(bytes) {}
  INT16 count() const;
  void set_count(INT16 count);
  bool in_use() const { return count() > 0; }
  const char* code() const { return reinterpret_cast<const char*>(m_bytes); }
  // Copies four characters and terminates them.
  void set_code(const char* code);
  void clear();

 private:
  BYTE* m_bytes;
};

// The table locked for one call.
class TableLock {
 public:
  TableLock();
  ~TableLock();
  TableLock(const TableLock&) = delete;
  TableLock& operator=(const TableLock&) = delete;

  explicit operator bool() const { return m_bytes != nullptr; }
  Entry entry(INT16 index) const;

 private:
  BYTE* m_bytes;
};

DWORD table_bytes(INT16 entries);

// An id's entry, with the current name rebuilt to name its file ("xxxx" in
// place of the code of a free entry). Fails for an id out of range, a table
// that cannot be locked, or when no name has been generated yet.
class Lookup {
 public:
  explicit Lookup(INT16 id);
  explicit operator bool() const { return m_ok; }
  Entry entry() const { return m_lock.entry(m_index); }
  char* name() const { return state().current_name; }

 private:
  TableLock m_lock;
  INT16 m_index;
  bool m_ok = false;
};

// Where the four unique characters of a generated name stand: 8 before its
// end (code, dot, three-letter extension).
char* name_code_position();

}  // namespace pnv::utl::tmp
