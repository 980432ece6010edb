// Showing values in the items of a control table, and the enabling of the
// items that depend on check boxes and radio buttons.
#include <cstring>

#include "control_ops.h"
#include "unit_table.h"

namespace pnv::utl::walctl {

namespace {

bool is_three_state(ControlTable& table, int id) {
  return table.kind(id) == WCTL_KIND_CHECKBOX && table.word(id, at::kValue) == 1;
}

// A dependant of a check box follows it; a three-state one keeps its check
// while it is disabled and shows grey meanwhile.
void set_dependant(HWND dialog, ControlTable& table, int id, bool enable) {
  HWND window = GetDlgItem(dialog, id);
  if (!window) return;
  const bool was_enabled = IsWindowEnabled(window) != 0;
  if (is_three_state(table, id)) {
    if (was_enabled && !enable) {
      table.word(id, at::kWord4) = static_cast<WORD>(IsDlgButtonChecked(dialog, id));
      CheckDlgButton(dialog, id, BST_INDETERMINATE);
    } else if (!was_enabled && enable) {
      CheckDlgButton(dialog, id, table.word(id, at::kWord4));
    }
  }
  grey_item(dialog, table, id, !enable);
}

void update_dependants(HWND dialog, ControlTable& table, int box, bool checked) {
  for (int id = table.first(); id <= table.last(); ++id) {
    if (table.word(id, at::kEnableId) == box) set_dependant(dialog, table, id, checked);
    if (table.word(id, at::kDisableId) == box) set_dependant(dialog, table, id, !checked);
  }
}

bool radio_group(ControlTable& table, int id, int& first, int& last) {
  first = static_cast<INT16>(table.word(id, at::kWord4));
  last = static_cast<INT16>(table.word(id, at::kWord5));
  if (!table.contains(first) || !table.contains(last) || last < first) {
    report_program_error(__LINE__);
    return false;
  }
  return true;
}

bool show_numeric(HWND dialog, ControlTable& table, int edit, INT16 value) {
  const EditUnit how = edit_unit(table, edit);
  if (how.unit == kRealUnit) {
    report_program_error(__LINE__);
    return false;
  }
  char text[kResultTextSize];
  {
    ScopedConversionContext scope(how.context);
    std::strcpy(text, WCTLCONVTOUNITSTRING(value, how.unit, static_cast<INT16>(table.resolution())));
  }
  if (how.unit == kPicasUnit && table.word(edit, at::kUnitKind) == WCTL_KIND_ABBREVLABEL) {
    if (char* comma = std::strchr(text, ',')) *comma = '\0';
  }
  SetDlgItemText(dialog, edit, text);
  // Setting the text made the edit tell its parent it changed; the value
  // shown is the one set, not one typed.
  table.word(edit, at::kTyped) = 0;
  table.word(edit, at::kCurrent) = static_cast<WORD>(value);
  return true;
}

bool show_unit_list(HWND dialog, ControlTable& table, int list, INT16 value) {
  if (value < 0 || value >= kUnitCount) value = 1;
  table.word(list, at::kValue) = static_cast<WORD>(value);
  const LRESULT at_index = SendDlgItemMessage(dialog, list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(list_name(table, list, value)));
  SendDlgItemMessage(dialog, list, CB_SETCURSEL, static_cast<WPARAM>(at_index), 0);
  return true;
}

}  // namespace

const char* list_name(ControlTable& table, int list, INT16 unit) {
  if (unit < 0 || unit >= kNamedUnitCount) return "";
  return unit_name(unit, table.kind(list) == WCTL_KIND_SINGULARLIST ? NameForm::kSingular : NameForm::kPlural);
}

EditUnit edit_unit(ControlTable& table, int edit) {
  if (table.word(edit, at::kUnitKind) == WCTL_KIND_SINGULARLIST) return {WCTL_UNIT_HUNDREDTHS, {}};
  EditUnit how;
  how.unit = static_cast<INT16>(table.word(edit, at::kUnit));
  how.context.thousandths = static_cast<INT16>(table.word(edit, at::kThousandths));
  how.context.scale_factor = static_cast<INT16>(table.word(edit, at::kValue));
  how.context.unit_override = static_cast<INT16>(table.word(edit, at::kOverride));
  return how;
}

bool show_value(HWND dialog, ControlTable& table, int id, INT16 value) {
  if (!table.contains(id)) {
    report_program_error(__LINE__);
    return false;
  }
  const WORD kind = table.kind(id);
  if (kind != WCTL_KIND_NONE && !item_window(dialog, id, __LINE__)) return false;
  switch (kind) {
    case WCTL_KIND_CHECKBOX: {
      CheckDlgButton(dialog, id, value ? BST_CHECKED : BST_UNCHECKED);
      update_dependants(dialog, table, id, value != 0);
      return true;
    }
    case WCTL_KIND_RADIO: {
      int first, last;
      if (!radio_group(table, id, first, last)) return false;
      CheckRadioButton(dialog, first, last, id);
      for (int button = first; button <= last; ++button)
        update_dependants(dialog, table, button, IsDlgButtonChecked(dialog, button) == BST_CHECKED);
      return true;
    }
    case WCTL_KIND_NUMEDIT:
      if (!table.is_numeric_edit(id)) {
        report_program_error(__LINE__);
        return false;
      }
      return show_numeric(dialog, table, id, value);
    case WCTL_KIND_UNITLABEL:
      table.word(id, at::kValue) = static_cast<WORD>(value);
      SetDlgItemText(dialog, id, value >= 0 && value < kNamedUnitCount ? unit_name(value, NameForm::kPlural) : "");
      return true;
    case WCTL_KIND_UNITLIST:
    case WCTL_KIND_SINGULARLIST:
      return show_unit_list(dialog, table, id, value);
    case WCTL_KIND_ABBREVLABEL:
      if (value < 0 || value >= kUnitCount) value = 1;
      table.word(id, at::kValue) = static_cast<WORD>(value);
      SetDlgItemText(dialog, id, value < kNamedUnitCount ? unit_name(value, NameForm::kAbbreviation) : "");
      return true;
    case WCTL_KIND_SPIN:
    case WCTL_KIND_NONE:
      return true;
    default:
      report_program_error(__LINE__);
      return false;
  }
}

bool fill_unit_list(HWND dialog, ControlTable& table, int list) {
  INT16 first = static_cast<INT16>(table.word(list, at::kUnitFirst));
  INT16 last = static_cast<INT16>(table.word(list, at::kUnitLast));
  if (table.kind(list) == WCTL_KIND_SINGULARLIST) {
    if (first == 0) first = 1;
    if (last == 0) last = 4;
  }
  if (first < 0 || last >= kNamedUnitCount) {
    report_program_error(__LINE__);
    return false;
  }
  SendDlgItemMessage(dialog, list, CB_RESETCONTENT, 0, 0);
  for (INT16 unit = first; unit <= last; ++unit)
    SendDlgItemMessage(dialog, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(list_name(table, list, unit)));
  return true;
}

void edit_text(HWND dialog, int edit, char* out, int size) {
  out[0] = '\0';
  GetDlgItemText(dialog, edit, out, size);
}

}  // namespace pnv::utl::walctl
