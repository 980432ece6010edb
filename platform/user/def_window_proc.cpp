// DefWindowProc: what a window does with the messages its procedure leaves.
#include <algorithm>
#include <cstring>

#include "class_registry.h"
#include "dispatch.h"
#include "guard.h"
#include "message_spy.h"
#include "nonclient.h"
#include "system_brushes.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

thread_local bool t_alt_alone = false;

LRESULT erase_background(HWND handle, HDC dc) {
  const Window* w = find_window(handle);
  if (w == nullptr || w->window_class == nullptr) return 0;
  const HBRUSH brush = brush_from_class_value(w->window_class->background);
  if (brush == 0) return 0;
  RECT r;
  GetClientRect(handle, &r);
  FillRect(dc, &r, brush);
  return 1;
}

LRESULT paint_default(HWND handle) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(handle, &ps);
  const Window* w = find_window(handle);
  if (dc != 0 && w != nullptr && w->minimized && w->window_class != nullptr && w->window_class->icon != 0)
    DrawIcon(dc, 0, 0, w->window_class->icon);
  EndPaint(handle, &ps);
  return 0;
}

LRESULT set_cursor(HWND handle, WPARAM wparam, LPARAM lparam) {
  const Window* w = find_window(handle);
  if (w == nullptr) return FALSE;
  // A child asks its parent first; the parent may set a cursor for it.
  if (w->is_child() && send(w->parent, WM_SETCURSOR, wparam, lparam) != 0) return TRUE;
  const int hit = static_cast<INT16>(LOWORD(lparam));
  if (hit == HTCLIENT) {
    w = find_window(handle);
    if (w != nullptr && w->window_class != nullptr && w->window_class->cursor != 0) {
      SetCursor(w->window_class->cursor);
      return TRUE;
    }
    return FALSE;
  }
  if (hit == HTERROR && (HIWORD(lparam) == WM_LBUTTONDOWN || HIWORD(lparam) == WM_RBUTTONDOWN)) MessageBeep(0);
  SetCursor(LoadCursor(0, IDC_ARROW));
  return FALSE;
}

LRESULT copy_text(const Window& w, WPARAM size, LPARAM out) {
  auto* buffer = reinterpret_cast<char*>(out);
  if (buffer == nullptr || size == 0) return 0;
  const size_t n = std::min(w.text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, w.text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT system_command(HWND handle, WPARAM wparam, LPARAM lparam) {
  const UINT command = wparam & 0xFFF0;
  switch (command) {
    case SC_MOVE:
      run_move_loop(handle, (wparam & 0x000F) != 0,
                    POINT{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))});
      return 0;
    case SC_CLOSE:
      send(handle, WM_CLOSE, 0, 0);
      return 0;
    case SC_MINIMIZE:
      ShowWindow(handle, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(handle, SW_SHOWMAXIMIZED);
      return 0;
    case SC_RESTORE:
      ShowWindow(handle, SW_RESTORE);
      return 0;
    case SC_MOUSEMENU:
      nc_menu_press(handle, wparam & 0x000F,
                    POINT{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))});
      return 0;
    case SC_KEYMENU:
      nc_menu_key(handle, LOWORD(lparam));
      return 0;
    default:
      return 0;
  }
}

LRESULT ctl_colour(HDC dc, int type) {
  // The Windows 3.1 defaults: window colours everywhere (dialogs and
  // message boxes are white), the scroll-bar colour for scroll bars.
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  if (type == CTLCOLOR_SCROLLBAR) {
    SetBkColor(dc, RGB(255, 255, 255));
    return sys_brush(COLOR_SCROLLBAR);
  }
  return sys_brush(COLOR_WINDOW);
}

