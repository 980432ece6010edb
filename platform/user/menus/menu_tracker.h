// Tracking a menu: the modal loop of a menu bar, of a pop-up from
// TrackPopupMenu and of the system menu. It runs the thread's queue until an
// item is chosen or the menu is cancelled, taking the mouse (the capture,
// with WM_CANCELMODE to the window that held it) and every key. The owner
// hears WM_INITMENU once, WM_INITMENUPOPUP before each pop-up opens (with
// the pop-up's index in its parent), WM_MENUSELECT for each selection and
// once with 0xFFFF and no menu at the end; the chosen item comes as a posted
// WM_COMMAND (lParam 0), or WM_SYSCOMMAND for the system menu.
#pragma once

#include "menu.h"

namespace pnv::user {

struct TrackRequest {
  HWND owner = 0;
  // The owner's menu bar, or 0 for a lone pop-up.
  HMENU bar = 0;
  // A lone pop-up shown at `at` with the TPM_ alignment of `align`.
  HMENU popup = 0;
  POINT at{0, 0};
  UINT align = TPM_LEFTALIGN;
  bool system = false;        // the pop-up is the owner's system menu
  bool right_button = false;  // TPM_RIGHTBUTTON: either button chooses
  // On the bar: the item a press or a mnemonic started on (its pop-up opens),
  // or -1 to select the first item and wait for the keyboard.
  int start_item = -1;
  bool by_mouse = false;
  // A lone pop-up opened by the keyboard starts on its first item.
  bool select_first = false;
};

void track_menu(const TrackRequest& request);

}  // namespace pnv::user
