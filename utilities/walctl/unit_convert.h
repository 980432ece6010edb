// Internal integers to display numbers and back, in single precision, with
// the shared conversion context in force.
#pragma once

#include <optional>

#include "wintypes.h"

namespace pnv::utl::walctl {

// The unit type a conversion uses: the context's override replaces a length
// of inches to points.
INT16 effective_unit(INT16 unit);

// The internal value in display units (unit 0..16 after the override).
float to_display(LONG value, INT16 unit, INT16 resolution);

// The internal value of a display number, rounded half away from zero, or
// nothing when it lies outside -32767..32767 (unit 0..15 after the override).
std::optional<INT16> to_internal(float value, INT16 unit, INT16 resolution);

// Single precision cannot hold every double; a double beyond its range
// becomes an infinity of the same sign instead of undefined behaviour.
float to_single(double value);

}  // namespace pnv::utl::walctl
