// A multiple-selection list box (items with text and item data) whose items
// the user reorders by dragging. A drag starts only from a single selected
// item; while it runs the list box's painting is off and the selection is
// moved to the item under the pointer by handing the list box a release and
// a press there, as a person's new click would.
#include "export_guard.h"
#include "reorder_common.h"
#include "uidlg.h"
#include "utlmem.h"

using namespace pnv::utl::kit;

namespace {

struct MultiDrag {
  LONG previous = 0;
  int dragged = -1;
  int target = -1;
  HCURSOR restore = 0;
};

MultiDrag g_multi;

constexpr char kModule[] = "uslstbox";
constexpr INT16 kMoveLine = 504;

int only_selected(HWND list) {
  if (SendMessage(list, LB_GETSELCOUNT, 0, 0) != 1) return -1;
  INT16 index = -1;
  SendMessage(list, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&index));
  return index;
}

void redraw(HWND list, bool on) { SendMessage(list, WM_SETREDRAW, on ? TRUE : FALSE, 0); }

void start_drag(HWND list) {
  const int selected = only_selected(list);
  if (selected < 0) return;
  g_multi.dragged = g_multi.target = selected;
  SetCapture(list);
  g_multi.restore = SetCursor(drag_cursor());
  notify_parent(list, UI_LBN_DRAGSTART);
  redraw(list, false);
}

void follow(HWND list, LPARAM lparam) {
  SetCursor(drag_cursor());
  RECT item{};
  SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(g_multi.target), reinterpret_cast<LPARAM>(&item));
  const POINT p{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))};
  if (PtInRect(&item, p)) return;
  call_previous(g_multi.previous, list, WM_LBUTTONUP, 0, lparam);
  call_previous(g_multi.previous, list, WM_LBUTTONDOWN, MK_LBUTTON, lparam);
  redraw(list, true);
  repaint_through_parent(list);
  redraw(list, false);
  const int selected = only_selected(list);
  if (selected >= 0) g_multi.target = selected;
}

// Moves the dragged item's text and data to target; false when its text
// cannot be held (the failure is reported by the memory helpers).
bool move_item(HWND list, int source, int target) {
  const DWORD data = static_cast<DWORD>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(source), 0));
  const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(source), 0);
  if (length < 0) return false;
  MEMHANDLE block = 0;
  void* text = nullptr;
  if (!UTLINTERNALALLOCANDLOCKMEM(&block, &text, static_cast<DWORD>(length) + 1, kModule, kMoveLine)) return false;
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(source), reinterpret_cast<LPARAM>(text));
  SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(source), 0);
  SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(target), reinterpret_cast<LPARAM>(text));
  SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(target), static_cast<LPARAM>(data));
  UTLUNLOCKANDFREEMEM(&block);
  return true;
}

void drop(HWND list, int pointer_y) {
  ReleaseCapture();
  SetCursor(g_multi.restore);
  const int source = g_multi.dragged;
  int target = static_cast<INT16>(SendMessage(list, LB_GETCARETINDEX, 0, 0));
  if (target >= 0 && target != source) target = drop_target(list, source, target, pointer_y);
  if (target >= 0 && target != source) {
    SendMessage(list, LB_SETSEL, FALSE, -1);
    const bool moved = move_item(list, source, target);
    SendMessage(list, LB_SETSEL, FALSE, -1);
    SendMessage(list, LB_SETSEL, TRUE, target);
    repaint_through_parent(list);
    if (moved) notify_parent(list, UI_LBN_ITEMMOVED);
  }
  redraw(list, true);
  g_multi.dragged = -1;
}

bool active() { return g_multi.dragged >= 0; }

const ReorderVariant kVariant{&g_multi.previous, active, start_drag, follow, drop};

}  // namespace

extern "C" {

PNV_API BOOL UI_USERSORTMULTISELLBOXINIT(HWND list) noexcept {
  return pnv::guarded(
      FALSE, [&]() -> BOOL { return set_up_reordering(list, UI_USERSORTMULTISELLBOXDEFPROC, &g_multi.previous); });
}

PNV_API LRESULT CALLBACK UI_USERSORTMULTISELLBOXDEFPROC(HWND list, UINT message, WPARAM wparam,
                                                        LPARAM lparam) noexcept {
  return pnv::guarded(0L, [&]() -> LRESULT { return reorder_message(kVariant, list, message, wparam, lparam); });
}

PNV_API BOOL UI_USERSORTMULTISELLBOXDESTROY(HWND) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL { return release_drag_cursor(); });
}

}  // extern "C"
