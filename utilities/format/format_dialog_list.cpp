// The Format Definition dialog's list: the formats of one kind in their
// order, each item known by its format identifier and drawn as the format's
// display form; the selection shown in the edit and the sample.
#include <cstring>

#include "format_dialog_ids.h"
#include "format_dialog_state.h"
#include "format_guard.h"
#include "format_table.h"
#include "plist.h"
#include "user.h"
#include "utlwin.h"

namespace pnv::utl::format {

namespace {

// A format whose record is missing or short sorts after every other.
constexpr WORD kUnorderedPosition = 9999;
constexpr WORD kTextSize = 256;

WORD order_of(HFMTTABLE table, FMTID id) {
  const std::optional<FMTRECORD> record = find_record(table, id);
  return record ? record->wOrder : kUnorderedPosition;
}

int item_count(HWND list) { return static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0)); }

FMTID item_format(HWND list, int index) {
  return static_cast<FMTID>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

int selected_index(HWND list) { return static_cast<INT16>(SendMessage(list, LB_GETCURSEL, 0, 0)); }

bool is_standard(HFMTTABLE table, FMTID id) {
  const std::optional<FMTRECORD> record = find_record(table, id);
  return record && (record->bKind & FMT_STANDARD_FLAG) != 0;
}

// The enumeration hands its context as a 32-bit value; the request it
// stands for is the open dialog's.
INT16 CALLBACK list_item_thunk(void FAR* record, WORD id, WORD record_size, DWORD) {
  return FDGUPDATEFORMATDLGLISTITEM(record, id, record_size, format_dialog_state().request);
}

}  // namespace

FormatDialogState& format_dialog_state() {
  static FormatDialogState state;
  return state;
}

std::string display_form(HFMTTABLE table, FMTID id) {
  char text[kTextSize] = {};
  FMTGETINTERNATIONALFORMATSTRING(table, id, text, sizeof text);
  return text;
}

void fill_format_list(HWND dialog) {
  FormatDialogState& state = format_dialog_state();
  const HWND list = GetDlgItem(dialog, IDC_FDG_LIST);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  PLIST_ENUM(state.request->hTable, list_item_thunk, 0);
  int chosen = 0;
  for (int i = 0; i < item_count(list); ++i)
    if (item_format(list, i) == state.request->idSelected) chosen = i;
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(item_count(list) > 0 ? chosen : -1), 0);
  show_selected_format(dialog);
}

void show_selected_format(HWND dialog) {
  FormatDialogState& state = format_dialog_state();
  FMTDLGREQUEST& request = *state.request;
  const HWND list = GetDlgItem(dialog, IDC_FDG_LIST);
  const int index = selected_index(list);
  state.filling_edit = true;
  if (index < 0) {
    SetDlgItemText(dialog, IDC_FDG_CREATE, "");
    SetDlgItemText(dialog, IDC_FDG_SAMPLE, state.initial_sample.c_str());
  } else {
    const FMTID id = item_format(list, index);
    SetDlgItemText(dialog, IDC_FDG_CREATE, display_form(request.hTable, id).c_str());
    char sample[kTextSize] = {};
    if (request.wUseSampleValue != 0 && request.lpSampleValue != nullptr)
      FMTFORMATDOUBLE(request.hTable, request.lpSampleValue, id, sample, sizeof sample);
    else
      FMTGETFORMATSAMPLE(request.hTable, id, sample, sizeof sample);
    SetDlgItemText(dialog, IDC_FDG_SAMPLE, sample);
    request.idSelected = id;
  }
  state.filling_edit = false;
  state.edit_changed = false;
  const bool deletable = index >= 0 && !is_standard(request.hTable, item_format(list, index));
  EnableWindow(GetDlgItem(dialog, IDC_FDG_DELETE), deletable ? TRUE : FALSE);
}

void renumber_listed_formats(HWND dialog) {
  const HFMTTABLE table = format_dialog_state().request->hTable;
  const HWND list = GetDlgItem(dialog, IDC_FDG_LIST);
  for (int i = 0; i < item_count(list); ++i) set_order(table, item_format(list, i), static_cast<WORD>(i), false);
}

void draw_format_item(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1) || item.itemID == 0xFFFFu) {
    if (item.itemAction & ODA_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
    return;
  }
  const FMTDLGREQUEST* request = format_dialog_state().request;
  if (request == nullptr) return;
  if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
    const std::string text = display_form(request->hTable, static_cast<FMTID>(item.itemData));
    UTLDRAWWINDOWTEXT(item.hDC, &item.rcItem, text.c_str(), (item.itemState & ODS_SELECTED) ? 1 : 0, 0);
  }
  // A whole item redrawn under the focus gets its rectangle back, so the
  // next focus change (drawn by inverting) takes it off again.
  const bool focus_after_redraw = (item.itemAction & ODA_DRAWENTIRE) && (item.itemState & ODS_FOCUS);
  if ((item.itemAction & ODA_FOCUS) || focus_after_redraw) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace pnv::utl::format

extern "C" {

PNV_API INT16 FDGUPDATEFORMATDLGLISTITEM(void FAR* record, WORD id, WORD record_size, FMTDLGREQUEST FAR* request) {
  using namespace pnv::utl::format;
  return guarded<INT16>(1, [&]() -> INT16 {
    if (request == nullptr || request->hwndDialog == 0) return 1;
    FMTRECORD value{};
    const bool whole = record != nullptr && record_size >= sizeof value;
    if (whole) std::memcpy(&value, record, sizeof value);
    const WORD kind = whole ? static_cast<WORD>(value.bKind & FMT_KIND_MASK) : WORD{FMT_KIND_GENERAL};
    if (kind != request->wKind) return 1;
    const WORD order = whole ? value.wOrder : kUnorderedPosition;
    const HWND list = GetDlgItem(request->hwndDialog, IDC_FDG_LIST);
    int at = item_count(list);
    while (at > 0 && order_of(request->hTable, item_format(list, at - 1)) > order) --at;
    SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(at), static_cast<LPARAM>(id));
    return 1;
  });
}

}  // extern "C"
