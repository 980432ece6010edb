// Path composition and shortening.
#include <cstring>

#include "export_guard.h"
#include "kernel.h"
#include "library_instance.h"
#include "path_text.h"
#include "pnvutl40_ids.h"
#include "string_scan.h"
#include "utils.h"

namespace {

using namespace pnv::utl;

constexpr int kEllipsisSize = 8;

const char* find_backslash(const char* from) {
  for (const char* p = from; *p != '\0'; p = next_char(p)) {
    if (*p == '\\') return p;
  }
  return nullptr;
}

}  // namespace

extern "C" {

PNV_API BOOL UTLISFULLPATHNAME(LPCSTR path) noexcept { return path[0] != '\0' && path[1] == ':' && path[2] == '\\'; }

PNV_API void UTLADDSLASHTOENDOFSTRING(LPSTR text) noexcept {
  pnv::guarded([&] {
    if (!ends_in_backslash(text)) std::strcat(text, "\\");
  });
}

PNV_API void UTLMAKEFILENAME(LPCSTR directory, LPCSTR name, LPSTR path) noexcept {
  pnv::guarded([&] {
    // Built in a buffer of the result's size: a directory and name too long
    // together are cut rather than written past the caller's buffer.
    char work[UTL_PATH_BUFFER_SIZE];
    lstrcpyn(work, directory, UTL_PATH_BUFFER_SIZE);
    if (!ends_in_backslash(work)) append_bounded(work, "\\", sizeof work);
    append_bounded(work, name, sizeof work);
    AnsiUpper(work);
    std::strncpy(path, work, UTL_PATH_BUFFER_SIZE);
  });
}

PNV_API BOOL UTLCORRECTPATHNAMELENGTH(LPSTR path, INT16 max_length) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    const int length = lstrlen(path);
    if (max_length >= length) return FALSE;
    char ellipsis[kEllipsisSize];
    if (LoadString(library_instance(), IDS_PATH_ELLIPSIS, ellipsis, kEllipsisSize) == 0) return FALSE;
    const int ellipsis_length = lstrlen(ellipsis);
    const char* first = find_backslash(path);
    if (!first) return FALSE;
    char* kept_head_end = path + (first - path) + 1;
    // The last part starts at a backslash far enough on for head, ellipsis
    // and tail to fit; it always lies beyond where the ellipsis ends.
    const int cut_from = static_cast<int>(kept_head_end - path) + ellipsis_length + length - max_length;
    if (cut_from >= length) return FALSE;
    const char* tail = find_backslash(path + cut_from);
    if (!tail) return FALSE;
    std::memmove(kept_head_end + ellipsis_length, tail, std::strlen(tail) + 1);
    std::memcpy(kept_head_end, ellipsis, static_cast<size_t>(ellipsis_length));
    return TRUE;
  });
}

}  // extern "C"
