// Greying, hiding, moving and stacking items; a numeric edit takes its
// spin bar, unit item and caption along.
#include "control_ops.h"

using namespace pnv::utl::walctl;

namespace pnv::utl::walctl {

namespace {

// The items that go with item id: a numeric edit's companions unless their
// entries leave them out.
template <typename Visit>
void for_group(ControlTable& table, int id, bool honour_leave_out, Visit visit) {
  visit(id);
  if (!table.is_numeric_edit(id)) return;
  const int leave_out[3] = {at::kSpinLeaveOut, at::kUnitLeaveOut, at::kCaptionLeaveOut};
  for (int k = 0; k < 3; ++k)
    if (!honour_leave_out || table.word(id, leave_out[k]) == 0) visit(id + 1 + k);
}

RECT client_rect_of(HWND dialog, HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  MapWindowPoints(0, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace

void grey_item(HWND dialog, ControlTable& table, int id, bool grey) {
  for_group(table, id, true, [&](int item) {
    if (HWND window = GetDlgItem(dialog, item)) EnableWindow(window, !grey);
  });
}

void hide_item(HWND dialog, ControlTable& table, int id, bool hide) {
  for_group(table, id, true, [&](int item) {
    if (HWND window = GetDlgItem(dialog, item)) ShowWindow(window, hide ? SW_HIDE : SW_SHOW);
  });
}

}  // namespace pnv::utl::walctl

namespace {

// The table and the item's window, both checked; reported otherwise.
std::optional<ControlTable> checked(HWND dialog, INT16 item, LPWALCTLTABLE table, int line) {
  std::optional<ControlTable> t = ControlTable::open(table, line);
  if (!t) return t;
  if (!t->contains(item)) {
    report_program_error(line);
    return std::nullopt;
  }
  if (!item_window(dialog, item, line)) return std::nullopt;
  return t;
}

// A numeric edit's companions must all be there before any of them moves.
bool group_present(HWND dialog, ControlTable& table, int item, int line) {
  if (table.kind(item) != WCTL_KIND_NUMEDIT) return true;
  if (!table.is_numeric_edit(item)) {
    report_program_error(line);
    return false;
  }
  for (int k = 1; k <= 3; ++k)
    if (!item_window(dialog, item + k, line)) return false;
  return true;
}

}  // namespace

extern "C" {

PNV_API INT16 GREYWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 grey) {
  auto t = checked(dialog, item, table, __LINE__);
  if (!t) return 0;
  grey_item(dialog, *t, item, grey != 0);
  return 1;
}

PNV_API INT16 WCTLHIDEWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 hide) {
  auto t = checked(dialog, item, table, __LINE__);
  if (!t) return 0;
  hide_item(dialog, *t, item, hide != 0);
  return 1;
}

PNV_API INT16 WCTLMOVEWALCTL(HWND dialog, INT16 item, LPWALCTLTABLE table, INT16 x, INT16 y) {
  auto t = checked(dialog, item, table, __LINE__);
  if (!t || !group_present(dialog, *t, item, __LINE__)) return 0;
  const RECT at_first = client_rect_of(dialog, GetDlgItem(dialog, item));
  const int dx = x - at_first.left, dy = y - at_first.top;
  for_group(*t, item, false, [&](int id) {
    HWND window = GetDlgItem(dialog, id);
    const RECT r = client_rect_of(dialog, window);
    SetWindowPos(window, 0, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
  return 1;
}

PNV_API INT16 WCTLGETWALCTLEXTENT(HWND dialog, INT16 item, LPWALCTLTABLE table, RECT FAR* extent) {
  auto t = checked(dialog, item, table, __LINE__);
  if (!t || !extent || !group_present(dialog, *t, item, __LINE__)) return 0;
  RECT all = client_rect_of(dialog, GetDlgItem(dialog, item));
  for_group(*t, item, false, [&](int id) {
    const RECT r = client_rect_of(dialog, GetDlgItem(dialog, id));
    UnionRect(&all, &all, &r);
  });
  *extent = all;
  return 1;
}

PNV_API INT16 WCTLSETWALCTLZORDER(HWND dialog, INT16 item, LPWALCTLTABLE table, HWND insert_after) {
  auto t = checked(dialog, item, table, __LINE__);
  if (!t || !group_present(dialog, *t, item, __LINE__)) return 0;
  const int count = t->kind(item) == WCTL_KIND_NUMEDIT ? 4 : 1;
  // Last first, each straight after the window: the group ends up in order.
  for (int k = count - 1; k >= 0; --k)
    SetWindowPos(GetDlgItem(dialog, item + k), insert_after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return 1;
}

}  // extern "C"
