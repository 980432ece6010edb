// The default handling every roll-up dialog procedure calls: the title bar
// and its buttons, the menu box, dragging by the title, the last rectangle's
// upkeep, and the keyboard and focus handed to the host's main window.
#include "../foundation/library_instance.h"
#include "bmb.h"
#include "ctlclass.h"
#include "export_guard.h"
#include "kit_shared.h"
#include "ondrmenu.h"
#include "rollup_set.h"
#include "ui_init_steps.h"
#include "utlwin.h"

using namespace pnv::utl::kit;

namespace {

HWND main_of(const ROLLUPSET* set) { return static_cast<HWND>(set->main_window); }

void place_child(HWND dialog, int id, int x, int y, int w, int h, UINT flags) {
  if (HWND child = GetDlgItem(dialog, id)) SetWindowPos(child, 0, x, y, w, h, flags | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT child_rect(HWND dialog, int id) {
  RECT r{};
  if (HWND child = GetDlgItem(dialog, id)) {
    GetWindowRect(child, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    MapWindowPoints(0, dialog, corners, 2);
    r = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  }
  return r;
}

void lay_out(HWND dialog, int cx) {
  const int border = rollup_metrics().border_height;
  const RECT line = child_rect(dialog, ROL_ID_SEPARATOR);
  place_child(dialog, ROL_ID_SEPARATOR, line.left, line.top, cx, border, 0);
  const RECT roll = child_rect(dialog, ROL_ID_ROLL);
  place_child(dialog, ROL_ID_ROLL, cx - width_of(roll), roll.top, 0, 0, SWP_NOSIZE);
  InvalidateRect(GetDlgItem(dialog, ROL_ID_ROLL), nullptr, TRUE);
  const RECT box = child_rect(dialog, ROL_ID_MENUBOX);
  const RECT title = child_rect(dialog, ROL_ID_TITLE);
  place_child(dialog, ROL_ID_TITLE, title.left, title.top, cx - width_of(roll) - width_of(box), height_of(box), 0);
}

// The menu under the pressed box, its commands come to the dialog.
void open_menu_box(ROLLUPSET* set, HWND dialog, const ROLLUPENTRY* e, HWND box) {
  HMENU menu = LoadMenu(pnv::utl::library_instance(), MAKEINTRESOURCE(ROL_MENU));
  if (menu != 0) {
    HMENU popup = GetSubMenu(menu, 0);
    const bool rolled = e != nullptr && e->rolled_up != 0;
    const bool arranged = e != nullptr && e->arranged != 0;
    EnableMenuItem(popup, ROL_CMD_ROLLDOWN, MF_BYCOMMAND | (rolled ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(popup, ROL_CMD_ROLLUP, MF_BYCOMMAND | (rolled ? MF_GRAYED : MF_ENABLED));
    EnableMenuItem(popup, ROL_CMD_ARRANGE, MF_BYCOMMAND | (arranged ? MF_GRAYED : MF_ENABLED));
    RECT r;
    GetWindowRect(box, &r);
    TrackPopupMenu(popup, TPM_LEFTBUTTON, r.left, r.bottom, 0, dialog, nullptr);
    DestroyMenu(menu);
  }
  (void)set;
  SendMessage(box, BM_SETSTATE, 0, 0);
  if (GetCapture() == box) ReleaseCapture();
}

BOOL draw_item(ROLLUPSET* set, HWND dialog, WPARAM wparam, LPARAM lparam) {
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
  if (item == nullptr) return 0;
  if (item->CtlType == ODT_MENU) return static_cast<BOOL>(ONDPROCESSMESSAGES(dialog, WM_DRAWITEM, wparam, lparam));
  const ROLLUPENTRY* e = rollup_entry_of(set, dialog);
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  if (item->CtlID == ROL_ID_ROLL) {
    const WORD picture = e != nullptr && e->rolled_up != 0 ? 3009 : 3008;
    BMBDRAWBITMAP(kit_button_registry(), item->hDC, &item->rcItem, picture, 0, pressed ? NOTSRCCOPY : SRCCOPY);
  } else if (item->CtlID == ROL_ID_MENUBOX) {
    UTLDRAWCLOSEBOX(item->hDC, &item->rcItem, pressed ? 1 : 0);
    if (pressed) open_menu_box(set, dialog, e, item->hwndItem);
  }
  return 1;
}

HBRUSH title_colours(HWND dialog, HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  const bool active = GetActiveWindow() == dialog;
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  return active ? rollup_metrics().active_caption : rollup_metrics().inactive_caption;
}

void command(ROLLUPSET* set, HWND dialog, ROLLUPENTRY* e, WORD id) {
  if (e != nullptr) {
    switch (id) {
      case ROL_ID_ROLL:
      case ROL_CMD_ROLLDOWN:
      case ROL_CMD_ROLLUP:
        if (e->rolled_up != 0)
          rollup_roll_down(set, *e);
        else
          rollup_roll_up(set, *e);
        break;
      case ROL_ID_MENUBOX:
      case ROL_CMD_CLOSE:
        PostMessage(main_of(set), ROL_MSG_CLOSE, e->id, 0);
        break;
      case ROL_CMD_ARRANGE:
        if (e->arranged == 0) rollup_arrange_one(set, *e);
        break;
      case ROL_CMD_ARRANGEALL:
        ROLARRANGEALLROLLUPS(set);
        break;
      case ROL_CMD_HELP:
        PostMessage(main_of(set), ROL_MSG_HELP, 1, static_cast<LPARAM>(e->help_context));
        break;
      default:
        break;
    }
  }
  (void)dialog;
  SetFocus(main_of(set));
}

bool on_title(HWND dialog, LPARAM lparam) {
  const RECT title = child_rect(dialog, ROL_ID_TITLE);
  const int x = static_cast<INT16>(LOWORD(lparam));
  const int y = static_cast<INT16>(HIWORD(lparam));
  return x >= title.left && x < title.right && y >= title.top && y < title.bottom;
}

void drag(ROLLUPSET* set, HWND dialog, LPARAM lparam) {
  RECT before;
  GetWindowRect(dialog, &before);
  POINT at{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))};
  ClientToScreen(dialog, &at);
  SendMessage(dialog, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(at.x, at.y));
  RECT after;
  GetWindowRect(dialog, &after);
  ROLLUPENTRY* e = rollup_entry_of(set, dialog);
  if (e != nullptr && e->arranged != 0 && (after.left != before.left || after.top != before.top))
    rollup_rearrange_around(set, *e, true);
  SetActiveWindow(main_of(set));
}

BOOL handle(ROLLUPSET* set, HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  ROLLUPENTRY* e = rollup_entry_of(set, dialog);
  switch (message) {
    case WM_INITDIALOG: {
      CTLCLASS_PERSREDEFINECTLCLASSES(dialog, static_cast<HINSTANCE>(GetWindowWord(dialog, GWW_HINSTANCE)),
                                      set->kit_look);
      const RECT line = child_rect(dialog, ROL_ID_SEPARATOR);
      place_child(dialog, ROL_ID_SEPARATOR, line.left, line.top, width_of(line), rollup_metrics().border_height, 0);
      return 0;
    }
    case WM_SIZE:
      lay_out(dialog, static_cast<INT16>(LOWORD(lparam)));
      [[fallthrough]];
    case WM_MOVE:
      if (e != nullptr) rollup_record_last_rect(set, *e);
      return 0;
    case WM_ACTIVATE:
      InvalidateRect(GetDlgItem(dialog, ROL_ID_TITLE), nullptr, TRUE);
      return 0;
    case WM_SETFOCUS:
      SendMessage(main_of(set), ROL_MSG_FOCUS, dialog, e != nullptr ? static_cast<LPARAM>(e->help_context) : 0);
      return 0;
    case WM_DRAWITEM:
      return draw_item(set, dialog, wparam, lparam);
    case WM_MEASUREITEM: {
      const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lparam);
      if (item != nullptr && item->CtlType == ODT_MENU)
        return static_cast<BOOL>(ONDPROCESSMESSAGES(dialog, message, wparam, lparam));
      return 0;
    }
    case WM_COMMAND:
      if (wparam == IDCANCEL) return 1;
      command(set, dialog, e, wparam);
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_LBUTTONUP:
      SetFocus(main_of(set));
      return 0;
    case WM_MOUSEMOVE:
      SendMessage(main_of(set), ROL_MSG_POINTER, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
      if (on_title(dialog, lparam)) drag(set, dialog, lparam);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (on_title(dialog, lparam)) PostMessage(dialog, WM_COMMAND, ROL_ID_ROLL, 0);
      return 0;
    default:
      break;
  }
  if (message >= WM_KEYFIRST && message <= WM_SYSDEADCHAR) {
    SetFocus(main_of(set));
    PostMessage(main_of(set), message, wparam, lparam);
    return 0;
  }
  if (message == WM_CTLCOLOR || (message >= 0x7001 && message <= 0x7007)) {
    const HWND control = static_cast<HWND>(LOWORD(lparam));
    const HDC dc = static_cast<HDC>(wparam);
    if (control != 0 && GetDlgCtrlID(control) == ROL_ID_TITLE) return static_cast<BOOL>(title_colours(dialog, dc));
    return static_cast<BOOL>(CTLCLASS_SETCONTROLCOLOREX(message, dc, HIWORD(lparam), set->kit_look));
  }
  return 0;
}

}  // namespace

extern "C" PNV_API BOOL ROLDEFROLLUPPROC(LPROLLUPSET set, HWND dialog, UINT message, WPARAM wparam,
                                         LPARAM lparam) noexcept {
  return pnv::guarded(BOOL{0}, [&]() -> BOOL {
    if (set == nullptr || !IsWindow(dialog)) return 0;
    return handle(set, dialog, message, wparam, lparam);
  });
}
