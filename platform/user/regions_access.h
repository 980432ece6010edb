// The region behind an HRGN, for the windowing code.
#pragma once

#include "gdi_objects.h"
#include "window.h"

namespace pnv::user {

inline Region* region_of(HRGN handle) {
  auto* object = gdi::find_as<gdi::RegionObject>(handle);
  return object != nullptr ? &object->region() : nullptr;
}

}  // namespace pnv::user
