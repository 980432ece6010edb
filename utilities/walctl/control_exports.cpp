// Setting up a control table's items, showing values in them and following
// what the user does with them.
#include <cstring>

#include "control_ops.h"
#include "ctlclass.h"
#include "kernel_strings.h"
#include "unit_convert.h"
#include "unit_parse.h"
#include "unit_table.h"

using namespace pnv::utl::walctl;

namespace {

std::optional<ControlTable> table_with(LPWALCTLTABLE table, INT16 item, int line) {
  std::optional<ControlTable> t = ControlTable::open(table, line);
  if (t && !t->contains(item)) {
    report_program_error(line);
    return std::nullopt;
  }
  return t;
}

bool is_unit_list(WORD kind) { return kind == WCTL_KIND_UNITLIST || kind == WCTL_KIND_SINGULARLIST; }

// The unit whose name the list shows selected, or -1.
INT16 selected_unit(HWND dialog, ControlTable& table, int list) {
  const LRESULT index = SendDlgItemMessage(dialog, list, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return -1;
  const LRESULT length = SendDlgItemMessage(dialog, list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0 || length >= kUnitNameSize) return -1;
  char name[kUnitNameSize] = {};
  SendDlgItemMessage(dialog, list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name));
  const NameForm form = table.kind(list) == WCTL_KIND_SINGULARLIST ? NameForm::kSingular : NameForm::kPlural;
  for (INT16 unit = 0; unit < kNamedUnitCount; ++unit)
    if (lstrcmpi(name, unit_name(unit, form)) == 0) return unit;
  return -1;
}

// The edit two items before the unit item shows its value in the new unit;
// a value that does not read stays as typed, and the unit as it was.
INT16 change_unit(HWND dialog, ControlTable& table, int unit_item, INT16 unit) {
  const int edit = unit_item - 2;
  if (!table.is_numeric_edit(edit)) {
    report_program_error(__LINE__);
    return 0;
  }
  const INT16 before = static_cast<INT16>(table.word(unit_item, at::kValue));
  const std::optional<INT16> value = valid_value(dialog, table, edit, nullptr, true);
  if (!value) {
    show_value(dialog, table, unit_item, before);
    return 0;
  }
  table.word(unit_item, at::kValue) = static_cast<WORD>(unit);
  return show_value(dialog, table, edit, *value) ? 1 : 0;
}

}  // namespace

extern "C" {

PNV_API INT16 WCTLINITWALCTL(HWND dialog, LPWALCTLTABLE table, WORD colours) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  t->set_resolution(0);
  bool sound = true;
  for (int id = t->first(); id <= t->last(); ++id) {
    const WORD kind = t->kind(id);
    if (kind < WCTL_KIND_CHECKBOX || kind > WCTL_KIND_ABBREVLABEL) {
      report_program_error(__LINE__);
      sound = false;
      continue;
    }
    if (kind == WCTL_KIND_NONE) continue;
    HWND window = item_window(dialog, id, __LINE__);
    if (!window) {
      sound = false;
      continue;
    }
    switch (kind) {
      case WCTL_KIND_NUMEDIT:
        // Without pen support there is nothing to prepare; the group must
        // fit the table all the same.
        if (!t->is_numeric_edit(id)) {
          report_program_error(__LINE__);
          sound = false;
          continue;
        }
        // A real-valued field has no integer to show; its caller sets it.
        if (t->word(id, at::kUnit) == kRealUnit) continue;
        break;
      case WCTL_KIND_SPIN:
        CTLCLASS_REDEFNUMBOXSCROLLBAR(window, colours);
        continue;
      case WCTL_KIND_UNITLABEL:
        break;
      case WCTL_KIND_UNITLIST:
      case WCTL_KIND_SINGULARLIST:
        if (!fill_unit_list(dialog, *t, id)) {
          sound = false;
          continue;
        }
        break;
      case WCTL_KIND_ABBREVLABEL:
        continue;
      default:
        break;
    }
    if (!show_value(dialog, *t, id, static_cast<INT16>(t->word(id, at::kValue)))) sound = false;
  }
  return sound ? 1 : 0;
}

