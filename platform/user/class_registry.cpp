// RegisterClass, GetClassInfo and the class data functions.
#include "class_registry.h"

#include <cstring>
#include <list>
#include <memory>

#include "guard.h"
#include "kernel.h"
#include "proc_tokens.h"
#include "window.h"

namespace pnv::user {
namespace {

constexpr ATOM kFirstAtom = 0xC000;

std::vector<WNDCLASS>& pending_system_classes() {
  static std::vector<WNDCLASS> classes;
  return classes;
}

struct Registry {
  std::list<WindowClass> classes;  // a list: entries never move
  ATOM next_atom = kFirstAtom;
  size_t system_taken = 0;
};

Registry& registry() {
  static Registry r;
  return r;
}

bool is_atom_name(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) <= 0xFFFF; }

bool same_name(const std::string& a, LPCSTR b) { return lstrcmpi(a.c_str(), b) == 0; }

bool matches(const WindowClass& c, LPCSTR name) {
  if (is_atom_name(name)) return c.atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
  return same_name(c.name, name);
}

WindowClass* add_class(const WNDCLASS& wc, bool system, ATOM atom) {
  Registry& r = registry();
  WindowClass c;
  c.name = is_atom_name(wc.lpszClassName) ? std::string() : std::string(wc.lpszClassName);
  c.atom = atom != 0 ? atom : r.next_atom++;
  c.style = wc.style;
  c.proc = resolve_procedure(wc.lpfnWndProc);
  c.cls_extra = wc.cbClsExtra;
  c.wnd_extra = wc.cbWndExtra;
  c.instance = system ? 0 : wc.hInstance;
  c.icon = wc.hIcon;
  c.cursor = wc.hCursor;
  c.background = wc.hbrBackground;
  if (wc.lpszMenuName != nullptr) {
    c.menu_name = is_atom_name(wc.lpszMenuName) ? "#" + std::to_string(reinterpret_cast<uintptr_t>(wc.lpszMenuName))
                                                : std::string(wc.lpszMenuName);
  }
  c.extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
  c.system = system;
  r.classes.push_back(std::move(c));
  return &r.classes.back();
}

void take_system_classes() {
  Registry& r = registry();
  auto& pending = pending_system_classes();
  while (r.system_taken < pending.size()) {
    const WNDCLASS& wc = pending[r.system_taken++];
    // The dialog class keeps its documented atom.
    const ATOM atom = same_name("#32770", wc.lpszClassName) ? static_cast<ATOM>(0x8002) : 0;
    add_class(wc, true, atom);
  }
}

}  // namespace

SystemClass::SystemClass(const WNDCLASS& window_class) { pending_system_classes().push_back(window_class); }

LPCSTR desktop_class_name() { return "#32769"; }

WindowClass* find_class(HINSTANCE instance, LPCSTR name) {
  if (name == nullptr) return nullptr;
  take_system_classes();
  WindowClass* shared = nullptr;
  for (WindowClass& c : registry().classes) {
    if (!matches(c, name)) continue;
    if (!c.system && c.instance == instance && (c.style & CS_GLOBALCLASS) == 0) return &c;
    if (shared == nullptr && (c.system || (c.style & CS_GLOBALCLASS) != 0)) shared = &c;
  }
  if (shared != nullptr) return shared;
  // A class of another module that is not global is still found when the
  // caller named no instance of its own.
  if (instance == 0) {
    for (WindowClass& c : registry().classes)
      if (matches(c, name)) return &c;
  }
  return nullptr;
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

ATOM RegisterClass(const WNDCLASS FAR* wc) noexcept {
  return guarded<ATOM>(0, [&]() -> ATOM {
    if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpfnWndProc == nullptr) return 0;
    if (wc->cbClsExtra < 0 || wc->cbWndExtra < 0 || wc->cbClsExtra > 0x7FFF || wc->cbWndExtra > 0x7FFF) return 0;
    if (resolve_procedure(wc->lpfnWndProc) == nullptr) return 0;
    // A name the instance (or, for a global class, anyone) already uses.
    WindowClass* existing = find_class(wc->hInstance, wc->lpszClassName);
    if (existing != nullptr && !existing->system &&
        (existing->instance == wc->hInstance || (existing->style & CS_GLOBALCLASS) != 0))
      return 0;
    return add_class(*wc, false, 0)->atom;
  });
}

