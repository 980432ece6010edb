#include "modal_script.h"

#include <utility>

#include "window_picture.h"

#include "display_input.h"
#include "testsupport.h"
#include "testsupport_user.h"

namespace pnv::test {

namespace {

// A script that never ends its dialogs ends them after this many idle turns.
constexpr size_t kSpareTurns = 20;

}  // namespace

BOOL ModalScript::idle(void* context, HWND modal) {
  auto* self = static_cast<ModalScript*>(context);
  if (self->m_seen != nullptr) *self->m_seen = modal;
  update_children(modal);
  if (self->m_next < self->m_steps.size()) {
    self->m_steps[self->m_next++](modal);
    PnvClockAdvance(1000);  // separate presses are no double click
    return TRUE;
  }
  if (++self->m_next > self->m_steps.size() + kSpareTurns) {
    self->m_ran_out = true;
    PnvInputKeyPress(VK_ESCAPE);
  }
  return TRUE;
}

bool ModalScript::run(const std::function<void()>& call, std::vector<DialogStep> steps, HWND* seen) {
  m_steps = std::move(steps);
  m_next = 0;
  m_ran_out = false;
  m_seen = seen;
  PnvSetModalIdleHook(idle, this);
  call();
  PnvSetModalIdleHook(nullptr, nullptr);
  m_seen = nullptr;
  return !m_ran_out;
}

}  // namespace pnv::test
