// Finding a resource entry in a module's compiled table.
#pragma once

#include "kernel.h"

namespace pnv::kernel {

// An HRSRC is the entry's index in its module's table plus one; it means
// something only together with its instance, as on the original platform.
const PNV_RESOURCE_ENTRY* resource_entry(HINSTANCE instance, HRSRC resource);

// The first entry of the table with that type and name, 0 when none.
HRSRC find_resource_entry(const PNV_RESOURCE_TABLE* table, LPCSTR name, LPCSTR type);

// The string-table bundle that holds string id, null when there is none.
const PNV_RESOURCE_ENTRY* find_string_bundle(HINSTANCE instance, UINT id);

}  // namespace pnv::kernel
