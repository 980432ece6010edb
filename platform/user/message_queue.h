// The thread's message queue: posted messages, input not yet turned into
// messages, the quit flag and the timers. WM_PAINT and WM_TIMER are made
// on demand when nothing else is pending.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "user.h"

namespace pnv::user {

// Input as the display driver reported it; turned into a message (hit test,
// activation, double clicks) when the queue reaches it.
struct RawInput {
  enum class Kind { kMouseMove, kMouseButton, kKey, kChar } kind = Kind::kMouseMove;
  int x = 0;
  int y = 0;
  int button = 0;
  bool down = false;
  UINT key = 0;  // virtual key, or the character for kChar
  DWORD time = 0;
  WPARAM mouse_keys = 0;  // MK_ flags as they were
  bool converted = false;
  MSG message{};  // once converted
};

struct Timer {
  HWND window = 0;
  UINT id = 0;
  UINT elapse = 0;
  TIMERPROC callback = nullptr;
  DWORD due = 0;
};

struct MessageQueue {
  std::deque<MSG> posted;
  std::deque<RawInput> input;
  bool quit = false;
  int quit_code = 0;
  std::vector<Timer> timers;
  UINT next_timer_id = 1;
  DWORD last_pos = 0;
  LONG last_time = 0;
  int send_depth = 0;
  // GetKeyState: as of the last input message taken from the queue.
  std::array<BYTE, 256> keys{};
  // Double clicks: the last press.
  DWORD last_click_time = 0;
  int last_click_x = -1000;
  int last_click_y = -1000;
  int last_click_button = -1;
  HWND last_click_window = 0;
};

MessageQueue& this_queue();
constexpr size_t kMaxPosted = 8192;

// Adds input to the queue of the calling thread.
void queue_input(const RawInput& input);

}  // namespace pnv::user
