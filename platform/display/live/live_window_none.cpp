// A build without SDL2: the screen stays headless and the live window
// cannot open.
#include "display_input.h"

extern "C" {

BOOL PnvLiveAvailable(void) noexcept { return FALSE; }
BOOL PnvLiveOpen(const char*, int) noexcept { return FALSE; }
BOOL PnvLivePoll(void) noexcept { return FALSE; }
void PnvLiveClose(void) noexcept {}
BOOL PnvLiveIsOpen(void) noexcept { return FALSE; }

}  // extern "C"
