// The test pump: the loop a host runs, until the queue reports nothing.
#include <algorithm>
#include <vector>

#include "guard.h"
#include "testsupport_user.h"
#include "window.h"

namespace {

thread_local std::vector<HWND> t_dialogs;

bool to_dialog(MSG& msg) {
  for (HWND dialog : t_dialogs) {
    if (IsWindow(dialog) && IsDialogMessage(dialog, &msg)) return true;
  }
  return false;
}

}  // namespace

extern "C" {

DWORD PnvPumpMessages(DWORD max) noexcept {
  return pnv::user::guarded<DWORD>(0, [&]() -> DWORD {
    DWORD taken = 0;
    MSG msg;
    while (taken < max && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      ++taken;
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<INT16>(msg.wParam));
        break;
      }
      if (to_dialog(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    return taken;
  });
}

void PnvPumpAddDialog(HWND dialog) noexcept {
  if (std::find(t_dialogs.begin(), t_dialogs.end(), dialog) == t_dialogs.end()) t_dialogs.push_back(dialog);
}

void PnvPumpRemoveDialog(HWND dialog) noexcept { std::erase(t_dialogs, dialog); }

}  // extern "C"
