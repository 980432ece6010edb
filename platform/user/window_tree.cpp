// The window tree: parents, owners, siblings in z-order, enumeration.
#include <algorithm>

#include "class_registry.h"
#include "guard.h"
#include "kernel.h"
#include "proc_tokens.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

const std::vector<HWND>* siblings_of(const Window& w) {
  const Window* parent = find_window(w.parent);
  return parent != nullptr ? &parent->children : nullptr;
}

bool enum_tree(HWND parent, WNDENUMPROC callback, LPARAM data) {
  const Window* p = find_window(parent);
  if (p == nullptr) return true;
  const std::vector<HWND> children = p->children;
  for (HWND child : children) {
    if (find_window(child) == nullptr) continue;
    if (!callback(child, data)) return false;
    if (!enum_tree(child, callback, data)) return false;
  }
  return true;
}

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

HWND GetParent(HWND window) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr) return 0;
  return w->is_child() ? w->parent : w->owner;
}

HWND SetParent(HWND window, HWND new_parent) noexcept {
  return guarded<HWND>(0, [&]() -> HWND {
    Window* w = find_window(window);
    if (w == nullptr || window == desktop_handle()) return 0;
    const HWND target = new_parent != 0 ? new_parent : desktop_handle();
    if (find_window(target) == nullptr || target == window || is_descendant(window, target)) return 0;
    const HWND old = w->parent;
    const bool shown = w->visible_bit();
    if (shown) ShowWindow(window, SW_HIDE);
    w = find_window(window);
    if (w == nullptr) return 0;
    if (Window* p = find_window(old)) std::erase(p->children, window);
    w->parent = target;
    find_window(target)->children.insert(find_window(target)->children.begin(), window);
    if (shown) ShowWindow(window, SW_SHOWNA);
    return old;
  });
}

HWND GetWindow(HWND window, UINT relation) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr) return 0;
  if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
  if (relation == GW_OWNER) return w->is_child() ? 0 : w->owner;
  const std::vector<HWND>* list = siblings_of(*w);
  if (list == nullptr || list->empty()) return 0;
  const auto it = std::find(list->begin(), list->end(), window);
  switch (relation) {
    case GW_HWNDFIRST:
      return list->front();
    case GW_HWNDLAST:
      return list->back();
    case GW_HWNDNEXT:
      return it == list->end() || it + 1 == list->end() ? 0 : *(it + 1);
    case GW_HWNDPREV:
      return it == list->begin() || it == list->end() ? 0 : *(it - 1);
    default:
      return 0;
  }
}

HWND GetNextWindow(HWND window, UINT relation) noexcept {
  return relation == GW_HWNDNEXT || relation == GW_HWNDPREV ? GetWindow(window, relation) : 0;
}

HWND GetTopWindow(HWND parent) noexcept { return GetWindow(parent != 0 ? parent : desktop_handle(), GW_CHILD); }

HWND GetDesktopWindow(void) noexcept {
  return guarded<HWND>(0, [] { return desktop_handle(); });
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    WNDENUMPROC fn = resolve_as(callback);
    if (fn == nullptr || find_window(parent) == nullptr) return FALSE;
    enum_tree(parent, fn, data);
    return TRUE;
  });
}

BOOL EnumWindows(WNDENUMPROC callback, LPARAM data) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    WNDENUMPROC fn = resolve_as(callback);
    const Window* d = desktop();
    if (fn == nullptr || d == nullptr) return FALSE;
    const std::vector<HWND> tops = d->children;
    for (HWND top : tops) {
      if (find_window(top) != nullptr && !fn(top, data)) break;
    }
    return TRUE;
  });
}

HWND FindWindow(LPCSTR class_name, LPCSTR window_name) noexcept {
  return guarded<HWND>(0, [&]() -> HWND {
    const Window* d = desktop();
    if (d == nullptr) return 0;
    const WindowClass* wanted = class_name != nullptr ? find_class(0, class_name) : nullptr;
    if (class_name != nullptr && wanted == nullptr) return 0;
    for (HWND top : d->children) {
      const Window* w = find_window(top);
      if (w == nullptr) continue;
      if (wanted != nullptr && w->window_class != wanted) continue;
      if (window_name != nullptr && lstrcmpi(w->text.c_str(), window_name) != 0) continue;
      return top;
    }
    return 0;
  });
}

int GetDlgCtrlID(HWND window) noexcept {
  const Window* w = find_window(window);
  return w != nullptr && w->is_child() ? w->id : 0;
}

}  // extern "C"
