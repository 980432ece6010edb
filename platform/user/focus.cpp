// The keyboard focus, activation of top-level windows, and the capture.
#include "dispatch.h"
#include "guard.h"
#include "message_queue.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

struct InputOwners {
  HWND active = 0;
  HWND focus = 0;
  HWND capture = 0;
};

thread_local InputOwners t_owners;

bool usable_top_level(const Window* w, HWND except) {
  return w != nullptr && w->handle != except && w->visible_bit() && (w->style & WS_DISABLED) == 0 && !w->is_child();
}

LPARAM activate_param(HWND other, HWND self) {
  const Window* w = find_window(self);
  return MAKELPARAM(other, w != nullptr && w->minimized ? 1 : 0);
}

void deactivate(HWND old, HWND next) {
  if (old == 0 || find_window(old) == nullptr) return;
  send(old, WM_NCACTIVATE, FALSE, 0);
  send(old, WM_ACTIVATE, WA_INACTIVE, activate_param(next, old));
}

HWND set_focus(HWND window) {
  InputOwners& o = t_owners;
  if (window == o.focus) return window;
  if (window != 0) {
    const Window* w = find_window(window);
    if (w == nullptr || (w->style & WS_DISABLED) != 0) return 0;
    const HWND top = top_level_of(window);
    if (top != o.active) activate_window(top, false);
    if (find_window(window) == nullptr) return 0;
    if (o.focus == window) return window;
  }
  const HWND old = o.focus;
  if (old != 0 && find_window(old) != nullptr) send(old, WM_KILLFOCUS, window, 0);
  o.focus = window != 0 && find_window(window) != nullptr ? window : 0;
  if (o.focus != 0) send(o.focus, WM_SETFOCUS, old, 0);
  return old;
}

}  // namespace

HWND active_window() { return t_owners.active; }

void activate_window(HWND window, bool by_click) {
  InputOwners& o = t_owners;
  const HWND top = top_level_of(window);
  const Window* w = find_window(top);
  if (w == nullptr || top == o.active || top == desktop_handle()) return;
  const HWND old = o.active;
  o.active = top;
  deactivate(old, top);
  if (find_window(top) == nullptr || o.active != top) return;
  if (const Window* d = desktop(); d != nullptr && !d->children.empty() && d->children.front() != top) {
    set_window_pos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  send(top, WM_NCACTIVATE, TRUE, 0);
  send(top, WM_ACTIVATE, by_click ? WA_CLICKACTIVE : WA_ACTIVE, activate_param(old, top));
}

void activation_after_hide(HWND window) {
  InputOwners& o = t_owners;
  if (o.focus != 0 && (o.focus == window || is_descendant(window, o.focus))) {
    const Window* w = find_window(window);
    set_focus(w != nullptr && w->is_child() && is_shown(w->parent) ? w->parent : 0);
  }
  if (o.active != window) return;
  // The owner takes over when it can; else the topmost other window.
  HWND next = 0;
  const Window* w = find_window(window);
  if (w != nullptr && usable_top_level(find_window(w->owner), window)) next = w->owner;
  if (next == 0) {
    if (const Window* d = desktop()) {
      for (HWND top : d->children) {
        if (usable_top_level(find_window(top), window)) {
          next = top;
          break;
        }
      }
    }
  }
  if (next != 0) {
    activate_window(next, false);
    return;
  }
  o.active = 0;
  deactivate(window, 0);
  if (o.focus != 0) set_focus(0);
}

void focus_window_gone(HWND window, bool to_parent_allowed) {
  InputOwners& o = t_owners;
  if (o.focus == 0 || (o.focus != window && !is_descendant(window, o.focus))) return;
  const Window* w = find_window(window);
  const bool to_parent = to_parent_allowed && w != nullptr && w->is_child() && !find_window(w->parent)->destroying &&
                         is_shown(w->parent) && (find_window(w->parent)->style & WS_DISABLED) == 0;
  set_focus(to_parent ? w->parent : 0);
}

void capture_window_gone(HWND window) {
  if (t_owners.capture != 0 && (t_owners.capture == window || is_descendant(window, t_owners.capture)))
    t_owners.capture = 0;
}

void forget_window(HWND window) {
  if (t_owners.active == window) t_owners.active = 0;
  if (t_owners.focus == window) t_owners.focus = 0;
  if (t_owners.capture == window) t_owners.capture = 0;
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

HWND SetFocus(HWND window) noexcept {
  return guarded<HWND>(0, [&] { return set_focus(window); });
}

HWND GetFocus(void) noexcept { return t_owners.focus; }

HWND SetActiveWindow(HWND window) noexcept {
  return guarded<HWND>(0, [&]() -> HWND {
    const Window* w = find_window(window);
    if (w == nullptr || w->is_child()) return 0;
    const HWND old = t_owners.active;
    activate_window(window, false);
    return old;
  });
}

HWND GetActiveWindow(void) noexcept { return t_owners.active; }

HWND SetCapture(HWND window) noexcept {
  return guarded<HWND>(0, [&]() -> HWND {
    if (find_window(window) == nullptr) return 0;
    const HWND old = t_owners.capture;
    t_owners.capture = window;
    if (old != 0 && old != window && find_window(old) != nullptr) send(old, WM_CANCELMODE, 0, 0);
    return old;
  });
}

void ReleaseCapture(void) noexcept { t_owners.capture = 0; }

HWND GetCapture(void) noexcept { return t_owners.capture; }

}  // extern "C"
