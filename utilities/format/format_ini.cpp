// Saving a format table to a section of a settings file and loading it
// back: one line "kind,order=stored text" per format.
#include <cstdio>
#include <cstring>
#include <string>

#include "format.h"
#include "format_guard.h"
#include "format_ids.h"
#include "format_table.h"
#include "foundation/memory_interface.h"
#include "kernel_profile.h"
#include "plist.h"

namespace pnv::utl::format {

namespace {

constexpr DWORD kKeyListSize = 16000;
constexpr char kModule[] = "format";

// The settings layer takes a value in a matching pair of quotes to be
// quoted and drops the pair, which would cut the quotes off a format such
// as "Total: "&" units". Such a value is written inside one more pair.
std::string protected_value(std::string_view text) {
  const bool quoted_pair =
      text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
  if (!quoted_pair) return std::string(text);
  return "\"" + std::string(text) + "\"";
}

bool write_line(const FMTRECORD& record, WORD id, const FMTINICONTEXT& context) {
  MEMHANDLE block = 0;
  char* text = nullptr;
  if (!alloc_and_lock(block, text, record.wLength, kModule, __LINE__)) return false;
  const std::string_view stored = format_text_of(id);
  const size_t n = stored.size() < record.wLength ? stored.size() : record.wLength - 1u;
  if (n != 0) std::memcpy(text, stored.data(), n);
  text[n] = '\0';
  char key[16];
  std::snprintf(key, sizeof key, "%u,%u", static_cast<unsigned>(record.bKind & FMT_KIND_MASK),
                static_cast<unsigned>(record.wOrder));
  WritePrivateProfileString(context.lpszSection, key, protected_value(text).c_str(), context.lpszFile);
  unlock_and_free(block);
  return true;
}

// The integer at the start of text; where it ends through end.
long leading_integer(const char* text, const char** end) {
  const char* p = text;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  long v = 0;
  while (*p >= '0' && *p <= '9') {
    if (v < 100000) v = v * 10 + (*p - '0');
    ++p;
  }
  if (end) *end = p;
  return negative ? -v : v;
}

void load_line(HFMTTABLE table, const char* key, const char* value) {
  const char* comma = std::strchr(key, ',');
  if (comma == nullptr || comma[1] == '\0') return;
  const WORD kind = static_cast<WORD>(leading_integer(key, nullptr));
  const WORD order = static_cast<WORD>(leading_integer(comma + 1, nullptr));
  const FMTID id = FMTADDSTDFORMAT(table, kind, value, 0);
  if (id == 0) return;
  if (FMTGETINTERNATIONALFORMATSTRING(table, id, nullptr, 0) == 0) {
    PLIST_PUTPROP(table, id, nullptr, 0);
    return;
  }
  set_order(table, id, order, false);
}

}  // namespace

}  // namespace pnv::utl::format

using namespace pnv::utl::format;

extern "C" {

PNV_API INT16 FMTSAVEFORMATSTRINGTOINI(void FAR* record, WORD id, WORD record_size, DWORD context) {
  if (record == nullptr || record_size < sizeof(FMTRECORD)) return 1;
  FMTRECORD r;
  std::memcpy(&r, record, sizeof r);
  pnv::utl::MemoryLock lock(context, MEM_LOCK_READ);
  if (!lock || MemSize(context) < sizeof(FMTINICONTEXT)) return 1;
  FMTINICONTEXT names;
  std::memcpy(&names, lock.get(), sizeof names);
  guarded<bool>(false, [&] { return write_line(r, id, names); });
  return 1;
}

PNV_API WORD FMTSAVEFORMATSTRINGSTOINI(HFMTTABLE table, LPCSTR file_name, LPCSTR section) {
  if (file_name == nullptr || section == nullptr) return 0;
  WritePrivateProfileString(section, nullptr, nullptr, file_name);
  MEMHANDLE context = 0;
  FMTINICONTEXT* names = nullptr;
  if (!pnv::utl::alloc_and_lock(context, names, sizeof(FMTINICONTEXT), "format", __LINE__)) return 0;
  names->lpszSection = section;
  names->lpszFile = file_name;
  MemUnlock(context);
  const INT16 count = PLIST_ENUM(table, FMTSAVEFORMATSTRINGTOINI, context);
  MemFree(context);
  return count < 0 ? 0 : static_cast<WORD>(count);
}

PNV_API WORD FMTLOADFORMATSTRINGSFROMINI(HFMTTABLE table, LPCSTR file_name, LPCSTR section) {
  if (file_name == nullptr || section == nullptr) return 0;
  const MEMHANDLE block = MemAlloc(0, 1, 0, kKeyListSize);
  char* keys = block != 0 ? static_cast<char*>(MemLock(block, MEM_LOCK_WRITE)) : nullptr;
  if (keys == nullptr) {
    if (block != 0) MemFree(block);
    return 0;
  }
  const INT16 length = GetPrivateProfileString(section, nullptr, "", keys, kKeyListSize, file_name);
  if (length > 1) {
    for (const char* key = keys; *key != '\0'; key += std::strlen(key) + 1) {
      // Values are read whole (a stored format has up to 255 characters).
      char value[kMaxStoredLength + 1] = {};
      GetPrivateProfileString(section, key, "", value, sizeof value, file_name);
      if (value[0] != '\0') load_line(table, key, value);
    }
  }
  MemUnlock(block);
  MemFree(block);
  return 1;
}

}  // extern "C"
