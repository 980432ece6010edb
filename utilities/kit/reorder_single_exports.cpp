// A single-selection list box whose items (known by their item data, as in
// an owner-drawn list without strings) the user reorders by dragging. The
// list box's own selection follows the pointer during the drag; the drop
// moves the dragged item to where the selection ended.
#include "export_guard.h"
#include "reorder_common.h"
#include "uidlg.h"

using namespace pnv::utl::kit;

namespace {

struct SingleDrag {
  LONG previous = 0;
  bool dragging = false;
  DWORD data = 0;
  HCURSOR restore = 0;
};

SingleDrag g_single;

int index_of_data(HWND list, DWORD data) {
  const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i)
    if (static_cast<DWORD>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == data) return i;
  return -1;
}

void start_drag(HWND list) {
  SetCapture(list);
  g_single.dragging = true;
  g_single.restore = SetCursor(drag_cursor());
  const LRESULT current = SendMessage(list, LB_GETCURSEL, 0, 0);
  g_single.data = static_cast<DWORD>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(current), 0));
  notify_parent(list, UI_LBN_DRAGSTART);
}

void drop(HWND list, int pointer_y) {
  ReleaseCapture();
  g_single.dragging = false;
  SetCursor(g_single.restore);
  int target = static_cast<int>(static_cast<INT16>(SendMessage(list, LB_GETCURSEL, 0, 0)));
  const int source = index_of_data(list, g_single.data);
  if (source < 0 || target < 0 || source == target) return;
  target = drop_target(list, source, target, pointer_y);
  if (target == source) return;
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(source), 0);
  SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(target), static_cast<LPARAM>(g_single.data));
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(target), 0);
  notify_parent(list, UI_LBN_ITEMMOVED);
}

// The list box moves its own selection while it has the capture; the drag
// only keeps its cursor.
void follow(HWND, LPARAM) { SetCursor(drag_cursor()); }

bool active() { return g_single.dragging; }

const ReorderVariant kVariant{&g_single.previous, active, start_drag, follow, drop};

}  // namespace

extern "C" {

PNV_API BOOL UI_USERSORTSINGLESELLBOXINIT(HWND list) noexcept {
  return pnv::guarded(
      FALSE, [&]() -> BOOL { return set_up_reordering(list, UI_USERSORTSINGLESELLBOXDEFPROC, &g_single.previous); });
}

PNV_API LRESULT CALLBACK UI_USERSORTSINGLESELLBOXDEFPROC(HWND list, UINT message, WPARAM wparam,
                                                         LPARAM lparam) noexcept {
  return pnv::guarded(0L, [&]() -> LRESULT { return reorder_message(kVariant, list, message, wparam, lparam); });
}

PNV_API BOOL UI_USERSORTSINGLESELLBOXDESTROY(HWND) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL { return release_drag_cursor(); });
}

}  // extern "C"
