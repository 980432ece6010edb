// Dictionary comparison of ANSI strings.
//
// Each character weighs first by its upper-case form; the case of a
// character counts only between strings that are otherwise equal, and then
// the first difference in case decides, an upper-case letter sorting before
// its lower-case form.
#include "export_guard.h"
#include "kernel.h"

namespace {

INT16 sign_of(int difference) { return static_cast<INT16>((difference > 0) - (difference < 0)); }

// An upper-case character weighs less than its lower-case form; characters
// without case weigh as upper case.
int case_weight(BYTE c) { return AnsiUpperChar(c) == c ? 0 : 1; }

INT16 compare(LPCSTR a, LPCSTR b, bool with_case) {
  int first_case_difference = 0;
  for (size_t i = 0;; ++i) {
    const BYTE ca = static_cast<BYTE>(a[i]);
    const BYTE cb = static_cast<BYTE>(b[i]);
    const int primary = int{AnsiUpperChar(ca)} - int{AnsiUpperChar(cb)};
    if (primary != 0) return sign_of(primary);
    if (ca == 0) break;
    if (first_case_difference == 0) first_case_difference = case_weight(ca) - case_weight(cb);
  }
  return with_case ? sign_of(first_case_difference) : 0;
}

}  // namespace

extern "C" {

INT16 lstrcmp(LPCSTR a, LPCSTR b) noexcept { return compare(a, b, true); }
INT16 lstrcmpi(LPCSTR a, LPCSTR b) noexcept { return compare(a, b, false); }

}  // extern "C"
