// The program proper, written the way the suite's programs start, run and
// stop: families started, classes registered, the main window with its
// welcome screen, the message loop, and every start-up balanced at the end.
#pragma once

#include "win16.h"

namespace pnv::host {

class ScriptPlayer;

// player may be null (a person at the live window). Answers the exit status
// the program's loop ended with.
int host_main(HINSTANCE instance, int show, ScriptPlayer* player);

// Modeless dialogs of the program, for IsDialogMessage in the loop.
void add_modeless_dialog(HWND dialog);
void remove_modeless_dialog(HWND dialog);

}  // namespace pnv::host
