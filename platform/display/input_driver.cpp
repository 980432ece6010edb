// The input exports: a person's mouse and keyboard as the screen reports
// them. The driver keeps the pointer and what is held down, and hands each
// event to the windowing layer, which queues it on the caller's queue.
#include "input_driver.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "display.h"
#include "display_input.h"
#include "keyboard_layout.h"
#include "user_input.h"

namespace pnv::display {
namespace {

struct DriverState {
  InputSink sink = nullptr;
  PointerPosition pointer{};
  std::array<bool, 3> buttons{};
  std::array<bool, 256> keys{};
};

DriverState& state() {
  static DriverState s;
  return s;
}

void emit(const InputEvent& e) {
  if (state().sink != nullptr) state().sink(e);
}

int clamp_x(int x) { return std::clamp(x, 0, std::max(0, PnvDisplayWidth() - 1)); }
int clamp_y(int y) { return std::clamp(y, 0, std::max(0, PnvDisplayHeight() - 1)); }

void move_to(int x, int y) {
  x = clamp_x(x);
  y = clamp_y(y);
  DriverState& s = state();
  if (s.pointer.x == x && s.pointer.y == y) return;
  s.pointer = PointerPosition{x, y};
  emit(InputEvent{InputEvent::Kind::kMove, x, y, 0, false, 0});
}

void key(UINT vk, bool down) {
  vk &= 0xFF;
  state().keys[vk] = down;
  emit(InputEvent{InputEvent::Kind::kKey, state().pointer.x, state().pointer.y, 0, down, vk});
}

}  // namespace

void set_input_sink(InputSink sink) { state().sink = sink; }
PointerPosition pointer_position() { return state().pointer; }
bool button_down(int button) { return button >= 0 && button < 3 && state().buttons[static_cast<size_t>(button)]; }
bool key_down(UINT vk) { return vk < 256 && state().keys[vk]; }

}  // namespace pnv::display

using namespace pnv::display;

extern "C" {

void PnvInputMouseMove(int x, int y) noexcept { move_to(x, y); }

void PnvInputMouseButton(int x, int y, int button, BOOL down) noexcept {
  if (button < 0 || button > 2) return;
  move_to(x, y);
  state().buttons[static_cast<size_t>(button)] = down != FALSE;
  const PointerPosition p = state().pointer;
  emit(InputEvent{InputEvent::Kind::kButton, p.x, p.y, button, down != FALSE, 0});
}

void PnvInputClick(int x, int y, int button) noexcept {
  PnvInputMouseButton(x, y, button, TRUE);
  PnvInputMouseButton(x, y, button, FALSE);
}

void PnvInputKey(UINT virtual_key, BOOL down) noexcept { key(virtual_key, down != FALSE); }

void PnvInputKeyPress(UINT virtual_key) noexcept {
  key(virtual_key, true);
  key(virtual_key, false);
}

void PnvInputText(LPCSTR text) noexcept {
  if (text == nullptr) return;
  for (const char* p = text; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    const KeyStroke stroke = layout_key_for(c);
    if (stroke.virtual_key == 0) {
      emit(InputEvent{InputEvent::Kind::kChar, state().pointer.x, state().pointer.y, 0, true, c});
      continue;
    }
    const bool shift_held = state().keys[VK_SHIFT];
    if (stroke.shift && !shift_held) key(VK_SHIFT, true);
    if (!stroke.shift && shift_held) key(VK_SHIFT, false);
    key(stroke.virtual_key, true);
    key(stroke.virtual_key, false);
    if (stroke.shift && !shift_held) key(VK_SHIFT, false);
    if (!stroke.shift && shift_held) key(VK_SHIFT, true);
  }
}

}  // extern "C"
