// ShowWindow with every SW_ command, EnableWindow and the state queries.
#include "dispatch.h"
#include "display.h"
#include "guard.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

constexpr UINT kKeep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;

Rect parent_client(const Window& w) {
  if (!w.is_child()) return Rect{0, 0, PnvDisplayWidth(), PnvDisplayHeight()};
  const Window* p = find_window(w.parent);
  return p != nullptr ? Rect{0, 0, p->client.width(), p->client.height()} : Rect{};
}

// Minimised windows line up as icons along the bottom of their parent.
Rect icon_place(const Window& w) {
  const Rect area = parent_client(w);
  const int spacing = GetSystemMetrics(SM_CXICONSPACING);
  const int icon = GetSystemMetrics(SM_CXICON);
  int slot = 0;
  if (const Window* p = find_window(w.parent)) {
    for (HWND sibling : p->children) {
      const Window* s = find_window(sibling);
      if (s != nullptr && s != &w && s->minimized) ++slot;
    }
  }
  const int x = slot * spacing + (spacing - icon) / 2;
  const int y = area.bottom - GetSystemMetrics(SM_CYICONSPACING) + (spacing - icon) / 2;
  return Rect{x, y, x + icon, y + icon};
}

void remember_normal(Window& w) {
  if (!w.minimized && !w.maximized) w.normal_rect = w.rect;
}

// Moves into the minimised, maximised or normal state.
bool place(HWND handle, int state, UINT flags) {
  Window* w = find_window(handle);
  if (w == nullptr) return false;
  remember_normal(*w);
  Rect target;
  w->minimized = state == 1;
  w->maximized = state == 2;
  w->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
  if (state == 1) {
    w->style |= WS_MINIMIZE;
    target = icon_place(*w);
  } else if (state == 2) {
    w->style |= WS_MAXIMIZE;
    // The frame goes just outside the parent's client area.
    RECT r{0, 0, 0, 0};
    const Rect area = parent_client(*w);
    SetRect(&r, area.left, area.top, area.right, area.bottom);
    AdjustWindowRectEx(&r, w->style, w->menu != 0, w->ex_style);
    target = Rect{r.left, r.top, r.right, r.bottom};
  } else {
    target = w->normal_rect.empty() ? w->rect : w->normal_rect;
  }
  const bool ok = set_window_pos(handle, 0, target.left, target.top, target.width(), target.height(),
                                 (flags & ~static_cast<UINT>(SWP_NOMOVE | SWP_NOSIZE)) | SWP_FRAMECHANGED);
  return ok;
}

bool show_window(HWND handle, int command) {
  Window* w = find_window(handle);
  if (w == nullptr || handle == desktop_handle()) return false;
  const bool was_visible = w->visible_bit();
  const bool top = !w->is_child();
  const UINT activate = top ? 0 : SWP_NOACTIVATE;
  auto announce = [&](bool showing) {
    if (showing != was_visible) send(handle, WM_SHOWWINDOW, showing ? TRUE : FALSE, 0);
  };
  switch (command) {
    case SW_HIDE:
      if (!was_visible) return false;
      announce(false);
      set_window_pos(handle, 0, 0, 0, 0, 0, kKeep | SWP_HIDEWINDOW | SWP_NOACTIVATE);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      announce(true);
      place(handle, 1, SWP_SHOWWINDOW | (command == SW_SHOWMINIMIZED ? activate : SWP_NOACTIVATE));
      if (command == SW_MINIMIZE) activation_after_hide(handle);
      break;
    case SW_SHOWMAXIMIZED:
      announce(true);
      place(handle, 2, SWP_SHOWWINDOW | activate);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWNOACTIVATE:
      announce(true);
      if (w->minimized || w->maximized) {
        place(handle, 0, SWP_SHOWWINDOW | (command == SW_SHOWNOACTIVATE ? SWP_NOACTIVATE : activate));
      } else {
        set_window_pos(handle, 0, 0, 0, 0, 0,
                       kKeep | SWP_SHOWWINDOW | (command == SW_SHOWNOACTIVATE ? SWP_NOACTIVATE : activate));
      }
      break;
    case SW_SHOW:
    case SW_SHOWNA:
      announce(true);
      set_window_pos(handle, 0, 0, 0, 0, 0,
                     kKeep | SWP_SHOWWINDOW | (command == SW_SHOWNA ? SWP_NOACTIVATE : activate));
      break;
    default:
      return false;
  }
  return was_visible;
}

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

BOOL ShowWindow(HWND window, int command) noexcept {
  return guarded<BOOL>(FALSE, [&] { return show_window(window, command) ? TRUE : FALSE; });
}

BOOL EnableWindow(HWND window, BOOL enable) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    Window* w = find_window(window);
    if (w == nullptr) return FALSE;
    const bool was_disabled = (w->style & WS_DISABLED) != 0;
    if (enable && was_disabled) {
      w->style &= ~static_cast<DWORD>(WS_DISABLED);
      send(window, WM_ENABLE, TRUE, 0);
    } else if (!enable && !was_disabled) {
      w->style |= WS_DISABLED;
      // A disabled window ends its mode and keeps neither the focus nor
      // the capture.
      send(window, WM_CANCELMODE, 0, 0);
      focus_window_gone(window, false);
      if (GetCapture() == window) ReleaseCapture();
      send(window, WM_ENABLE, FALSE, 0);
    }
    return was_disabled ? TRUE : FALSE;
  });
}

BOOL IsWindow(HWND window) noexcept {
  return find_window(window) != nullptr && window != desktop_handle() ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) noexcept { return is_shown(window) ? TRUE : FALSE; }

BOOL IsWindowEnabled(HWND window) noexcept {
  const Window* w = find_window(window);
  return w != nullptr && (w->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

BOOL IsIconic(HWND window) noexcept {
  const Window* w = find_window(window);
  return w != nullptr && w->minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND window) noexcept {
  const Window* w = find_window(window);
  return w != nullptr && w->maximized ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND window) noexcept {
  for (const Window* w = find_window(window); w != nullptr && w->is_child(); w = find_window(w->parent)) {
    if (w->parent == parent) return TRUE;
  }
  return FALSE;
}

}  // extern "C"
