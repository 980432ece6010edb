// String utilities that step by characters, so that the trail byte of a
// double-byte character is never taken for a character of its own.
#include <cstring>

#include "export_guard.h"
#include "string_scan.h"
#include "utils.h"

namespace pnv::utl {

bool char_in_set(const char* p, const char* set) {
  const int bytes = char_bytes(p);
  for (const char* s = set; *s != '\0'; s = next_char(s)) {
    if (char_bytes(s) == bytes && std::memcmp(s, p, static_cast<size_t>(bytes)) == 0) return true;
  }
  return false;
}

}  // namespace pnv::utl

namespace {

using namespace pnv::utl;

// The one continuation of UTL_FSTRTOK, shared by every caller.
char* g_token_continuation = nullptr;

const char* find_char(const char* text, WORD character, bool last) {
  const char wanted = static_cast<char>(LOBYTE(character));
  const char* found = nullptr;
  const char* p = text;
  for (; *p != '\0'; p = next_char(p)) {
    if (*p == wanted) {
      found = p;
      if (!last) return found;
    }
  }
  return wanted == '\0' ? p : found;
}

}  // namespace

extern "C" {

PNV_API BYTE UTLREMOVESPACES(LPSTR text) noexcept {
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    if (!is_blank(*in)) *out++ = *in;
  }
  *out = '\0';
  return out == text ? 0 : static_cast<BYTE>(out[-1]);
}

PNV_API void UTLREMOVELEADINGSPACES(LPSTR text) noexcept {
  pnv::guarded([&] {
    const char* first = text;
    while (is_blank(*first)) ++first;
    if (first != text) std::memmove(text, first, std::strlen(first) + 1);
  });
}

PNV_API INT16 UTLREMOVETRAILINGSPACES(LPSTR text) noexcept {
  const INT16 length = lstrlen(text);
  INT16 end = length;
  while (end > 0 && is_blank(text[end - 1])) --end;
  text[end] = '\0';
  return static_cast<INT16>(length - 1);
}

PNV_API INT16 UTLLSTRNUMCHARS(LPCSTR text) noexcept {
  INT16 count = 0;
  for (const char* p = text; *p != '\0'; p = next_char(p)) ++count;
  return count;
}

PNV_API INT16 UTLLWSTRLEN(const WORD FAR* words) noexcept {
  INT16 count = 0;
  while (words[count] != 0) ++count;
  return count;
}

PNV_API LPSTR UTL_FSTRCHR(LPCSTR text, WORD character) noexcept {
  return const_cast<LPSTR>(find_char(text, character, false));
}

PNV_API LPSTR UTL_FSTRRCHR(LPCSTR text, WORD character) noexcept {
  return const_cast<LPSTR>(find_char(text, character, true));
}

PNV_API LPSTR UTL_FSTRPBRK(LPCSTR text, LPCSTR set) noexcept {
  return pnv::guarded(nullptr, [&]() -> LPSTR {
    for (const char* p = text; *p != '\0'; p = next_char(p)) {
      if (char_in_set(p, set)) return const_cast<LPSTR>(p);
    }
    return nullptr;
  });
}

PNV_API LPSTR UTL_FSTRTOK(LPSTR text, LPCSTR delimiters) noexcept {
  return pnv::guarded(nullptr, [&]() -> LPSTR {
    char* token = text ? text : g_token_continuation;
    g_token_continuation = nullptr;
    if (!token) return nullptr;
    for (char* p = token; *p != '\0'; p = const_cast<char*>(next_char(p))) {
      if (char_in_set(p, delimiters)) {
        const int bytes = char_bytes(p);
        std::memset(p, 0, static_cast<size_t>(bytes));
        g_token_continuation = p + bytes;
        break;
      }
    }
    return token;
  });
}

}  // extern "C"
