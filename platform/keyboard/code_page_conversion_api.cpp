// ANSI <-> OEM conversion through the generated tables.
#include "code_page_tables.h"
#include "export_guard.h"
#include "keyboard.h"

namespace {

void convert_bytes(LPCSTR from, LPSTR to, size_t length, const BYTE (&table)[256]) {
  // Byte by byte in order, so that converting in place is safe.
  for (size_t i = 0; i < length; ++i) to[i] = static_cast<char>(table[static_cast<BYTE>(from[i])]);
}

void convert_string(LPCSTR from, LPSTR to, const BYTE (&table)[256]) {
  size_t i = 0;
  for (; from[i] != '\0'; ++i) to[i] = static_cast<char>(table[static_cast<BYTE>(from[i])]);
  to[i] = '\0';
}

}  // namespace

extern "C" {

INT16 AnsiToOem(LPCSTR ansi, LPSTR oem) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 {
    convert_string(ansi, oem, pnv::code_page::kAnsiToOem);
    return -1;
  });
}

INT16 OemToAnsi(LPCSTR oem, LPSTR ansi) noexcept {
  return pnv::guarded(-1, [&]() -> INT16 {
    convert_string(oem, ansi, pnv::code_page::kOemToAnsi);
    return -1;
  });
}

void AnsiToOemBuff(LPCSTR ansi, LPSTR oem, UINT length) noexcept {
  pnv::guarded([&] { convert_bytes(ansi, oem, length, pnv::code_page::kAnsiToOem); });
}

void OemToAnsiBuff(LPCSTR oem, LPSTR ansi, UINT length) noexcept {
  pnv::guarded([&] { convert_bytes(oem, ansi, length, pnv::code_page::kOemToAnsi); });
}

}  // extern "C"
