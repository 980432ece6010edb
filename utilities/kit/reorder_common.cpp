#include "reorder_common.h"

#include "foundation/library_instance.h"
#include "pnvutl40_ids.h"

namespace pnv::utl::kit {

namespace {

HCURSOR g_cursor = 0;
int g_cursor_users = 0;

}  // namespace

HCURSOR acquire_drag_cursor() {
  if (g_cursor == 0) g_cursor = LoadCursor(library_instance(), MAKEINTRESOURCE(IDCUR_REORDER_DRAG));
  if (g_cursor != 0) ++g_cursor_users;
  return g_cursor;
}

BOOL release_drag_cursor() {
  if (g_cursor == 0 || g_cursor_users <= 0) return FALSE;
  if (--g_cursor_users > 0) return TRUE;
  const BOOL released = DestroyCursor(g_cursor);
  g_cursor = 0;
  return released;
}

HCURSOR drag_cursor() { return g_cursor; }

void notify_parent(HWND list, WORD code) {
  const HWND parent = GetParent(list);
  if (parent != 0) SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(list)), MAKELPARAM(list, code));
}

int drop_target(HWND list, int source, int target, int pointer_y) {
  RECT item{};
  SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(target), reinterpret_cast<LPARAM>(&item));
  const int mid = item.top + (item.bottom - item.top) / 2;
  if (pointer_y < mid && source < target) --target;
  if (pointer_y >= mid && source > target) ++target;
  return target;
}

void repaint_through_parent(HWND list) {
  const HWND parent = GetParent(list);
  if (parent == 0) return;
  RECT area;
  GetWindowRect(list, &area);
  POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
  ScreenToClient(parent, &corners[0]);
  ScreenToClient(parent, &corners[1]);
  const RECT in_parent{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  InvalidateRect(parent, &in_parent, FALSE);
  UpdateWindow(parent);
}

namespace {

bool subclass_list(HWND list, WNDPROC procedure, LONG* previous) {
  const LONG mine = PnvProcToken(reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(procedure)));
  if (GetWindowLong(list, GWL_WNDPROC) == mine) return true;
  const LONG old = SetWindowLong(list, GWL_WNDPROC, mine);
  if (*previous == 0) *previous = old;
  return old != 0;
}

}  // namespace

BOOL set_up_reordering(HWND list, WNDPROC procedure, LONG* previous) {
  if (!IsWindow(list) || acquire_drag_cursor() == 0) return FALSE;
  if (subclass_list(list, procedure, previous)) return TRUE;
  release_drag_cursor();
  return FALSE;
}

LRESULT reorder_message(const ReorderVariant& variant, HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOUSEMOVE && (wparam & MK_LBUTTON) != 0) {
    if (!variant.active())
      variant.start(list);
    else
      variant.follow(list, lparam);
  } else if (message == WM_LBUTTONUP && variant.active()) {
    variant.drop(list, static_cast<INT16>(HIWORD(lparam)));
  }
  return call_previous(*variant.previous, list, message, wparam, lparam);
}

LRESULT call_previous(LONG previous, HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
  if (previous == 0) return DefWindowProc(list, message, wparam, lparam);
  return CallWindowProc(reinterpret_cast<WNDPROC>(static_cast<intptr_t>(previous)), list, message, wparam, lparam);
}

}  // namespace pnv::utl::kit
