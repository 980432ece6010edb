#include "unit_table.h"

namespace pnv::utl::walctl {

namespace {

// The display factors are the reciprocals of the internal ones, kept as their
// own single-precision constants rather than computed, so that a value
// converted out and back lands where it always has.
constexpr UnitInfo kUnits[kUnitCount] = {
    {1.0f, 1.0f, Notation::kTwoOrThreeDecimals},       // 0 plain number, shown like inches
    {0.001f, 1000.0f, Notation::kTwoOrThreeDecimals},  // 1 inches
    {0.0254f, 39.370079f, Notation::kOneDecimal},      // 2 millimeters
    {0.0060225f, 166.044f, Notation::kPicasPoints},    // 3 picas and points
    {0.072f, 13.888889f, Notation::kOneDecimal},       // 4 points
    {0.00254f, 393.70078f, Notation::kTwoDecimals},    // 5 centimeters
    {0.0f, 0.0f, Notation::kOneDecimal},               // 6 pixels, by resolution
    {0.001f, 1000.0f, Notation::kTwoDecimals},         // 7 feet
    {0.001f, 1000.0f, Notation::kTwoDecimals},         // 8 miles
    {0.001f, 1000.0f, Notation::kTwoDecimals},         // 9 meters
    {0.001f, 1000.0f, Notation::kTwoDecimals},         // 10 kilometers
    {0.1f, 10.0f, Notation::kOneDecimal},              // 11 degrees, internal tenths
    {1.0f, 1.0f, Notation::kInteger},                  // 12 plain integer
    {0.1f, 10.0f, Notation::kOneDecimal},              // 13 tenths
    {0.01f, 100.0f, Notation::kTwoOrThreeDecimals},    // 14 hundredths
    {0.001f, 1000.0f, Notation::kThreeDecimals},       // 15 thousandths
    {1.0f, 1.0f, Notation::kInteger},                  // 16 real number
};

// Up steps, small, medium and large; a down step is the negative.
constexpr float kSteps[kUnitCount][3] = {
    {1.0f, 5.0f, 10.0f},          // 0
    {0.01f, 0.05f, 0.1f},         // 1 inches
    {0.1f, 0.5f, 1.0f},           // 2 millimeters
    {1.0f / 12.0f, 0.5f, 1.0f},   // 3 picas: the small step is one point
    {0.1f, 0.5f, 1.0f},           // 4 points
    {0.1f, 0.5f, 1.0f},           // 5 centimeters
    {1.0f, 2.0f, 5.0f},           // 6 pixels
    {0.1f, 0.5f, 1.0f},           // 7 feet
    {0.1f, 0.5f, 1.0f},           // 8 miles
    {0.1f, 0.5f, 1.0f},           // 9 meters
    {1.0f, 2.0f, 5.0f},           // 10 kilometers
    {1.0f, 2.0f, 5.0f},           // 11 degrees
    {1.0f, 2.0f, 5.0f},           // 12 integer
    {0.1f, 0.5f, 5.0f},           // 13 tenths
    {0.1f, 0.2f, 0.5f},           // 14 hundredths
    {0.1f, 0.2f, 0.5f},           // 15 thousandths
    {0.0001f, 0.0002f, 0.0005f},  // 16 real number
};

}  // namespace

bool is_unit_type(INT16 unit) { return unit >= 0 && unit < kUnitCount; }

const UnitInfo& unit_info(INT16 unit) { return kUnits[unit]; }

float spin_step(INT16 unit, StepSize size, bool up) {
  const float step = kSteps[unit][static_cast<int>(size)];
  return up ? step : -step;
}

}  // namespace pnv::utl::walctl
