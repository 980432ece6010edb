#include "unit_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "walctl_shared.h"

namespace pnv::utl::walctl {

namespace {

constexpr int kRealFractionDigits = 14;

int decimals_of(Notation notation) {
  switch (notation) {
    case Notation::kOneDecimal:
      return 1;
    case Notation::kTwoDecimals:
      return 2;
    case Notation::kTwoOrThreeDecimals:
      return shared().context.thousandths ? 3 : 2;
    default:
      return 3;
  }
}

// A small negative value that would print as "-0.00" is shown as zero. The
// limit is compared in single precision, like the value, so that exactly one
// unit of the last decimal (-0.01 for two decimals) still shows as negative.
void write_decimals(float shown, int decimals, char* out, size_t size) {
  static constexpr float kNegativeLimit[4] = {0.0f, -0.1f, -0.01f, -0.001f};
  if (shown < 0.0f && shown > kNegativeLimit[decimals]) shown = 0.0f;
  if (shown == 0.0f) shown = 0.0f;  // no "-0.00" from a negative zero either
  std::snprintf(out, size, "% .*f", decimals, static_cast<double>(shown));
}

void write_picas_points(float shown, char* out, size_t size) {
  const float magnitude = std::fabs(shown);
  float picas = std::floor(magnitude);
  float points = std::trunc((magnitude - picas) * 12.0f + 0.5f);
  if (points >= 12.0f) {
    picas += 1.0f;
    points = 0.0f;
  }
  const bool negative = shown < 0.0f && (picas != 0.0f || points != 0.0f);
  std::snprintf(out, size, "%s%.0f,%.0f", negative ? "-" : "", static_cast<double>(picas), static_cast<double>(points));
}

// Truncated and kept to its low 16 bits, as a 16-bit integer holds it.
void write_integer(float shown, char* out, size_t size) {
  const float whole = std::trunc(shown);
  INT16 value = 0;
  if (std::fabs(whole) < 9.2e18f) value = static_cast<INT16>(static_cast<uint16_t>(static_cast<int64_t>(whole)));
  std::snprintf(out, size, "%1d", value);
}

}  // namespace

void write_unit_text(float shown, INT16 unit, char* out, size_t size) {
  const Notation notation = unit_info(unit).notation;
  switch (notation) {
    case Notation::kPicasPoints:
      write_picas_points(shown, out, size);
      return;
    case Notation::kInteger:
      write_integer(shown, out, size);
      return;
    default:
      write_decimals(shown, decimals_of(notation), out, size);
      return;
  }
}

void write_real_text(double value, char* out, size_t size) {
  if (!std::isfinite(value)) {
    std::snprintf(out, size, "%s", std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf");
    return;
  }
  const double whole = std::trunc(value);
  const char* sign = value < 0.0 ? "-" : "";
  // The integer part of a huge real has more digits than the text can hold;
  // such a value is written in exponent form instead of being cut short.
  char integer[kResultTextSize];
  const int length = std::snprintf(integer, sizeof integer, "%.0f", std::fabs(whole));
  if (length < 0 || length + 3 + kRealFractionDigits >= kResultTextSize) {
    std::snprintf(out, size, "%.*e", kRealFractionDigits, value);
    return;
  }
  if (whole == value) {
    std::snprintf(out, size, "%s%s.0", sign, integer);
    return;
  }
  char digits[kRealFractionDigits + 1];
  double fraction = std::fabs(value - whole);
  for (int i = 0; i < kRealFractionDigits; ++i) {
    fraction *= 10.0;
    const int digit = fraction >= 9.0 ? 9 : static_cast<int>(fraction);
    digits[i] = static_cast<char>('0' + digit);
    fraction -= digit;
  }
  digits[kRealFractionDigits] = '\0';
  // The sign written apart, so that a value between -1 and 0 keeps it.
  std::snprintf(out, size, "%s%s.%s", sign, integer, digits);
}

}  // namespace pnv::utl::walctl
