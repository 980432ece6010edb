#include "unit_convert.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "unit_table.h"
#include "walctl_shared.h"

namespace pnv::utl::walctl {

namespace {

constexpr float kLargestInternal = 32767.0f;

bool is_length_override(INT16 unit) { return unit >= 1 && unit <= 4; }

}  // namespace

float to_single(double value) {
  if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

INT16 effective_unit(INT16 unit) {
  const INT16 override_unit = shared().context.unit_override;
  return is_length_override(override_unit) && is_length_override(unit) ? override_unit : unit;
}

float to_display(LONG value, INT16 unit, INT16 resolution) {
  const float internal = static_cast<float>(value);
  float shown;
  if (unit == kPixelsUnit) {
    shown = std::floor(internal * static_cast<float>(resolution) * 0.001f + 0.5f);
  } else {
    shown = internal * unit_info(unit).to_display;
  }
  const INT16 scale = shared().context.scale_factor;
  if (scale >= 1) shown *= static_cast<float>(scale);
  return shown;
}

std::optional<INT16> to_internal(float value, INT16 unit, INT16 resolution) {
  float internal = value;
  if (unit == kPixelsUnit) {
    if (resolution != 0) internal = std::floor(value / static_cast<float>(resolution) * 1000.0f);
  } else {
    internal = value * unit_info(unit).to_internal;
  }
  const INT16 scale = shared().context.scale_factor;
  if (scale >= 1) internal /= static_cast<float>(scale);
  // Written so that a NaN is refused too.
  if (!(internal >= -kLargestInternal && internal <= kLargestInternal)) return std::nullopt;
  return static_cast<INT16>(std::round(internal));
}

}  // namespace pnv::utl::walctl
