// CreateWindow and DestroyWindow.
#include <memory>

#include "caret.h"
#include "class_registry.h"
#include "dispatch.h"
#include "display.h"
#include "guard.h"
#include "testsupport_user.h"
#include "timers.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

bool is_overlapped(DWORD style) { return (style & (WS_POPUP | WS_CHILD)) == 0; }

// Where an overlapped window with CW_USEDEFAULT goes: cascaded from the
// top-left, two thirds of the screen in size.
int g_cascade = 0;

void default_place(int& x, int& y, int& cx, int& cy) {
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  if (x == CW_USEDEFAULT) {
    x = y = (g_cascade++ % 8) * step;
  }
  if (cx == CW_USEDEFAULT) {
    cx = PnvDisplayWidth() * 2 / 3;
    cy = PnvDisplayHeight() * 2 / 3;
  }
}

void destroy_tree_messages_first(HWND handle) {
  Window* w = find_window(handle);
  if (w == nullptr) return;
  w->destroying = true;
  send(handle, WM_DESTROY, 0, 0);
  w = find_window(handle);
  if (w == nullptr) return;
  // By index over the live list: destroying must not allocate, or running
  // out of memory would leave a window half destroyed for good.
  for (size_t i = 0;; ++i) {
    w = find_window(handle);
    if (w == nullptr || i >= w->children.size()) break;
    destroy_tree_messages_first(w->children[i]);
  }
}

void release_tree(HWND handle) {
  Window* w = find_window(handle);
  if (w == nullptr) return;
  // Each child released leaves the list; one that cannot be found is
  // dropped from it all the same.
  // First child first, as the list runs.
  while ((w = find_window(handle)) != nullptr && !w->children.empty()) {
    const HWND child = w->children.front();
    release_tree(child);
    w = find_window(handle);
    if (w != nullptr && !w->children.empty() && w->children.front() == child) w->children.erase(w->children.begin());
  }
  if (w == nullptr) return;
  send(handle, WM_NCDESTROY, 0, 0);
  w = find_window(handle);
  if (w == nullptr) return;
  kill_window_timers(handle);
  caret_window_gone(handle);
  forget_window(handle);
  if (w->window_class != nullptr) --w->window_class->windows;
  if (Window* parent = find_window(w->parent)) std::erase(parent->children, handle);
  remove_window(handle);
}

// A window whose creation failed half-way (an allocation that could not be
// made) goes without messages, with whatever it had already.
void discard(HWND handle) {
  Window* w = find_window(handle);
  if (w == nullptr) return;
  const std::vector<HWND> children = w->children;
  for (HWND child : children) discard(child);
  w = find_window(handle);
  kill_window_timers(handle);
  caret_window_gone(handle);
  forget_window(handle);
  if (w->window_class != nullptr) --w->window_class->windows;
  if (Window* parent = find_window(w->parent)) std::erase(parent->children, handle);
  remove_window(handle);
}

}  // namespace

HWND create_steps(HWND handle, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int cx, int cy,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param, bool show);

