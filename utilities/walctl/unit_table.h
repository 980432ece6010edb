// What each unit type of the measurement controls is: its conversion
// factors, how its numbers are written, and the steps of the spin arrows.
#pragma once

#include <cstdint>

#include "wintypes.h"

namespace pnv::utl::walctl {

constexpr INT16 kUnitCount = 17;       // types 0..16
constexpr INT16 kNamedUnitCount = 12;  // types 0..11 have names (type 0 empty ones)
constexpr INT16 kPicasUnit = 3;
constexpr INT16 kPixelsUnit = 6;
constexpr INT16 kRealUnit = 16;

enum class Notation : uint8_t {
  kOneDecimal,
  kTwoDecimals,
  kTwoOrThreeDecimals,  // three while the thousandths switch is on
  kThreeDecimals,
  kPicasPoints,
  kInteger,
};

struct UnitInfo {
  // Display units per internal unit, and internal units per display unit,
  // both single precision as the controls have always converted. Pixels
  // depend on the resolution and are converted apart.
  float to_display;
  float to_internal;
  Notation notation;
};

bool is_unit_type(INT16 unit);
// Only for 0..16.
const UnitInfo& unit_info(INT16 unit);

enum class StepSize : uint8_t { kSmall = 0, kMedium = 1, kLarge = 2 };

// The spin arrows' step for the unit, in display units: positive up,
// negative down. Only for 0..16.
float spin_step(INT16 unit, StepSize size, bool up);

}  // namespace pnv::utl::walctl
