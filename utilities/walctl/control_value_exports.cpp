// Validating numeric edits, real-valued edits, ranges, units, resolution and
// scale factors of a control table's items.
#include "control_ops.h"
#include "unit_table.h"

using namespace pnv::utl::walctl;

namespace {

std::optional<ControlTable> edit_of(LPWALCTLTABLE table, INT16 item, int line) {
  std::optional<ControlTable> t = ControlTable::open(table, line);
  if (t && !t->is_numeric_edit(item)) {
    report_program_error(line);
    return std::nullopt;
  }
  return t;
}

bool is_length(INT16 unit) { return (unit >= 1 && unit <= 5) || (unit >= 7 && unit <= 10); }

}  // namespace

extern "C" {

PNV_API INT16 WCTLSETWALCTLMIN(HWND, INT16 item, LPWALCTLTABLE table, INT16 value) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t || !t->contains(item)) return 0;
  if (!t->is_numeric_edit(item)) return 0;
  t->word(item, at::kWord4) = static_cast<WORD>(value);
  return 1;
}

PNV_API INT16 WCTLSETWALCTLMAX(HWND, INT16 item, LPWALCTLTABLE table, INT16 value) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t || !t->contains(item)) return 0;
  if (!t->is_numeric_edit(item)) return 0;
  t->word(item, at::kWord5) = static_cast<WORD>(value);
  return 1;
}

PNV_API INT16 GETVALIDNUMBXVALUE(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 FAR* value, double FAR* real,
                                 INT16 messages) {
  std::optional<ControlTable> t = edit_of(table, item, __LINE__);
  if (!t) return 0;
  const std::optional<INT16> read = valid_value(dialog, *t, item, real, messages != 0);
  if (!read) return 0;
  if (value) *value = *read;
  return 1;
}

PNV_API INT16 VERIFYWALCTLRANGE(HWND dialog, LPWALCTLTABLE table, INT16 first, INT16 last) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  const int from = first < t->first() ? t->first() : first;
  const int to = last > t->last() ? t->last() : last;
  for (int id = from; id <= to; ++id) {
    if (t->kind(id) != WCTL_KIND_NUMEDIT) continue;
    double real = 0;
    if (!valid_value(dialog, *t, id, &real, true)) return 0;
  }
  return 1;
}

PNV_API INT16 VERIFYWALCTL(HWND dialog, LPWALCTLTABLE table) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  return VERIFYWALCTLRANGE(dialog, table, t->first(), t->last());
}

PNV_API INT16 CTLSETDOUBLENUMBOXVAL(HWND dialog, INT16 item, LPWALCTLTABLE table, double value) {
  std::optional<ControlTable> t = edit_of(table, item, __LINE__);
  if (!t) return 0;
  if (t->word(item, at::kUnit) != kRealUnit || !item_window(dialog, item, __LINE__)) {
    report_program_error(__LINE__);
    return 0;
  }
  SetDlgItemText(dialog, item, CONVDOUBLETOSTRING(value));
  // The text is the only place a real-valued edit keeps its value.
  t->word(item, at::kTyped) = 1;
  return 1;
}

PNV_API INT16 WCTLGETDOUBLENUMBOXVAL(HWND dialog, INT16 item, LPWALCTLTABLE table, double FAR* value) {
  std::optional<ControlTable> t = edit_of(table, item, __LINE__);
  if (!t || !value) return 0;
  if (t->word(item, at::kUnit) != kRealUnit) {
    report_program_error(__LINE__);
    return 0;
  }
  return valid_value(dialog, *t, item, value, false) ? 1 : 0;
}

PNV_API INT16 SETWINDOWTEXTWALCTL(HWND dialog, INT16 item, LPCSTR text) {
  HWND window = item_window(dialog, item, __LINE__);
  if (!window) return 0;
  SetWindowText(window, text ? text : "");
  return 1;
}

PNV_API INT16 GETUNITCTL(HWND, INT16 item, LPWALCTLTABLE table) {
  std::optional<ControlTable> t = edit_of(table, item, __LINE__);
  if (!t) return 0;
  return static_cast<INT16>(t->word(item, at::kUnit));
}

PNV_API INT16 SETUNITCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 unit) {
  std::optional<ControlTable> t = edit_of(table, item, __LINE__);
  if (!t) return 0;
  const auto current = static_cast<INT16>(t->word(item, at::kUnit));
  if (t->word(item, at::kUnitKind) == WCTL_KIND_SINGULARLIST) return current;
  if (unit < 0 || unit >= kUnitCount) {
    report_program_error(__LINE__);
    return current;
  }
  const auto value = static_cast<INT16>(t->word(item, at::kCurrent));
  if (!show_value(dialog, *t, item + 2, unit)) return current;
  t->word(item, at::kUnit) = static_cast<WORD>(unit);
  if (unit != kRealUnit) show_value(dialog, *t, item, value);
  return unit;
}

PNV_API INT16 WCTLINITCOMBOBOX(HWND dialog, INT16 item, WORD, WORD, LPCSTR text) {
  if (!item_window(dialog, item, __LINE__) || !text) return 0;
  const LRESULT index = SendDlgItemMessage(dialog, item, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  return static_cast<INT16>(index);
}

PNV_API INT16 SETRESCTL(LPWALCTLTABLE table, INT16 resolution) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  t->set_resolution(static_cast<WORD>(resolution));
  return resolution;
}

PNV_API INT16 GETRESCTL(LPWALCTLTABLE table) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  return t ? static_cast<INT16>(t->resolution()) : 0;
}

PNV_API INT16 WCTLSETSCALEFACTOR(LPWALCTLTABLE table, INT16 scale, INT16 unit_override) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  int id = t->first();
  for (; id <= t->last(); ++id) {
    if (!t->is_numeric_edit(id)) continue;
    const WORD unit_kind = t->word(id, at::kUnitKind);
    if (!is_length(static_cast<INT16>(t->word(id, at::kUnit))) || unit_kind == WCTL_KIND_SINGULARLIST) continue;
    t->word(id, at::kValue) = static_cast<WORD>(scale);
    if (unit_kind != WCTL_KIND_UNITLIST) t->word(id, at::kOverride) = static_cast<WORD>(unit_override);
  }
  return static_cast<INT16>(id);
}

PNV_API INT16 WCTLGETSCALEFACTOR(LPWALCTLTABLE table, INT16 item) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  if (!t->contains(item)) {
    report_program_error(__LINE__);
    return 0;
  }
  return static_cast<INT16>(t->word(item, at::kValue));
}

}  // extern "C"
