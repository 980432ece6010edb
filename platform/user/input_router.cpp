// Input becomes messages here, when the queue reaches it (so that the
// windows as they are then decide where it goes): the capture window, else
// the window under the pointer as hit-testing finds it, with WM_SETCURSOR,
// activation by the mouse and double clicks; keys go to the focus window,
// or to the active window as system keys when nothing has the focus.
#include "class_registry.h"
#include "clock.h"
#include "dispatch.h"
#include "display_input.h"
#include "guard.h"
#include "input_driver.h"
#include "keyboard_layout.h"
#include "message_pump.h"
#include "message_spy.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

constexpr UINT kButtonDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr UINT kButtonVk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

struct Pending {
  RawInput raw;
  WPARAM keys = 0;  // MK_ flags when it happened
};

// The async state: what is down now, as input arrives.
struct AsyncState {
  std::array<BYTE, 256> keys{};  // 0x80 down, 0x01 pressed since last asked
};

thread_local AsyncState t_async;

WPARAM mouse_keys() {
  WPARAM flags = 0;
  if (display::button_down(0)) flags |= MK_LBUTTON;
  if (display::button_down(1)) flags |= MK_RBUTTON;
  if (display::button_down(2)) flags |= MK_MBUTTON;
  if (display::key_down(VK_SHIFT)) flags |= MK_SHIFT;
  if (display::key_down(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

void on_input(const display::InputEvent& e) {
  RawInput raw;
  raw.x = e.x;
  raw.y = e.y;
  raw.button = e.button;
  raw.down = e.down;
  raw.key = e.key;
  raw.time = pnv::clock::now();
  raw.mouse_keys = mouse_keys();
  switch (e.kind) {
    case display::InputEvent::Kind::kMove:
      raw.kind = RawInput::Kind::kMouseMove;
      break;
    case display::InputEvent::Kind::kButton:
      raw.kind = RawInput::Kind::kMouseButton;
      t_async.keys[kButtonVk[e.button]] = e.down ? 0x81 : static_cast<BYTE>(t_async.keys[kButtonVk[e.button]] & 0x01);
      break;
    case display::InputEvent::Kind::kKey:
      raw.kind = RawInput::Kind::kKey;
      t_async.keys[e.key & 0xFF] = e.down ? 0x81 : static_cast<BYTE>(t_async.keys[e.key & 0xFF] & 0x01);
      break;
    case display::InputEvent::Kind::kChar:
      raw.kind = RawInput::Kind::kChar;
      break;
  }
  queue_input(raw);
}

struct InstallSink {
  InstallSink() { display::set_input_sink(&on_input); }
};
const InstallSink g_install;

void set_key(MessageQueue& q, UINT vk, bool down) {
  BYTE& k = q.keys[vk & 0xFF];
  if (down) {
    if ((k & 0x80) == 0) k ^= 0x01;
    k |= 0x80;
  } else {
    k &= 0x01;
  }
}

bool is_double_click(MessageQueue& q, const RawInput& raw, HWND target, bool client) {
  const Window* w = find_window(target);
  const bool class_wants =
      !client || (w != nullptr && w->window_class != nullptr && (w->window_class->style & CS_DBLCLKS) != 0);
  const bool near = std::abs(raw.x - q.last_click_x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(raw.y - q.last_click_y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  const bool soon = raw.time - q.last_click_time <= GetDoubleClickTime();
  const bool same = q.last_click_button == raw.button && q.last_click_window == target;
  if (class_wants && near && soon && same) {
    q.last_click_button = -1;  // a third press starts over
    return true;
  }
  q.last_click_time = raw.time;
  q.last_click_x = raw.x;
  q.last_click_y = raw.y;
  q.last_click_button = raw.button;
  q.last_click_window = target;
  return false;
}

// Turns mouse input into its message; false when it makes none.
bool mouse_message(MessageQueue& q, const RawInput& raw, MSG& out) {
  const POINT pt{static_cast<INT16>(raw.x), static_cast<INT16>(raw.y)};
  HWND target = GetCapture();
  int hit = HTCLIENT;
  if (target == 0) {
    target = window_at(pt, &hit);
    if (target == 0) return false;
  }
  const bool is_button = raw.kind == RawInput::Kind::kMouseButton;
  const UINT base = is_button ? kButtonDown[raw.button] + (raw.down ? 0 : 1) : WM_MOUSEMOVE;
  if (GetCapture() == 0) send(target, WM_SETCURSOR, target, MAKELPARAM(hit, base));
  if (find_window(target) == nullptr) return false;
  if (is_button && raw.down) {
    if (hit == HTERROR) return false;
    const HWND top = top_level_of(target);
    if (GetCapture() == 0 && top != active_window()) {
      const LRESULT how = send(target, WM_MOUSEACTIVATE, top, MAKELPARAM(hit, base));
      if (how != MA_NOACTIVATE) activate_window(top, true);
      if (how == MA_ACTIVATEANDEAT || find_window(target) == nullptr) return false;
    }
  }
  UINT message = base;
  const bool client = hit == HTCLIENT;
  if (is_button && raw.down && is_double_click(q, raw, target, client)) message = base + 2;
  out = MSG{};
  out.hwnd = target;
  out.time = raw.time;
  out.pt = pt;
  if (client) {
    POINT local = pt;
    ScreenToClient(target, &local);
    out.message = message;
    out.wParam = raw.mouse_keys;
    out.lParam = MAKELPARAM(local.x, local.y);
  } else {
    out.message = message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    out.wParam = static_cast<WPARAM>(hit);
    out.lParam = MAKELPARAM(pt.x, pt.y);
  }
  if (is_button) set_key(q, kButtonVk[raw.button], raw.down);
  return true;
}

bool key_message(MessageQueue& q, const RawInput& raw, MSG& out) {
  HWND target = GetFocus();
  bool system = false;
  if (target == 0) {
    target = active_window();
    system = true;
  }
  const UINT vk = raw.key & 0xFF;
  const bool was_down = (q.keys[vk] & 0x80) != 0;
  if (raw.kind == RawInput::Kind::kKey) set_key(q, vk, raw.down);
  if (target == 0) return false;
  const bool alt = (q.keys[VK_MENU] & 0x80) != 0;
  out = MSG{};
  out.hwnd = target;
  out.time = raw.time;
  out.pt = POINT{static_cast<INT16>(raw.x), static_cast<INT16>(raw.y)};
  if (raw.kind == RawInput::Kind::kChar) {
    out.message = system ? WM_SYSCHAR : WM_CHAR;
    out.wParam = static_cast<WPARAM>(raw.key);
    out.lParam = 1;
    return true;
  }
  // Alt, F10 and keys with Alt held are system keys (unless Control is held
  // too); so is everything while no window has the focus.
  const bool control = (q.keys[VK_CONTROL] & 0x80) != 0;
  system = system || vk == VK_F10 || vk == VK_MENU || (alt && !control);
  out.message = raw.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  out.wParam = static_cast<WPARAM>(vk);
  DWORD flags = 1;  // repeat count
  if (alt) flags |= 1u << 29;
  if (raw.down ? was_down : true) flags |= 1u << 30;
  if (!raw.down) flags |= 1u << 31;
  out.lParam = static_cast<LPARAM>(flags);
  return true;
}

}  // namespace

bool take_input(const MessageFilter& filter, bool remove, MSG& out) {
  MessageQueue& q = this_queue();
  while (!q.input.empty()) {
    RawInput& raw = q.input.front();
    if (!raw.converted) {
      MSG msg{};
      const bool made = raw.kind == RawInput::Kind::kKey || raw.kind == RawInput::Kind::kChar
                            ? key_message(q, raw, msg)
                            : mouse_message(q, raw, msg);
      if (q.input.empty() || &q.input.front() != &raw) return false;  // a sent message took it
      if (!made) {
        q.input.pop_front();
        continue;
      }
      raw.converted = true;
      raw.message = msg;
      spy_note(PNV_SPY_POSTED, msg.hwnd, msg.message, msg.wParam, msg.lParam);
    }
    if (!filter.wants(raw.message.hwnd, raw.message.message)) return false;
    out = raw.message;
    if (remove) q.input.pop_front();
    return true;
  }
  return false;
}

}  // namespace pnv::user

using namespace pnv::user;
namespace display = pnv::display;

extern "C" {

BOOL TranslateMessage(const MSG FAR* msg) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const MessageQueue& q = this_queue();
    const bool shift = (q.keys[VK_SHIFT] & 0x80) != 0;
    const bool control = (q.keys[VK_CONTROL] & 0x80) != 0;
    const bool caps = (q.keys[VK_CAPITAL] & 0x01) != 0;
    int c = display::layout_character(msg->wParam, shift, caps);
    if (control && msg->wParam >= 'A' && msg->wParam <= 'Z') c = static_cast<int>(msg->wParam - 'A' + 1);
    if (c == 0) return FALSE;
    MSG ch = *msg;
    ch.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    ch.wParam = static_cast<WPARAM>(c);
    // The character comes next, before anything queued after the key.
    this_queue().posted.push_front(ch);
    spy_note(PNV_SPY_POSTED, ch.hwnd, ch.message, ch.wParam, ch.lParam);
    return TRUE;
  });
}

int GetKeyState(int virtual_key) noexcept {
  const BYTE k = this_queue().keys[static_cast<size_t>(virtual_key) & 0xFF];
  return static_cast<INT16>(((k & 0x80) != 0 ? 0x8000 : 0) | (k & 0x01));
}

int GetAsyncKeyState(int virtual_key) noexcept {
  BYTE& k = t_async.keys[static_cast<size_t>(virtual_key) & 0xFF];
  const int result = static_cast<INT16>(((k & 0x80) != 0 ? 0x8000 : 0) | (k & 0x01));
  k &= 0x80;
  return result;
}

void GetCursorPos(POINT FAR* point) noexcept {
  if (point == nullptr) return;
  const display::PointerPosition p = display::pointer_position();
  *point = POINT{static_cast<INT16>(p.x), static_cast<INT16>(p.y)};
}

void SetCursorPos(int x, int y) noexcept { PnvInputMouseMove(x, y); }

}  // extern "C"
