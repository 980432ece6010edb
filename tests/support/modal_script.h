// A person at the keyboard and mouse of a modal dialog: each time the
// dialog's loop has nothing left to do, the next step of a script is given
// the window in front (a dialog, or a message box that runs as one). The
// virtual clock moves on after every step, so that presses of separate steps
// are never taken for a double click; a script that runs out while a dialog
// stays open presses Escape after some spare turns, and says so.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "win16.h"

namespace pnv::test {

using DialogStep = std::function<void(HWND modal)>;

class ModalScript {
 public:
  // Runs call (which opens a modal dialog) while the steps are given in turn,
  // noting in *seen (when given) the window in front at every turn. False
  // when the script ran out and the dialogs were ended with Escape.
  bool run(const std::function<void()>& call, std::vector<DialogStep> steps, HWND* seen = nullptr);

 private:
  static BOOL idle(void* context, HWND modal);
  std::vector<DialogStep> m_steps;
  size_t m_next = 0;
  bool m_ran_out = false;
  HWND* m_seen = nullptr;
};

}  // namespace pnv::test
