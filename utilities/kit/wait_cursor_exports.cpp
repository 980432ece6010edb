// The animated wait cursor. Its frames move on only when the host calls
// often enough and more than 100 ms have gone by, so a busy host that calls
// in every loop pass shows a steady animation whatever its speed.
#include "export_guard.h"
#include "kit_shared.h"
#include "uicur.h"
#include "win16.h"

using namespace pnv::utl::kit;

namespace {

constexpr DWORD kFrameTime = 100;
constexpr int kFrames = 10;

struct WaitState {
  int frame = 0;
  DWORD changed = 0;
  INT16 depth = 0;
  HCURSOR restore = 0;
};

WaitState g_wait;

// The clock below the last change means it wrapped round: start afresh.
bool frame_due(DWORD now) { return now < g_wait.changed || now - g_wait.changed > kFrameTime; }

}  // namespace

extern "C" {

PNV_API HCURSOR UICUR_SETWAITCURSOR(void) noexcept {
  return pnv::guarded(static_cast<HCURSOR>(0), [&]() -> HCURSOR {
    bool outermost = false;
    if (g_wait.depth <= 0) {
      g_wait.depth = 0;
      outermost = true;
    }
    ++g_wait.depth;
    const DWORD now = GetTickCount();
    if (frame_due(now)) {
      g_wait.frame = 0;
      g_wait.changed = now;
    }
    const HCURSOR replaced = SetCursor(wait_cursor_frame(g_wait.frame));
    if (outermost) g_wait.restore = replaced;
    return replaced;
  });
}

PNV_API void UICUR_UPDATEWAITCURSOR(void) noexcept {
  pnv::guarded([&] {
    const DWORD now = GetTickCount();
    if (g_wait.depth < 1 || !frame_due(now)) return;
    g_wait.frame = (g_wait.frame + 1) % kFrames;
    g_wait.changed = now;
    SetCursor(wait_cursor_frame(g_wait.frame));
  });
}

PNV_API HCURSOR UICUR_RESETWAITCURSOR(void) noexcept {
  return pnv::guarded(static_cast<HCURSOR>(0), [&]() -> HCURSOR {
    if (g_wait.depth <= 0) {
      g_wait.depth = 0;
      return 0;
    }
    if (--g_wait.depth > 0) return 0;
    return SetCursor(g_wait.restore);
  });
}

}  // extern "C"
