// What a message loop does while its queue is empty: let a test give input
// (the idle hook), show the live window and take its events, or let time
// pass to the next timer: a virtual clock skips ahead, a real one sleeps.
#include <chrono>
#include <thread>

#include "clock.h"
#include "display_input.h"
#include "message_pump.h"
#include "testsupport_user.h"

namespace pnv::user {
namespace {

struct IdleHook {
  PNVMODALHOOK hook = nullptr;
  void* context = nullptr;
};

thread_local IdleHook t_idle;

void sleep_ms(DWORD ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

DWORD until(DWORD due) {
  const auto left = static_cast<int32_t>(due - pnv::clock::now());
  return left > 0 ? static_cast<DWORD>(left) : 0;
}

}  // namespace

HWND current_modal_window();

bool wait_for_input() {
  if (t_idle.hook != nullptr) {
    const IdleHook idle = t_idle;
    if (idle.hook(idle.context, current_modal_window())) return true;
    if (t_idle.hook == idle.hook && t_idle.context == idle.context) t_idle = IdleHook{};
    return true;  // the hook may have given its last input
  }
  const std::optional<DWORD> due = next_timer_due();
  if (PnvLiveIsOpen()) {
    PnvLivePoll();
    sleep_ms(due ? std::min<DWORD>(until(*due), 10) : 10);
    return true;
  }
  if (!due) return false;
  if (pnv::clock::is_virtual()) {
    pnv::clock::advance(until(*due));
  } else {
    sleep_ms(until(*due));
  }
  return true;
}

}  // namespace pnv::user

extern "C" BOOL PnvModalIdleHookSet(void) noexcept { return pnv::user::t_idle.hook != nullptr ? TRUE : FALSE; }

extern "C" void PnvSetModalIdleHook(PNVMODALHOOK hook, void* context) noexcept {
  pnv::user::t_idle = pnv::user::IdleHook{hook, hook != nullptr ? context : nullptr};
}
