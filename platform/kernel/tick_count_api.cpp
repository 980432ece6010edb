// The millisecond clock and the tick count that reads it.
#include <atomic>
#include <chrono>

#include "clock.h"
#include "export_guard.h"
#include "kernel.h"
#include "testsupport.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// Taken on first use, so that a reading from another file's static
// initialiser is not made before the start is set.
SteadyClock::time_point start_time() {
  static const SteadyClock::time_point start = SteadyClock::now();
  return start;
}

// Taken at load as well, so that the count runs from the platform's start.
[[maybe_unused]] const SteadyClock::time_point g_loaded = start_time();

std::atomic<bool> g_virtual{false};
std::atomic<DWORD> g_virtual_now{0};
std::atomic<DWORD> g_step{0};

DWORD real_now() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start_time());
  return static_cast<DWORD>(elapsed.count());  // wraps after 49.7 days, as the tick count does
}

}  // namespace

namespace pnv::clock {

DWORD now() { return g_virtual.load() ? g_virtual_now.load() : real_now(); }
bool is_virtual() { return g_virtual.load(); }
void advance(DWORD milliseconds) {
  if (g_virtual.load()) g_virtual_now.fetch_add(milliseconds);
}

}  // namespace pnv::clock

extern "C" {

DWORD GetTickCount(void) noexcept {
  if (!g_virtual.load()) return real_now();
  return g_virtual_now.fetch_add(g_step.load());
}

DWORD GetCurrentTime(void) noexcept { return GetTickCount(); }

void PnvClockSetVirtual(DWORD now) noexcept {
  pnv::guarded([&] {
    g_step.store(0);
    g_virtual_now.store(now);
    g_virtual.store(true);
  });
}

void PnvClockAdvance(DWORD milliseconds) noexcept {
  pnv::guarded([&] { pnv::clock::advance(milliseconds); });
}
void PnvClockSetStep(DWORD milliseconds) noexcept {
  pnv::guarded([&] { g_step.store(milliseconds); });
}

void PnvClockSetReal(void) noexcept {
  pnv::guarded([&] {
    g_virtual.store(false);
    g_step.store(0);
  });
}

}  // extern "C"
