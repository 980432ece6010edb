#include "modal_loop.h"

#include <vector>

#include "message_pump.h"

namespace pnv::user {
namespace {

thread_local std::vector<HWND> t_modal_stack;

struct ModalScope {
  explicit ModalScope(HWND w) { t_modal_stack.push_back(w); }
  ~ModalScope() { t_modal_stack.pop_back(); }
};

}  // namespace

HWND current_modal_window() { return t_modal_stack.empty() ? 0 : t_modal_stack.back(); }

ModalEnd run_modal_loop(HWND modal, const std::function<bool()>& done, const std::function<bool(MSG&)>& take) {
  ModalScope scope(modal);
  while (!done()) {
    MSG msg;
    if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      if (!wait_for_input()) return ModalEnd::kStuck;
      continue;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(static_cast<INT16>(msg.wParam)));
      return ModalEnd::kQuit;
    }
    if (take && take(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return ModalEnd::kDone;
}

}  // namespace pnv::user
