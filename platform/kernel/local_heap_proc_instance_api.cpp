// Procedure instances: nothing to make or free with one data segment per
// process (see kernel_local.h).
#include "kernel.h"

extern "C" {

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) noexcept { return proc; }
void FreeProcInstance(FARPROC) noexcept {}

}  // extern "C"
