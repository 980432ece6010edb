// How many grid lines per unit a grid-frequency field allows: the spacing
// stays between 1/72 inch and 2 inches whatever unit the field is in.
#include <cmath>

#include "control_ops.h"

using namespace pnv::utl::walctl;

namespace {

INT16 hundredths(float lines) {
  const float scaled = lines * 100.0f;
  return static_cast<INT16>(scaled < 0 ? -std::floor(-scaled + 0.5f) : std::floor(scaled + 0.5f));
}

}  // namespace

extern "C" {

PNV_API void GETGRIDFREQLIMITS(INT16 unit, float FAR* maximum, float FAR* minimum, INT16 resolution) {
  float high = -99.0f;
  float low = minimum ? *minimum : 0.0f;
  switch (unit) {
    case 1:
    case 7:
    case 8:
    case 9:
    case 10:
      high = 72.0f, low = 0.5f;
      break;
    case 2:
      high = 2.8346457f, low = 0.019685039f;
      break;
    case 3:
      high = 12.0f, low = 0.083333336f;
      break;
    case 4:
      high = 1.01f, low = 0.0069444445f;
      break;
    case 5:
      high = 28.346457f, low = 0.19685039f;
      break;
    case 6:
      // Without a resolution there are no pixels to count.
      if (resolution <= 0) {
        report_program_error(__LINE__);
        break;
      }
      high = std::floor(72.0f / resolution + 0.5f), low = std::floor(0.5f / resolution + 0.5f);
      break;
    default:
      report_program_error(__LINE__);
      break;
  }
  if (maximum) *maximum = high;
  if (minimum) *minimum = low;
}

PNV_API INT16 SETCTLGRIDFREQLIMITS(HWND dialog, INT16 list_item, LPWALCTLTABLE table) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  const int edit = list_item - 2;
  if (!t->contains(list_item) || !t->is_numeric_edit(edit)) {
    report_program_error(__LINE__);
    return 0;
  }
  const INT16 unit = GETWALCTL(dialog, list_item, table);
  float maximum = 0, minimum = 0;
  GETGRIDFREQLIMITS(unit, &maximum, &minimum, static_cast<INT16>(t->resolution()));
  if (maximum < 0) return 0;
  t->word(edit, at::kWord4) = static_cast<WORD>(hundredths(minimum));
  t->word(edit, at::kWord5) = static_cast<WORD>(hundredths(maximum));
  return hundredths(maximum);
}

PNV_API INT16 UPDATECTLGRIDFREQLIMITS(HWND dialog, INT16 item, LPWALCTLTABLE table, WORD code, WORD) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t || !t->contains(item) || t->kind(item) != WCTL_KIND_SINGULARLIST || code != CBN_SELCHANGE) return 0;
  if (SendDlgItemMessage(dialog, item, CB_GETCURSEL, 0, 0) == CB_ERR) return 0;
  return SETCTLGRIDFREQLIMITS(dialog, item, table);
}

}  // extern "C"
