// The platform's millisecond clock, behind the tick count and the timers.
//
// It runs in real time from the platform's start until a test makes it
// virtual; then it stands still except when advanced (by the test, or by a
// message loop that skips ahead to its next timer).
#pragma once

#include "wintypes.h"

namespace pnv::clock {

// Milliseconds since the platform started, wrapping at 2^32.
DWORD now();
bool is_virtual();
// Moves a virtual clock forward; a real clock ignores it.
void advance(DWORD milliseconds);

}  // namespace pnv::clock
