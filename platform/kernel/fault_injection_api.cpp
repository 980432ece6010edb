// Per-thread fault injection for the platform's resource operations.
#include <array>
#include <bit>

#include "export_guard.h"
#include "testsupport.h"

namespace {

struct FaultState {
  unsigned armed_kinds = 0;
  DWORD nth = 0;
  bool persistent = false;
  DWORD seen_armed = 0;                  // operations of the armed kinds since arming
  std::array<DWORD, 32> seen_by_kind{};  // every kind, for PnvFaultCount
};

thread_local FaultState t_faults;

}  // namespace

extern "C" {

void PnvFaultArm(unsigned kinds, DWORD nth, BOOL persistent) noexcept {
  pnv::guarded([&] {
    t_faults = FaultState{};
    t_faults.armed_kinds = kinds;
    t_faults.nth = nth;
    t_faults.persistent = persistent != 0;
  });
}

void PnvFaultDisarm(void) noexcept {
  pnv::guarded([&] { t_faults = FaultState{}; });
}

DWORD PnvFaultCount(unsigned kinds) noexcept {
  DWORD total = 0;
  for (unsigned bit = 0; bit < 32; ++bit)
    if (kinds & (1u << bit)) total += t_faults.seen_by_kind[bit];
  return total;
}

BOOL PnvFaultCheck(unsigned kind) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    if (kind == 0 || !std::has_single_bit(kind)) return FALSE;
    ++t_faults.seen_by_kind[std::countr_zero(kind)];
    if ((t_faults.armed_kinds & kind) == 0 || t_faults.nth == 0) return FALSE;
    const DWORD n = ++t_faults.seen_armed;
    return n == t_faults.nth || (t_faults.persistent && n > t_faults.nth);
  });
}

}  // extern "C"
