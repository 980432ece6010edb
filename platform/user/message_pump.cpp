// GetMessage, PeekMessage and WaitMessage: posted messages, then input,
// then the quit flag, then WM_PAINT, then WM_TIMER.
#include "message_pump.h"

#include "clock.h"
#include "guard.h"
#include "window.h"

namespace pnv::user {
namespace {

void stamp(MessageQueue& q, const MSG& msg) {
  q.last_pos = MAKELONG(msg.pt.x, msg.pt.y);
  q.last_time = static_cast<LONG>(msg.time);
}

MSG make_msg(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  MSG msg{};
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wparam;
  msg.lParam = lparam;
  msg.time = pnv::clock::now();
  const MessageQueue& q = this_queue();
  msg.pt = POINT{static_cast<INT16>(LOWORD(q.last_pos)), static_cast<INT16>(HIWORD(q.last_pos))};
  return msg;
}

bool take_posted(MessageQueue& q, const MessageFilter& filter, bool remove, MSG& out) {
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (!filter.wants(it->hwnd, it->message)) continue;
    out = *it;
    if (remove) q.posted.erase(it);
    return true;
  }
  return false;
}

bool peek(MSG& out, const MessageFilter& filter, bool remove) {
  MessageQueue& q = this_queue();
  if (take_posted(q, filter, remove, out) || take_input(filter, remove, out)) {
    stamp(q, out);
    return true;
  }
  if (q.quit) {
    out = make_msg(0, WM_QUIT, static_cast<WPARAM>(q.quit_code), 0);
    if (remove) q.quit = false;
    return true;
  }
  if (filter.wants(filter.window, WM_PAINT)) {
    if (const HWND w = window_to_paint(filter); w != 0) {
      out = make_msg(w, WM_PAINT, 0, 0);
      return true;
    }
  }
  if (take_due_timer(filter, remove, out)) return true;
  return false;
}

}  // namespace

bool MessageFilter::wants(HWND hwnd, UINT message) const {
  if (first != 0 || last != 0) {
    if (message < first || message > last) return false;
  }
  if (window == 0 || hwnd == window) return true;
  return hwnd != 0 && is_descendant(window, hwnd);
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

BOOL PeekMessage(MSG FAR* msg, HWND window, UINT first, UINT last, UINT remove) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    if (msg == nullptr) return FALSE;
    return peek(*msg, MessageFilter{window, first, last}, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
  });
}

BOOL GetMessage(MSG FAR* msg, HWND window, UINT first, UINT last) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    if (msg == nullptr) return FALSE;
    const MessageFilter filter{window, first, last};
    for (;;) {
      if (peek(*msg, filter, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
      if (!wait_for_input()) {
        // Nothing can ever arrive: answer as for WM_QUIT rather than hang.
        *msg = MSG{};
        msg->message = WM_QUIT;
        return FALSE;
      }
    }
  });
}

void WaitMessage(void) noexcept {
  guarded_void([] {
    MSG msg;
    const MessageFilter all{};
    while (!peek(msg, all, false)) {
      if (!wait_for_input()) return;
    }
  });
}

DWORD GetMessagePos(void) noexcept { return this_queue().last_pos; }

LONG GetMessageTime(void) noexcept { return this_queue().last_time; }

}  // extern "C"
