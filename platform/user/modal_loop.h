// The nested message loop of the modal states (dialogs, message boxes,
// menus, the move loop): it runs the thread's queue until its end flag is
// set.
#pragma once

#include <functional>

#include "user.h"

namespace pnv::user {

enum class ModalEnd { kDone, kQuit, kStuck };

// Takes messages until done() answers true. Each message goes to take()
// first, which answers true when it handled it; the rest are translated and
// dispatched. kQuit: WM_QUIT came (it is posted again for the outer loop);
// kStuck: no input can ever come (headless, no timer, no idle hook).
ModalEnd run_modal_loop(HWND modal, const std::function<bool()>& done, const std::function<bool(MSG&)>& take);
// The innermost modal window of the thread, 0 when none.
HWND current_modal_window();

}  // namespace pnv::user
