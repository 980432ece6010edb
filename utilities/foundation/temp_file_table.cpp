#include "temp_file_table.h"

namespace pnv::utl::tmp {
namespace {

constexpr int kEntrySize = 7;
constexpr int kCodeLength = 4;
constexpr int kCountOffset = 5;
constexpr int kCodeFromEnd = 8;
constexpr char kFreeCode[] = "xxxx";

}  // namespace

TempFileState& state() {
  static TempFileState shared;
  return shared;
}

// Entries are packed, so the count sits unaligned; it is little-endian as
// the 16-bit programs sharing the table read it.
INT16 Entry::count() const {
  return static_cast<INT16>(static_cast<WORD>(m_bytes[kCountOffset] | (m_bytes[kCountOffset + 1] << 8)));
}

void Entry::set_count(INT16 count) {
  const WORD bits = static_cast<WORD>(count);
  m_bytes[kCountOffset] = LOBYTE(bits);
  m_bytes[kCountOffset + 1] = HIBYTE(bits);
}

void Entry::set_code(const char* code) {
  for (int i = 0; i < kCodeLength; ++i) m_bytes[i] = static_cast<BYTE>(code[i]);
  m_bytes[kCodeLength] = 0;
}

void Entry::clear() {
  for (int i = 0; i < kEntrySize; ++i) m_bytes[i] = 0;
}

TableLock::TableLock() : m_bytes(static_cast<BYTE*>(state().table != 0 ? GlobalLock(state().table) : nullptr)) {}

TableLock::~TableLock() {
  if (m_bytes) GlobalUnlock(state().table);
}

Entry TableLock::entry(INT16 index) const { return Entry(m_bytes + index * kEntrySize); }

DWORD table_bytes(INT16 entries) { return static_cast<DWORD>(entries) * kEntrySize; }

char* name_code_position() {
  const int length = lstrlen(state().current_name);
  return length >= kCodeFromEnd ? state().current_name + length - kCodeFromEnd : nullptr;
}

Lookup::Lookup(INT16 id) : m_index(static_cast<INT16>(id - 1)) {
  if (id < 1 || id > state().entry_count || !m_lock) return;
  char* code = name_code_position();
  if (!code) return;
  const Entry e = entry();
  const char* source = e.count() < 1 ? kFreeCode : e.code();
  for (int i = 0; i < kCodeLength; ++i) code[i] = source[i];
  m_ok = true;
}

}  // namespace pnv::utl::tmp
