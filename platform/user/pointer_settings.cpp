// The pointer's settings: double-click time, the show count, clipping,
// swapped buttons.
#include "user.h"

namespace {

UINT g_double_click_ms = 500;
int g_show_count = 0;
BOOL g_swapped = FALSE;

}  // namespace

extern "C" {

UINT GetDoubleClickTime(void) noexcept { return g_double_click_ms; }

void SetDoubleClickTime(UINT milliseconds) noexcept { g_double_click_ms = milliseconds == 0 ? 500 : milliseconds; }

int ShowCursor(BOOL show) noexcept { return show ? ++g_show_count : --g_show_count; }

void ClipCursor(const RECT FAR*) noexcept {
  // The headless pointer goes where the input driver puts it; a live window
  // cannot confine the host's pointer either.
}

BOOL SwapMouseButton(BOOL swap) noexcept {
  const BOOL old = g_swapped;
  g_swapped = swap;
  return old;
}

}  // extern "C"