PNV_API INT16 WCTLINITWALCTLEXT(HWND dialog, LPWALCTLTABLE table, WORD colours, INT16 add_pixels, INT16 resolution) {
  const INT16 result = WCTLINITWALCTL(dialog, table, colours);
  if (result && add_pixels) return WCTLADDUNIT(dialog, table, resolution, WCTL_UNIT_PIXELS);
  return result;
}

PNV_API INT16 WCTLADDUNIT(HWND dialog, LPWALCTLTABLE table, INT16 resolution, INT16 unit) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  if (unit < 0 || unit >= kNamedUnitCount) {
    report_program_error(__LINE__);
    return 0;
  }
  if (unit == WCTL_UNIT_PIXELS) t->set_resolution(static_cast<WORD>(resolution));
  for (int id = t->first(); id <= t->last(); ++id) {
    if (!is_unit_list(t->kind(id)) || !GetDlgItem(dialog, id)) continue;
    const char* name = list_name(*t, id, unit);
    if (SendDlgItemMessage(dialog, id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name)) ==
        CB_ERR)
      SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    show_value(dialog, *t, id, static_cast<INT16>(t->word(id, at::kValue)));
  }
  return 1;
}

PNV_API INT16 WCTLREMOVEUNIT(HWND dialog, LPWALCTLTABLE table, INT16 unit) {
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  if (unit < 0 || unit >= kNamedUnitCount) {
    report_program_error(__LINE__);
    return 0;
  }
  for (int id = t->first(); id <= t->last(); ++id) {
    if (!is_unit_list(t->kind(id)) || !GetDlgItem(dialog, id)) continue;
    const LRESULT index = SendDlgItemMessage(dialog, id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(list_name(*t, id, unit)));
    if (index != CB_ERR) SendDlgItemMessage(dialog, id, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    show_value(dialog, *t, id, static_cast<INT16>(t->word(id, at::kValue)));
  }
  return 1;
}

PNV_API INT16 SETWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 value) {
  std::optional<ControlTable> t = table_with(table, item, __LINE__);
  if (!t) return 0;
  return show_value(dialog, *t, item, value) ? 1 : 0;
}

PNV_API INT16 GETWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table) {
  std::optional<ControlTable> t = table_with(table, item, __LINE__);
  if (!t) return 0;
  switch (t->kind(item)) {
    case WCTL_KIND_CHECKBOX:
    case WCTL_KIND_RADIO:
      return IsDlgButtonChecked(dialog, item) == BST_CHECKED ? 1 : 0;
    case WCTL_KIND_NUMEDIT:
      return valid_value(dialog, *t, item, nullptr, true).value_or(0);
    case WCTL_KIND_UNITLIST:
    case WCTL_KIND_SINGULARLIST:
    case WCTL_KIND_ABBREVLABEL:
      return static_cast<INT16>(t->word(item, at::kValue));
    default:
      return 0;
  }
}

PNV_API INT16 GETWALCTLNOCHK(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 FAR* value) {
  std::optional<ControlTable> t = table_with(table, item, __LINE__);
  if (!t || !value) return 0;
  const WORD kind = t->kind(item);
  if (kind == WCTL_KIND_SPIN || kind == WCTL_KIND_UNITLABEL || kind == WCTL_KIND_NONE) return 0;
  if (kind == WCTL_KIND_NUMEDIT) {
    const std::optional<INT16> read = valid_value(dialog, *t, item, nullptr, false);
    if (!read) return 0;
    *value = *read;
    return 1;
  }
  *value = GETWALCTL(dialog, item, table);
  return 1;
}

PNV_API INT16 SETRADWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 value) {
  std::optional<ControlTable> t = table_with(table, item, __LINE__);
  if (!t || t->kind(item) != WCTL_KIND_RADIO) return 0;
  const int first = static_cast<INT16>(t->word(item, at::kWord4));
  const int last = static_cast<INT16>(t->word(item, at::kWord5));
  for (int id = first; id <= last && t->contains(id); ++id)
    if (t->kind(id) == WCTL_KIND_RADIO && static_cast<INT16>(t->word(id, at::kValue)) == value)
      return show_value(dialog, *t, id, 1) ? 1 : 0;
  return 0;
}

