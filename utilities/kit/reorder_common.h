// What the two reordering list boxes share: the drag cursor, the messages
// to the parent, and the rule that says where a dropped item lands.
#pragma once

#include "win16.h"

namespace pnv::utl::kit {

// The drag cursor is loaded by the first list box that is set up and
// released with the last, so one list box going away leaves the others
// their cursor. 0 when it cannot be loaded.
HCURSOR acquire_drag_cursor();
BOOL release_drag_cursor();
HCURSOR drag_cursor();

// WM_COMMAND to the list box's parent: its id, and the code in the high
// word of lParam.
void notify_parent(HWND list, WORD code);

// The target of a drop moves by one towards the dragged item's old place
// when the pointer lies in the half of the target item nearer to it, so an
// item dropped on the upper half of its lower neighbour stays where it was.
int drop_target(HWND list, int source, int target, int pointer_y);

// Repaints the list box through its parent, as its own painting is off
// during a drag.
void repaint_through_parent(HWND list);

// Takes the drag cursor and installs procedure as the list box's; the
// previous procedure goes to previous (the first one seen, shared by every
// list box of the variant). FALSE, holding nothing, when either fails.
BOOL set_up_reordering(HWND list, WNDPROC procedure, LONG* previous);

LRESULT call_previous(LONG previous, HWND list, UINT message, WPARAM wparam, LPARAM lparam);

// What a variant does at the three moments of a drag. Moves with the left
// button down start a drag or follow it; the release while one is active
// drops; every message then goes on to the previous procedure.
struct ReorderVariant {
  LONG* previous;
  bool (*active)();
  void (*start)(HWND list);
  void (*follow)(HWND list, LPARAM lparam);
  void (*drop)(HWND list, int pointer_y);
};

LRESULT reorder_message(const ReorderVariant& variant, HWND list, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace pnv::utl::kit
