#include "wait_cursor.h"

#include "user.h"

namespace pnv::utl::screens {
namespace {

HCURSOR g_before = 0;
int g_depth = 0;  // meters open with the hourglass up

}  // namespace

void set_wait_cursor() {
  const HCURSOR before = SetCursor(LoadCursor(0, IDC_WAIT));
  if (g_depth++ == 0) g_before = before;
}

// The platform's hourglass has a single frame: there is nothing to advance,
// but a window under the pointer may have set its own cursor meanwhile.
void update_wait_cursor() {
  if (g_depth > 0) SetCursor(LoadCursor(0, IDC_WAIT));
}

void reset_wait_cursor() {
  if (g_depth == 0) return;
  if (--g_depth == 0) SetCursor(g_before != 0 ? g_before : LoadCursor(0, IDC_ARROW));
}

}  // namespace pnv::utl::screens