PNV_API INT16 GETRADWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table) {
  std::optional<ControlTable> t = table_with(table, item, __LINE__);
  if (!t || t->kind(item) != WCTL_KIND_RADIO) return 0;
  const int first = static_cast<INT16>(t->word(item, at::kWord4));
  const int last = static_cast<INT16>(t->word(item, at::kWord5));
  for (int id = first; id <= last && t->contains(id); ++id)
    if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) return static_cast<INT16>(t->word(id, at::kValue));
  report_inconsistent(__LINE__);
  return 0;
}

PNV_API INT16 UPDATEWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, DWORD notification) {
  std::optional<ControlTable> t = table_with(table, item, __LINE__);
  if (!t) return 0;
  const WORD code = HIWORD(notification);
  switch (t->kind(item)) {
    case WCTL_KIND_CHECKBOX:
      if (code != BN_CLICKED) return 0;
      return show_value(dialog, *t, item, IsDlgButtonChecked(dialog, item) == BST_CHECKED ? 0 : 1) ? 1 : 0;
    case WCTL_KIND_RADIO:
      if (code != BN_CLICKED) return 0;
      return show_value(dialog, *t, item, 1) ? 1 : 0;
    case WCTL_KIND_NUMEDIT:
      if (code == 1 || code == 6 || code == EN_CHANGE) {
        if (!t->is_numeric_edit(item)) {
          report_program_error(__LINE__);
          return 0;
        }
        t->word(item, at::kTyped) = 1;
      }
      return 1;
    case WCTL_KIND_UNITLIST:
    case WCTL_KIND_SINGULARLIST: {
      if (code != CBN_SELCHANGE) return 0;
      const INT16 unit = selected_unit(dialog, *t, item);
      if (unit < 0) {
        report_program_error(__LINE__);
        return 0;
      }
      return change_unit(dialog, *t, item, unit);
    }
    case WCTL_KIND_ABBREVLABEL:
      // A label has no notification of its own: the caller names the unit.
      if (static_cast<INT16>(code) < 0 || code >= kUnitCount) {
        report_program_error(__LINE__);
        return 0;
      }
      if (!change_unit(dialog, *t, item, static_cast<INT16>(code))) return 0;
      return show_value(dialog, *t, item, static_cast<INT16>(code)) ? 1 : 0;
    default:
      return 0;
  }
}

PNV_API INT16 INCWALCTL(HWND dialog, INT16 code, LPWALCTLTABLE table, HWND spin_bar, INT16 repeat) {
  if (code != SB_LINEUP && code != SB_LINEDOWN) return 0;
  std::optional<ControlTable> t = ControlTable::open(table, __LINE__);
  if (!t) return 0;
  const int edit = GetDlgCtrlID(spin_bar) - 1;
  if (!t->is_numeric_edit(edit) || !item_window(dialog, edit, __LINE__)) {
    report_program_error(__LINE__);
    return 0;
  }
  const EditUnit how = edit_unit(*t, edit);
  if (how.unit < 0 || how.unit >= kRealUnit) {
    report_program_error(__LINE__);
    return 0;
  }
  char text[kEditTextSize];
  edit_text(dialog, edit, text, sizeof text);
  std::optional<INT16> value;
  {
    ScopedConversionContext scope(how.context);
    const INT16 unit = effective_unit(how.unit);
    const std::optional<double> shown = parse_unit_text(text, unit);
    if (!shown) return 0;
    const WORD index = t->word(edit, at::kStepIndex);
    const auto size = static_cast<StepSize>(index > 2 ? 2 : index);
    float stepped = to_single(*shown);
    const float step = spin_step(unit, size, code == SB_LINEUP);
    for (int k = 0; k <= (repeat < 0 ? 0 : repeat); ++k) stepped += step;
    value = to_internal(stepped, unit, static_cast<INT16>(t->resolution()));
  }
  if (!value) return 0;
  const auto minimum = static_cast<INT16>(t->word(edit, at::kWord4));
  const auto maximum = static_cast<INT16>(t->word(edit, at::kWord5));
  INT16 limited = *value;
  if (limited > maximum) limited = maximum;
  if (limited < minimum) limited = minimum;
  if (!show_value(dialog, *t, edit, limited)) return 0;
  t->word(edit, at::kTyped) = 1;
  return 1;
}

}  // extern "C"
