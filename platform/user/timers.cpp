// SetTimer and KillTimer on the platform's clock. A timer is due once its
// interval passed since it was set or last reported; the queue reports it
// when nothing else is pending and never piles up missed intervals.
#include "timers.h"

#include <algorithm>

#include "clock.h"
#include "guard.h"
#include "message_pump.h"
#include "proc_tokens.h"
#include "testsupport_user.h"
#include "window.h"

namespace pnv::user {
namespace {

bool is_due(const Timer& t, DWORD now) { return static_cast<int32_t>(now - t.due) >= 0; }

// Windows 3.1 rounds intervals to its 55 ms tick; the virtual clock keeps
// them exact, which is what a test can reason about. An interval of 0 still
// waits one millisecond so that a timer cannot starve the queue.
UINT effective_elapse(UINT elapse) { return elapse == 0 ? 1 : elapse; }

DWORD g_live_timers = 0;

}  // namespace

bool take_due_timer(const MessageFilter& filter, bool remove, MSG& out) {
  MessageQueue& q = this_queue();
  const DWORD now = pnv::clock::now();
  for (Timer& t : q.timers) {
    if (!is_due(t, now) || !filter.wants(t.window, WM_TIMER)) continue;
    if (t.window != 0 && filter.window != 0 && t.window != filter.window && !is_descendant(filter.window, t.window))
      continue;
    out = MSG{};
    out.hwnd = t.window;
    out.message = WM_TIMER;
    out.wParam = static_cast<WPARAM>(t.id);
    out.lParam = reinterpret_cast<LPARAM>(t.callback);
    out.time = now;
    out.pt = POINT{static_cast<INT16>(LOWORD(q.last_pos)), static_cast<INT16>(HIWORD(q.last_pos))};
    if (remove) t.due = now + t.elapse;
    return true;
  }
  return false;
}

std::optional<DWORD> next_timer_due() {
  const MessageQueue& q = this_queue();
  if (q.timers.empty()) return std::nullopt;
  const DWORD now = pnv::clock::now();
  DWORD best = q.timers.front().due;
  for (const Timer& t : q.timers) {
    if (static_cast<int32_t>(t.due - now) < static_cast<int32_t>(best - now)) best = t.due;
  }
  return best;
}

void kill_window_timers(HWND window) {
  auto& timers = this_queue().timers;
  const size_t before = timers.size();
  std::erase_if(timers, [&](const Timer& t) { return t.window == window; });
  g_live_timers -= static_cast<DWORD>(before - timers.size());
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC callback) noexcept {
  return guarded<UINT>(0, [&]() -> UINT {
    if (window != 0 && find_window(window) == nullptr) return 0;
    MessageQueue& q = this_queue();
    const TIMERPROC plain = resolve_as(callback);
    if (window != 0) {
      for (Timer& t : q.timers) {
        if (t.window == window && t.id == id) {
          // Setting a running id again re-arms it.
          t.elapse = effective_elapse(elapse);
          t.callback = plain;
          t.due = pnv::clock::now() + t.elapse;
          return id;
        }
      }
    } else {
      // A timer without a window gets an id of its own.
      id = q.next_timer_id++;
      if (q.next_timer_id == 0) q.next_timer_id = 1;
    }
    q.timers.push_back(
        Timer{window, id, effective_elapse(elapse), plain, pnv::clock::now() + effective_elapse(elapse)});
    ++g_live_timers;
    return window != 0 ? (id != 0 ? id : 1) : id;
  });
}

BOOL KillTimer(HWND window, UINT id) noexcept {
  auto& timers = this_queue().timers;
  auto it =
      std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.window == window && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  --g_live_timers;
  return TRUE;
}

DWORD PnvTimerCount(void) noexcept { return g_live_timers; }

}  // extern "C"
