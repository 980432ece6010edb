// Page Setup: paper size and margins as measurement fields with spinners,
// all shown in the unit the units list names. The fields are checked on OK
// (and before the unit changes) by the measurement controls themselves: a
// value out of range gets their warning, the focus goes back into the field
// and the dialog stays open.
#include <array>

#include "dialog_frame.h"
#include "host_dialog_ids.h"
#include "host_dialogs.h"
#include "uidlg.h"
#include "walctl.h"

namespace pnv::host {

namespace {

constexpr int kFirst = IDC_PAGE_WIDTH;
constexpr int kLast = IDC_PAGE_BOTTOM_CAPTION;
constexpr std::array<int, 6> kFields = {IDC_PAGE_WIDTH, IDC_PAGE_HEIGHT, IDC_PAGE_LEFT,
                                        IDC_PAGE_TOP,   IDC_PAGE_RIGHT,  IDC_PAGE_BOTTOM};
constexpr std::array<INT16, 5> kUnits = {WCTL_UNIT_INCHES, WCTL_UNIT_MILLIMETERS, WCTL_UNIT_CENTIMETERS,
                                         WCTL_UNIT_POINTS, WCTL_UNIT_PICAS};

struct PageTable {
  WALCTLHEADER header;
  std::array<WALCTLENTRY, kLast - kFirst + 1> entries;
};

struct PageDialog {
  PageTable table{};
  PageSetup values;
  HINSTANCE instance = 0;
  INT16 units = WCTL_UNIT_INCHES;
};

// The dialog is modal: one page set-up at a time.
PageDialog* g_open = nullptr;

LPWALCTLTABLE table_of(PageDialog& page) { return reinterpret_cast<LPWALCTLTABLE>(&page.table); }

std::array<INT16*, kFields.size()> fields_of(PageSetup& s) {
  return {&s.paper_width, &s.paper_height, &s.margin_left, &s.margin_top, &s.margin_right, &s.margin_bottom};
}

bool known_unit(INT16 unit) {
  for (INT16 u : kUnits)
    if (u == unit) return true;
  return false;
}

// Each field: the edit (scale 1, its range), its spinner (small steps), its
// unit's abbreviation and its caption, which names the field in warnings.
void describe(PageTable& table, INT16 units) {
  table.header = {};
  table.header.first = kFirst;
  table.header.last = kLast;
  for (int id : kFields) {
    const bool paper = id == IDC_PAGE_WIDTH || id == IDC_PAGE_HEIGHT;
    const auto low = static_cast<WORD>(paper ? kPaperMin : 0);
    const auto high = static_cast<WORD>(paper ? kPaperMax : kMarginMax);
    WALCTLENTRY* e = &table.entries[static_cast<size_t>(id - kFirst)];
    e[0] = {WCTL_KIND_NUMEDIT, 0, 0, 1, low, high, 0, 0, 0};
    e[1] = {WCTL_KIND_SPIN, 0, 0, 0, 0, 0, 0, 0, 0};
    e[2] = {WCTL_KIND_ABBREVLABEL, 0, 0, static_cast<WORD>(units), 0, 0, 0, 0, 0};
    e[3] = {WCTL_KIND_NONE, 0, 0, 0, 0, 0, 0, 0, 0};
  }
}

void show_values(HWND dialog, PageDialog& page, PageSetup& values) {
  const auto targets = fields_of(values);
  for (size_t i = 0; i < kFields.size(); ++i) {
    // The kit's static text draws its new text over the old without
    // erasing; hidden meanwhile, the dialog repaints the place under it.
    const HWND label = GetDlgItem(dialog, kFields[i] + 2);
    ShowWindow(label, SW_HIDE);
    SETUNITCTL(dialog, static_cast<INT16>(kFields[i]), table_of(page), page.units);
    ShowWindow(label, SW_SHOWNA);
    SETWALCTL(dialog, static_cast<INT16>(kFields[i]), table_of(page), *targets[i]);
  }
}

void select_unit(HWND dialog, INT16 unit) {
  const auto count = static_cast<int>(SendDlgItemMessage(dialog, IDC_PAGE_UNITS, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i)
    if (SendDlgItemMessage(dialog, IDC_PAGE_UNITS, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == unit)
      SendDlgItemMessage(dialog, IDC_PAGE_UNITS, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

void fill_units(HWND dialog, INT16 current) {
  for (INT16 unit : kUnits) {
    char name[WCTL_UNIT_NAME_SIZE] = {};
    WCTLGETUNITSTRING(name, unit);
    const INT16 index = WCTLINITCOMBOBOX(dialog, IDC_PAGE_UNITS, 0, 0, name);
    if (index >= 0) SendDlgItemMessage(dialog, IDC_PAGE_UNITS, CB_SETITEMDATA, static_cast<WPARAM>(index), unit);
  }
  select_unit(dialog, current);
}

// Every field read and checked, in order; the first one that is not valid
// has been complained about and holds the focus.
bool read_values(HWND dialog, PageDialog& page, PageSetup& into) {
  const auto targets = fields_of(into);
  for (size_t i = 0; i < kFields.size(); ++i) {
    INT16 value = 0;
    if (!GETVALIDNUMBXVALUE(dialog, static_cast<INT16>(kFields[i]), table_of(page), &value, nullptr, 1)) return false;
    *targets[i] = value;
  }
  return true;
}

void change_units(HWND dialog, PageDialog& page) {
  const auto index = static_cast<INT16>(SendDlgItemMessage(dialog, IDC_PAGE_UNITS, CB_GETCURSEL, 0, 0));
  if (index < 0) return;
  const auto unit =
      static_cast<INT16>(SendDlgItemMessage(dialog, IDC_PAGE_UNITS, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
  if (unit == page.units) return;
  // What the user typed is read in the unit it was typed in before the
  // fields change to the new one; a value that is not valid keeps the old.
  PageSetup typed = page.values;
  if (!read_values(dialog, page, typed)) {
    select_unit(dialog, page.units);
    return;
  }
  page.units = unit;
  show_values(dialog, page, typed);
}

bool leaves_room(const PageSetup& s) {
  return s.paper_width - s.margin_left - s.margin_right > 0 && s.paper_height - s.margin_top - s.margin_bottom > 0;
}

void finish(HWND dialog, PageDialog& page) {
  // Enter in the open units list closes the list (which takes the unit it
  // shows) rather than the dialog.
  if (SendDlgItemMessage(dialog, IDC_PAGE_UNITS, CB_GETDROPPEDSTATE, 0, 0)) {
    SendDlgItemMessage(dialog, IDC_PAGE_UNITS, CB_SHOWDROPDOWN, FALSE, 0);
    return;
  }
  PageSetup accepted = page.values;
  if (!read_values(dialog, page, accepted)) return;
  if (!leaves_room(accepted)) {
    warn(dialog, load_text(page.instance, IDS_PAGE_NO_ROOM), load_text(page.instance, IDS_PAGE_NO_ROOM_CAPTION));
    SetFocus(GetDlgItem(dialog, IDC_PAGE_LEFT));
    SendDlgItemMessage(dialog, IDC_PAGE_LEFT, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    return;
  }
  accepted.units = page.units;
  page.values = accepted;
  EndDialog(dialog, 1);
}

BOOL command(HWND dialog, PageDialog& page, WORD id, LPARAM lparam) {
  const WORD code = HIWORD(lparam);
  if (id >= kFirst && id <= kLast) {
    UPDATEWALCTL(dialog, static_cast<INT16>(id), table_of(page), static_cast<DWORD>(lparam));
  } else if (id == IDC_PAGE_UNITS) {
    if ((code == CBN_SELCHANGE || code == CBN_CLOSEUP) && UI_PROCESSCOMBOBOXSELCHANGE(dialog, id, lparam))
      change_units(dialog, page);
  } else if (id == IDOK) {
    finish(dialog, page);
  } else if (id == IDCANCEL) {
    EndDialog(dialog, 0);
  }
  return TRUE;
}

BOOL CALLBACK page_setup_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (g_open == nullptr) return FALSE;
  PageDialog& page = *g_open;
  if (auto colour = kit_colour_answer(message, wparam, lparam)) return *colour;
  switch (message) {
    case WM_INITDIALOG:
      give_kit_look(dialog);
      WCTLINITWALCTL(dialog, table_of(page), 0);
      fill_units(dialog, page.units);
      show_values(dialog, page, page.values);
      return TRUE;
    case WM_COMMAND:
      return command(dialog, page, static_cast<WORD>(wparam), lparam);
    case WM_VSCROLL:
      INCWALCTL(dialog, static_cast<INT16>(wparam), table_of(page), static_cast<HWND>(HIWORD(lparam)), 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

bool run_page_setup(HINSTANCE instance, HWND owner, PageSetup& setup) {
  if (g_open != nullptr) return false;
  PageDialog page;
  page.values = setup;
  page.instance = instance;
  page.units = known_unit(setup.units) ? setup.units : WCTL_UNIT_INCHES;
  describe(page.table, page.units);
  g_open = &page;
  const int result = DialogBoxParam(instance, MAKEINTRESOURCE(IDD_PAGE_SETUP), owner, page_setup_proc, 0);
  g_open = nullptr;
  if (result != 1) return false;
  setup = page.values;
  return true;
}

}  // namespace pnv::host
