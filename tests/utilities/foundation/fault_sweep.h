// Runs an operation once for every failable operation it performs, failing
// that one (once, or from then on), so a test can check each failure path.
#pragma once

#include <functional>

#include "testsupport.h"

namespace pnv::test {

// How many operations of the given kinds one run of the operation performs.
inline DWORD count_faultable(unsigned kinds, const std::function<void()>& operation) {
  PnvFaultArm(kinds, 0xFFFFFFFFu, FALSE);
  operation();
  const DWORD count = PnvFaultCount(kinds);
  PnvFaultDisarm();
  return count;
}

// Calls run(nth, persistent) for nth = 1 .. count and both modes; run arms
// the fault itself (PnvFaultArm(kinds, nth, persistent)) around the one
// call under test, so that its setup and checks are not counted.
inline void for_each_fault(DWORD count, const std::function<void(DWORD nth, BOOL persistent)>& run) {
  for (DWORD nth = 1; nth <= count; ++nth) {
    for (BOOL persistent : {FALSE, TRUE}) run(nth, persistent);
  }
}

}  // namespace pnv::test