BOOL UnregisterClass(LPCSTR name, HINSTANCE instance) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    auto& classes = registry().classes;
    for (auto it = classes.begin(); it != classes.end(); ++it) {
      if (it->system || it->instance != instance || !matches(*it, name)) continue;
      if (it->windows > 0) return FALSE;
      classes.erase(it);
      return TRUE;
    }
    return FALSE;
  });
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR name, WNDCLASS FAR* out) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    if (out == nullptr) return FALSE;
    const WindowClass* c = find_class(instance, name);
    if (c == nullptr) return FALSE;
    out->style = c->style;
    out->lpfnWndProc = reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(procedure_token(c->proc)));
    out->cbClsExtra = c->cls_extra;
    out->cbWndExtra = c->wnd_extra;
    out->hInstance = c->instance;
    out->hIcon = c->icon;
    out->hCursor = c->cursor;
    out->hbrBackground = c->background;
    out->lpszMenuName = c->menu_name.empty() ? nullptr : c->menu_name.c_str();
    out->lpszClassName = c->name.empty() ? name : c->name.c_str();
    return TRUE;
  });
}

int GetClassName(HWND window, LPSTR buffer, int size) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr || w->window_class == nullptr || buffer == nullptr || size <= 0) return 0;
  const std::string& name = w->window_class->name;
  const size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

LONG GetClassLong(HWND window, int index) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr || w->window_class == nullptr) return 0;
  const WindowClass& c = *w->window_class;
  if (index == GCL_WNDPROC) return procedure_token(c.proc);
  if (index == GCL_MENUNAME) return 0;
  if (index >= 0 && static_cast<size_t>(index) + 4 <= c.extra.size()) {
    LONG value;
    std::memcpy(&value, &c.extra[static_cast<size_t>(index)], 4);
    return value;
  }
  return 0;
}

LONG SetClassLong(HWND window, int index, LONG value) noexcept {
  Window* w = find_window(window);
  if (w == nullptr || w->window_class == nullptr) return 0;
  WindowClass& c = *w->window_class;
  if (index == GCL_WNDPROC) {
    if (!is_token_value(value)) return 0;
    WNDPROC next = resolve_procedure(reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(static_cast<DWORD>(value))));
    if (next == nullptr) return 0;
    const LONG old = procedure_token(c.proc);
    c.proc = next;
    return old;
  }
  if (index >= 0 && static_cast<size_t>(index) + 4 <= c.extra.size()) {
    LONG old;
    std::memcpy(&old, &c.extra[static_cast<size_t>(index)], 4);
    std::memcpy(&c.extra[static_cast<size_t>(index)], &value, 4);
    return old;
  }
  return 0;
}

WORD GetClassWord(HWND window, int index) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr || w->window_class == nullptr) return 0;
  const WindowClass& c = *w->window_class;
  switch (index) {
    case GCW_HBRBACKGROUND:
      return c.background;
    case GCW_HCURSOR:
      return c.cursor;
    case GCW_HICON:
      return c.icon;
    case GCW_HMODULE:
      return c.instance;
    case GCW_CBWNDEXTRA:
      return static_cast<WORD>(c.wnd_extra);
    case GCW_CBCLSEXTRA:
      return static_cast<WORD>(c.cls_extra);
    case GCW_STYLE:
      return static_cast<WORD>(c.style);
    case GCW_ATOM:
      return c.atom;
    default:
      break;
  }
  if (index >= 0 && static_cast<size_t>(index) + 2 <= c.extra.size()) {
    WORD value;
    std::memcpy(&value, &c.extra[static_cast<size_t>(index)], 2);
    return value;
  }
  return 0;
}

WORD SetClassWord(HWND window, int index, WORD value) noexcept {
  Window* w = find_window(window);
  if (w == nullptr || w->window_class == nullptr) return 0;
  WindowClass& c = *w->window_class;
  auto swap = [&](auto& field) {
    const WORD old = static_cast<WORD>(field);
    field = static_cast<std::remove_reference_t<decltype(field)>>(value);
    return old;
  };
  switch (index) {
    case GCW_HBRBACKGROUND:
      return swap(c.background);
    case GCW_HCURSOR:
      return swap(c.cursor);
    case GCW_HICON:
      return swap(c.icon);
    case GCW_STYLE:
      return swap(c.style);
    default:
      break;
  }
  if (index >= 0 && static_cast<size_t>(index) + 2 <= c.extra.size()) {
    WORD old;
    std::memcpy(&old, &c.extra[static_cast<size_t>(index)], 2);
    std::memcpy(&c.extra[static_cast<size_t>(index)], &value, 2);
    return old;
  }
  return 0;
}

}  // extern "C"
