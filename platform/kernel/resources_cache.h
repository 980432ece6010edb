// Loaded resources: one global block per loaded resource, counted by loads.
#pragma once

#include "kernel.h"

namespace pnv::kernel {

// Frees every block the module still has loaded; called when it unregisters.
void release_module_resources(HINSTANCE instance);

}  // namespace pnv::kernel
