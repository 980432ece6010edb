// SendMessage, PostMessage, DispatchMessage and CallWindowProc.
#include "dispatch.h"

#include "guard.h"
#include "kernel.h"
#include "message_queue.h"
#include "message_spy.h"
#include "proc_tokens.h"
#include "window.h"

namespace pnv::user {

LRESULT send(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const Window* w = find_window(window);
  if (w == nullptr || w->proc == nullptr) return 0;
  const WNDPROC proc = w->proc;
  spy_note(PNV_SPY_SENT, window, message, wparam, lparam);
  MessageQueue& q = this_queue();
  ++q.send_depth;
  const LRESULT result = proc(window, message, wparam, lparam);
  --q.send_depth;
  return result;
}

LRESULT notify_parent(HWND control, WORD code) {
  const Window* w = find_window(control);
  if (w == nullptr || !w->is_child()) return 0;
  return send(w->parent, WM_COMMAND, w->id, MAKELPARAM(control, code));
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return guarded<LRESULT>(0, [&] { return send(window, message, wparam, lparam); });
}

BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    if (window != 0 && window != HWND_BROADCAST && find_window(window) == nullptr) return FALSE;
    MessageQueue& q = this_queue();
    if (q.posted.size() >= kMaxPosted) return FALSE;
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wparam;
    msg.lParam = lparam;
    msg.time = static_cast<DWORD>(GetTickCount());
    const DWORD pos = q.last_pos;
    msg.pt = POINT{static_cast<INT16>(LOWORD(pos)), static_cast<INT16>(HIWORD(pos))};
    q.posted.push_back(msg);
    spy_note(PNV_SPY_POSTED, window, message, wparam, lparam);
    return TRUE;
  });
}

void PostQuitMessage(int exit_code) noexcept {
  MessageQueue& q = this_queue();
  q.quit = true;
  q.quit_code = exit_code;
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return guarded<LRESULT>(0, [&]() -> LRESULT {
    const WNDPROC proc = resolve_procedure(procedure);
    if (proc == nullptr) return 0;
    return proc(window, message, wparam, lparam);
  });
}

LRESULT DispatchMessage(const MSG FAR* msg) noexcept {
  return guarded<LRESULT>(0, [&]() -> LRESULT {
    if (msg == nullptr) return 0;
    if (msg->message == WM_TIMER && msg->lParam != 0) {
      // The callback a timer was set with, called instead of the procedure.
      auto callback = reinterpret_cast<TIMERPROC>(msg->lParam);
      callback(msg->hwnd, msg->message, msg->wParam, static_cast<DWORD>(GetTickCount()));
      return 0;
    }
    const Window* w = find_window(msg->hwnd);
    if (w == nullptr || w->proc == nullptr) return 0;
    const WNDPROC proc = w->proc;
    spy_note(PNV_SPY_DISPATCH, msg->hwnd, msg->message, msg->wParam, msg->lParam);
    return proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  });
}

BOOL InSendMessage(void) noexcept { return this_queue().send_depth > 0 ? TRUE : FALSE; }

void ReplyMessage(LRESULT) noexcept {
  // One thread, one queue: a sent message's sender is waiting on the same
  // stack, so there is no one to reply to early.
}

}  // extern "C"
