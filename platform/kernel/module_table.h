// The module table as the resource functions see it.
#pragma once

#include "kernel.h"

namespace pnv::kernel {

// The resources a registered module brought, null for an unknown instance or
// a module without resources.
const PNV_RESOURCE_TABLE* module_resources(HINSTANCE instance);

}  // namespace pnv::kernel
