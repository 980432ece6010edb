// The unit conversions and unit names as the library exports them.
#include <cmath>
#include <cstring>

#include "foundation/fatal_report.h"
#include "unit_convert.h"
#include "unit_parse.h"
#include "unit_text.h"
#include "walctl.h"
#include "walctl_shared.h"

using namespace pnv::utl;
using namespace pnv::utl::walctl;

namespace {

constexpr const char* kModule = "walctl";

void report_bad_unit(int line) { report_fatal(UIMSG_COND_BAD_ARGUMENT, kModule, line, false); }

// Pixels beyond a 32-bit integer keep to its ends.
LONG saturate_long(float value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<LONG>(value);
}

INT16 copy_name(LPSTR destination, INT16 unit, NameForm form) {
  if (!destination) return 0;
  if (unit < 0) unit = 0;
  if (unit >= kNamedUnitCount) unit = kNamedUnitCount - 1;
  std::memcpy(destination, unit_name(unit, form), std::strlen(unit_name(unit, form)) + 1);
  return 1;
}

}  // namespace

extern "C" {

PNV_API LPSTR WCTLCONVTOUNITSTRING(LONG value, INT16 unit, INT16 resolution) {
  char* text = shared().result_text;
  text[0] = '\0';
  unit = effective_unit(unit);
  if (!is_unit_type(unit)) {
    report_bad_unit(__LINE__);
    return text;
  }
  write_unit_text(to_display(value, unit, resolution), unit, text, kResultTextSize);
  return text;
}

PNV_API INT16 CONVFROMUNITSTRING(LPCSTR text, INT16 unit, INT16* result, INT16 resolution) {
  unit = effective_unit(unit);
  if (!is_unit_type(unit) || unit == kRealUnit) {
    report_bad_unit(__LINE__);
    return 0;
  }
  const std::optional<double> shown = parse_unit_text(text, unit);
  if (!shown) return 0;
  const std::optional<INT16> internal = to_internal(to_single(*shown), unit, resolution);
  if (!internal) return 0;
  if (result) *result = *internal;
  return 1;
}

PNV_API LPSTR CONVDOUBLETOSTRING(double value) {
  write_real_text(value, shared().result_text, kResultTextSize);
  return shared().result_text;
}

PNV_API LONG WCTLCONVTOPIXEL(LONG value, INT16 resolution) {
  return saturate_long(to_display(value, kPixelsUnit, resolution));
}

PNV_API INT16 WCTLCONVFROMPIXEL(WORD pixels, INT16 resolution) {
  return to_internal(static_cast<float>(pixels), kPixelsUnit, resolution).value_or(-1);
}

PNV_API INT16 WCTLGETUNITSTRING(LPSTR destination, INT16 unit) {
  return copy_name(destination, unit, NameForm::kPlural);
}

PNV_API INT16 WCTLGETUNITSTRINGSINGULAR(LPSTR destination, INT16 unit) {
  return copy_name(destination, unit, NameForm::kSingular);
}

PNV_API INT16 WCTLGETUNITSTRINGABBREV(LPSTR destination, INT16 unit) {
  return copy_name(destination, unit, NameForm::kAbbreviation);
}

PNV_API INT16 WCTLSHOWINCHESTOTHOUSANDTHS(INT16 flag) {
  shared().context.thousandths = flag;
  return flag;
}

}  // extern "C"
