// Case conversion and character stepping in the ANSI character set.
#include "ansi_case_tables.h"
#include "export_guard.h"
#include "kernel.h"

namespace {

// Pointer values below this are characters, not strings: nothing is ever
// mapped in the lowest 64 KB of a Linux process.
constexpr uintptr_t kCharacterLimit = 0x10000;

bool is_character_argument(const void* p) { return reinterpret_cast<uintptr_t>(p) < kCharacterLimit; }

LPSTR character_result(BYTE c) { return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(c)); }

BYTE byte_at(LPCSTR p) { return static_cast<BYTE>(*p); }

void map_bytes(LPSTR text, size_t length, const BYTE (&table)[256]) {
  for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(table[byte_at(text + i)]);
}

void map_string(LPSTR text, const BYTE (&table)[256]) {
  for (; *text != '\0'; ++text) *text = static_cast<char>(table[byte_at(text)]);
}

LPSTR map_text_or_char(LPSTR text_or_char, const BYTE (&table)[256]) {
  if (is_character_argument(text_or_char))
    return character_result(table[static_cast<BYTE>(reinterpret_cast<uintptr_t>(text_or_char))]);
  map_string(text_or_char, table);
  return text_or_char;
}

}  // namespace

extern "C" {

BYTE AnsiUpperChar(BYTE c) noexcept { return pnv::ansi::kUpperCase[c]; }
BYTE AnsiLowerChar(BYTE c) noexcept { return pnv::ansi::kLowerCase[c]; }

LPSTR AnsiUpper(LPSTR text_or_char) noexcept { return map_text_or_char(text_or_char, pnv::ansi::kUpperCase); }
LPSTR AnsiLower(LPSTR text_or_char) noexcept { return map_text_or_char(text_or_char, pnv::ansi::kLowerCase); }

UINT AnsiUpperBuff(LPSTR text, UINT length) noexcept {
  map_bytes(text, length, pnv::ansi::kUpperCase);
  return length;
}

UINT AnsiLowerBuff(LPSTR text, UINT length) noexcept {
  map_bytes(text, length, pnv::ansi::kLowerCase);
  return length;
}

BOOL IsDBCSLeadByte(BYTE) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL { return FALSE; });
}

LPSTR AnsiNext(LPCSTR current) noexcept {
  if (*current == '\0') return const_cast<LPSTR>(current);
  // A lead byte followed by the terminator is a broken pair: step one byte so
  // the caller still lands on the terminator.
  if (IsDBCSLeadByte(byte_at(current)) && current[1] != '\0') return const_cast<LPSTR>(current + 2);
  return const_cast<LPSTR>(current + 1);
}

LPSTR AnsiPrev(LPCSTR start, LPCSTR current) noexcept {
  if (current <= start) return const_cast<LPSTR>(start);
  // Only a walk from the start knows where characters begin.
  LPCSTR previous = start;
  for (LPCSTR p = start; p < current;) {
    previous = p;
    LPCSTR next = AnsiNext(p);
    if (next == p) break;
    p = next;
  }
  return const_cast<LPSTR>(previous);
}

}  // extern "C"