LRESULT def_window_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* w = find_window(handle);
  if (w == nullptr) return 0;
  switch (message) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
      if (cs != nullptr && cs->lpszName != nullptr && reinterpret_cast<uintptr_t>(cs->lpszName) > 0xFFFF)
        w->text = cs->lpszName;
      return TRUE;
    }
    case WM_NCCALCSIZE:
      if (lparam != 0) nc_calc_size(*w, reinterpret_cast<RECT*>(lparam));
      return 0;
    case WM_NCHITTEST:
      return nc_hit_test(*w, POINT{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))});
    case WM_NCPAINT:
      nc_paint(handle, !w->is_child() && active_window() == handle);
      return 0;
    case WM_NCACTIVATE:
      if (is_shown(handle)) nc_paint(handle, wparam != FALSE);
      return TRUE;
    case WM_NCLBUTTONDOWN:
      if (wparam == HTCAPTION && !w->is_child()) {
        send(handle, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lparam);
      } else if (wparam == HTMINBUTTON) {
        send(handle, WM_SYSCOMMAND, SC_MINIMIZE, lparam);
      } else if (wparam == HTMAXBUTTON) {
        send(handle, WM_SYSCOMMAND, w->maximized ? SC_RESTORE : SC_MAXIMIZE, lparam);
      } else if (wparam == HTVSCROLL || wparam == HTHSCROLL) {
        nc_scroll_press(handle, wparam, POINT{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))});
      } else if (wparam == HTMENU || wparam == HTSYSMENU) {
        send(handle, WM_SYSCOMMAND, SC_MOUSEMENU | wparam, lparam);
      }
      return 0;
    case WM_NCLBUTTONDBLCLK:
      if (wparam == HTSYSMENU) send(handle, WM_SYSCOMMAND, SC_CLOSE, lparam);
      return 0;
    case WM_PAINT:
      return paint_default(handle);
    case WM_ERASEBKGND:
      return erase_background(handle, static_cast<HDC>(wparam));
    case WM_SETTEXT:
      w->text = lparam != 0 ? reinterpret_cast<const char*>(lparam) : "";
      if (has_caption(w->style) && is_shown(handle)) nc_paint(handle, active_window() == handle);
      return TRUE;
    case WM_GETTEXT:
      return copy_text(*w, wparam, lparam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(handle);
      return 0;
    case WM_SETCURSOR:
      return set_cursor(handle, wparam, lparam);
    case WM_MOUSEACTIVATE:
      if (w->is_child()) {
        const LRESULT parent = send(w->parent, WM_MOUSEACTIVATE, wparam, lparam);
        if (parent != 0) return parent;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE && !w->minimized) SetFocus(handle);
      return 0;
    case WM_CANCELMODE:
      if (GetCapture() == handle) ReleaseCapture();
      return 0;
    case WM_SETREDRAW:
      w->redraw_off = wparam == FALSE;
      return 0;
    case WM_SYSCOMMAND:
      return system_command(handle, wparam, lparam);
    case WM_SYSKEYDOWN:
      // Alt pressed and let go with no key between goes to the menu bar.
      t_alt_alone = wparam == VK_MENU && ((HIWORD(lparam) & 0x4000) == 0 || t_alt_alone);
      if (wparam == VK_F4 && (HIWORD(lparam) & 0x2000) != 0) send(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSKEYUP:
      if ((wparam == VK_MENU && t_alt_alone) || wparam == VK_F10) {
        t_alt_alone = false;
        send(handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR:
      if ((HIWORD(lparam) & 0x2000) != 0 && wparam != VK_TAB && wparam != VK_ESCAPE)
        send(handle, WM_SYSCOMMAND, SC_KEYMENU, wparam);
      return 0;
    case WM_NCDESTROY:
      nc_menu_window_gone(handle);
      return 0;
    case WM_WINDOWPOSCHANGED: {
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lparam);
      if (pos == nullptr) return 0;
      if ((pos->flags & SWP_NOSIZE) == 0 || (pos->flags & SWP_FRAMECHANGED) != 0)
        send(handle, WM_SIZE,
             w->minimized   ? SIZE_MINIMIZED
             : w->maximized ? SIZE_MAXIMIZED
                            : SIZE_RESTORED,
             MAKELPARAM(w->client.width(), w->client.height()));
      w = find_window(handle);
      if (w != nullptr && (pos->flags & SWP_NOMOVE) == 0)
        send(handle, WM_MOVE, 0, MAKELPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top));
      return 0;
    }
    case WM_CTLCOLOR:
      return ctl_colour(static_cast<HDC>(wparam), HIWORD(lparam));
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
      return TRUE;
    default:
      return 0;
  }
}

}  // namespace
}  // namespace pnv::user

extern "C" LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return pnv::user::guarded<LRESULT>(0, [&] {
    pnv::user::spy_note(PNV_SPY_DEFAULT, window, message, wparam, lparam);
    return pnv::user::def_window_proc(window, message, wparam, lparam);
  });
}