bool destroy_window(HWND handle) {
  Window* w = find_window(handle);
  if (w == nullptr || handle == desktop_handle()) return false;
  if (w->destroying) return true;
  if (w->is_child() && (w->ex_style & WS_EX_NOPARENTNOTIFY) == 0)
    send(w->parent, WM_PARENTNOTIFY, WM_DESTROY, MAKELPARAM(handle, w->id));
  // Owned windows go first, found one at a time so that nothing is
  // allocated on the way.
  for (;;) {
    HWND owned = 0;
    if (const Window* d = desktop()) {
      for (HWND top : d->children) {
        const Window* t = find_window(top);
        if (t != nullptr && t->owner == handle && !t->destroying) {
          owned = top;
          break;
        }
      }
    }
    if (owned == 0 || !destroy_window(owned)) break;
  }
  w = find_window(handle);
  if (w == nullptr) return true;
  if (w->visible_bit()) {
    set_window_pos(handle, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  capture_window_gone(handle);
  focus_window_gone(handle, true);
  if (!find_window(handle)) return true;
  destroy_tree_messages_first(handle);
  release_tree(handle);
  return true;
}

HWND create_window(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int cx, int cy,
                   HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  WindowClass* wc = find_class(instance, class_name);
  if (wc == nullptr) return 0;
  if ((style & WS_CHILD) != 0 && find_window(parent) == nullptr) return 0;
  if (parent != 0 && find_window(parent) == nullptr) return 0;

  auto w = std::make_unique<Window>();
  w->window_class = wc;
  w->proc = wc->proc;
  w->style = style;
  w->ex_style = ex_style;
  if ((style & WS_CHILD) == 0) {
    // Top-level windows always clip each other; overlapped ones always
    // have a caption.
    w->style |= WS_CLIPSIBLINGS;
    if (is_overlapped(style)) w->style |= WS_CAPTION;
    w->owner = parent != 0 ? top_level_of(parent) : 0;
    w->parent = desktop_handle();
    w->menu = menu;
  } else {
    w->parent = parent;
    w->id = static_cast<WORD>(menu);
  }
  if (is_overlapped(style)) {
    default_place(x, y, cx, cy);
  } else {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (cx == CW_USEDEFAULT) cx = cy = 0;
  }
  w->instance = instance;
  w->extra.assign(static_cast<size_t>(wc->wnd_extra), 0);
  w->thread = std::this_thread::get_id();
  w->rect = Rect{x, y, x + cx, y + cy};
  w->client = Rect{0, 0, cx, cy};
  const bool show = (w->style & WS_VISIBLE) != 0;
  w->style &= ~static_cast<DWORD>(WS_VISIBLE);
  // Room in the parent's list first: once the window is in the table,
  // nothing may fail before it is in that list too.
  if (Window* room = find_window(w->parent)) room->children.reserve(room->children.size() + 1);
  const HWND handle = add_window(std::move(w));
  if (handle == 0) return 0;
  ++wc->windows;
  try {
    return create_steps(handle, class_name, window_name, style, x, y, cx, cy, parent, menu, instance, param, show);
  } catch (...) {
    discard(handle);
    throw;
  }
}

HWND create_steps(HWND handle, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int cx, int cy,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param, bool show) {
  Window* self = find_window(handle);
  Window* p = find_window(self->parent);
  // A new top-level window goes on top; a new child goes below its
  // siblings, so that children made one after the other (a dialog's
  // controls) lie in the order they were made, first on top.
  if (self->is_child()) {
    p->children.push_back(handle);
  } else {
    p->children.insert(p->children.begin(), handle);
  }

  CREATESTRUCT cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.cx = static_cast<INT16>(cx);
  cs.cy = static_cast<INT16>(cy);
  cs.x = static_cast<INT16>(x);
  cs.y = static_cast<INT16>(y);
  cs.style = static_cast<LONG>(style);
  cs.lpszName = window_name;
  cs.lpszClass = class_name;
  cs.dwExStyle = find_window(handle)->ex_style;
  const LPARAM cs_param = reinterpret_cast<LPARAM>(&cs);

  if ((style & WS_CHILD) == 0) {
    MINMAXINFO info{};
    send(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  }
  if (send(handle, WM_NCCREATE, 0, cs_param) == 0) {
    release_tree(handle);
    return 0;
  }
  recalc_client(handle);
  if (send(handle, WM_CREATE, 0, cs_param) == -1) {
    destroy_window(handle);
    return 0;
  }
  self = find_window(handle);
  if (self == nullptr) return 0;
  send(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(self->client.width(), self->client.height()));
  self = find_window(handle);
  if (self == nullptr) return 0;
  send(handle, WM_MOVE, 0, MAKELPARAM(self->rect.left + self->client.left, self->rect.top + self->client.top));
  self = find_window(handle);
  if (self == nullptr) return 0;
  if (self->is_child() && (self->ex_style & WS_EX_NOPARENTNOTIFY) == 0)
    send(self->parent, WM_PARENTNOTIFY, WM_CREATE, MAKELPARAM(handle, self->id));
  if (show && find_window(handle) != nullptr) {
    const DWORD s = find_window(handle)->style;
    ShowWindow(handle, (s & WS_MINIMIZE) != 0 ? SW_SHOWMINIMIZED : (s & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED : SW_SHOW);
  }
  return find_window(handle) != nullptr ? handle : 0;
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void FAR* param) noexcept {
  return guarded<HWND>(0, [&] {
    return create_window(ex_style, class_name, window_name, style, x, y, width, height, parent, menu, instance, param);
  });
}

HWND CreateWindow(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menu, HINSTANCE instance, void FAR* param) noexcept {
  return CreateWindowEx(0, class_name, window_name, style, x, y, width, height, parent, menu, instance, param);
}

BOOL DestroyWindow(HWND window) noexcept {
  return guarded<BOOL>(FALSE, [&] { return destroy_window(window) ? TRUE : FALSE; });
}

DWORD PnvWindowCount(void) noexcept { return window_count(); }

}  // extern "C"
