// The cursor shown over the screen. One for the whole process, as the
// platform has one screen and one pointer.
#include <atomic>

#include "cursor_load.h"

namespace pnv::user {
namespace {

std::atomic<HCURSOR>& current() {
  static std::atomic<HCURSOR> cursor{0};
  return cursor;
}

}  // namespace

void forget_cursor(HANDLE handle) {
  HCURSOR expected = handle;
  current().compare_exchange_strong(expected, 0);
}

}  // namespace pnv::user

extern "C" {

PNV_API HCURSOR SetCursor(HCURSOR cursor) { return pnv::user::current().exchange(cursor); }

PNV_API HCURSOR GetCursor(void) { return pnv::user::current().load(); }

}  // extern "C"
