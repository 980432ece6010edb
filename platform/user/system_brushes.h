// Solid brushes of the system colours, made once and kept for the process
// (they count as the screen's own, not as a program's objects).
#pragma once

#include "user.h"

namespace pnv::user {

HBRUSH sys_brush(int colour_index);
// A class or WM_CTLCOLOR brush as given: a brush, or COLOR_ index + 1.
HBRUSH brush_from_class_value(HBRUSH value);

}  // namespace pnv::user
