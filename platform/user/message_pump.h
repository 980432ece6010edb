// The pieces PeekMessage takes messages from, in the order it asks them.
#pragma once

#include <optional>

#include "message_queue.h"
#include "user.h"

namespace pnv::user {

struct MessageFilter {
  HWND window = 0;  // 0: any window of the thread
  UINT first = 0;
  UINT last = 0;  // both 0: every message
  bool wants(HWND hwnd, UINT message) const;
};

// Turns queued input into messages (input_router.cpp) and answers the
// first one the filter takes.
bool take_input(const MessageFilter& filter, bool remove, MSG& out);
// The first window (parents before children, top-level windows from the top)
// with something to paint (painting.cpp).
HWND window_to_paint(const MessageFilter& filter);
// A due timer's WM_TIMER (timers.cpp); removing it re-arms the timer.
bool take_due_timer(const MessageFilter& filter, bool remove, MSG& out);
std::optional<DWORD> next_timer_due();
// Blocks until something may be pending; false when nothing can ever come
// (headless, no timer, no live window, no idle hook).
bool wait_for_input();

}  // namespace pnv::user
