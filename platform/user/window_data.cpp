// Window data: Get/SetWindowLong and Get/SetWindowWord, properties, text.
#include <cstring>

#include "dispatch.h"
#include "guard.h"
#include "kernel.h"
#include "proc_tokens.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

bool in_extra(const Window& w, int index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) + size <= w.extra.size();
}

template <typename T>
T read_extra(const Window& w, int index) {
  T value;
  std::memcpy(&value, &w.extra[static_cast<size_t>(index)], sizeof value);
  return value;
}

template <typename T>
void write_extra(Window& w, int index, T value) {
  std::memcpy(&w.extra[static_cast<size_t>(index)], &value, sizeof value);
}

// A property name as the table keeps it: atoms as "#n", names upper-cased
// (names are atoms on the original platform, matched without case).
std::string prop_key(LPCSTR name) {
  if (reinterpret_cast<uintptr_t>(name) <= 0xFFFF) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
  std::string key(name);
  AnsiUpperBuff(key.data(), static_cast<UINT>(key.size()));
  return key;
}

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

LONG GetWindowLong(HWND window, int index) noexcept {
  return guarded<LONG>(0, [&]() -> LONG {
    const Window* w = find_window(window);
    if (w == nullptr) return 0;
    switch (index) {
      case GWL_WNDPROC:
        return procedure_token(w->proc);
      case GWL_STYLE:
        return static_cast<LONG>(w->style);
      case GWL_EXSTYLE:
        return static_cast<LONG>(w->ex_style);
      default:
        break;
    }
    if (in_extra(*w, index, 4)) return read_extra<LONG>(*w, index);
    return 0;
  });
}

LONG SetWindowLong(HWND window, int index, LONG value) noexcept {
  return guarded<LONG>(0, [&]() -> LONG {
    Window* w = find_window(window);
    if (w == nullptr) return 0;
    switch (index) {
      case GWL_WNDPROC: {
        // A LONG holds a procedure token only; a truncated pointer would
        // crash the next message, so it is refused.
        if (!is_token_value(value)) return 0;
        const WNDPROC next =
            resolve_procedure(reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(static_cast<DWORD>(value))));
        if (next == nullptr) return 0;
        const LONG old = procedure_token(w->proc);
        w->proc = next;
        return old;
      }
      case GWL_STYLE: {
        const LONG old = static_cast<LONG>(w->style);
        w->style = static_cast<DWORD>(value);
        return old;
      }
      case GWL_EXSTYLE: {
        const LONG old = static_cast<LONG>(w->ex_style);
        w->ex_style = static_cast<DWORD>(value);
        return old;
      }
      default:
        break;
    }
    if (!in_extra(*w, index, 4)) return 0;
    // A dialog's procedure slot takes tokens only, like GWL_WNDPROC.
    if (index == DWL_DLGPROC && w->is_dialog && value != 0 && PnvProcFromToken(value) == nullptr) return 0;
    const LONG old = read_extra<LONG>(*w, index);
    write_extra(*w, index, value);
    return old;
  });
}

WORD GetWindowWord(HWND window, int index) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr) return 0;
  switch (index) {
    case GWW_ID:
      return w->is_child() ? w->id : static_cast<WORD>(w->menu);
    case GWW_HINSTANCE:
      return w->instance;
    case GWW_HWNDPARENT:
      return w->is_child() ? w->parent : w->owner;
    default:
      break;
  }
  return in_extra(*w, index, 2) ? read_extra<WORD>(*w, index) : 0;
}

WORD SetWindowWord(HWND window, int index, WORD value) noexcept {
  Window* w = find_window(window);
  if (w == nullptr) return 0;
  WORD old = 0;
  switch (index) {
    case GWW_ID:
      old = w->id;
      w->id = value;
      return old;
    case GWW_HINSTANCE:
      old = w->instance;
      w->instance = value;
      return old;
    case GWW_HWNDPARENT:
      if (w->is_child()) return 0;
      old = w->owner;
      w->owner = value;
      return old;
    default:
      break;
  }
  if (!in_extra(*w, index, 2)) return 0;
  old = read_extra<WORD>(*w, index);
  write_extra(*w, index, value);
  return old;
}

BOOL SetProp(HWND window, LPCSTR name, HANDLE data) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    Window* w = find_window(window);
    if (w == nullptr || name == nullptr) return FALSE;
    const std::string key = prop_key(name);
    for (auto& [k, v] : w->props) {
      if (k == key) {
        v = data;
        return TRUE;
      }
    }
    w->props.emplace_back(key, data);
    return TRUE;
  });
}

HANDLE GetProp(HWND window, LPCSTR name) noexcept {
  return guarded<HANDLE>(0, [&]() -> HANDLE {
    const Window* w = find_window(window);
    if (w == nullptr || name == nullptr) return 0;
    const std::string key = prop_key(name);
    for (const auto& [k, v] : w->props)
      if (k == key) return v;
    return 0;
  });
}

HANDLE RemoveProp(HWND window, LPCSTR name) noexcept {
  return guarded<HANDLE>(0, [&]() -> HANDLE {
    Window* w = find_window(window);
    if (w == nullptr || name == nullptr) return 0;
    const std::string key = prop_key(name);
    for (auto it = w->props.begin(); it != w->props.end(); ++it) {
      if (it->first == key) {
        const HANDLE v = it->second;
        w->props.erase(it);
        return v;
      }
    }
    return 0;
  });
}

int GetWindowText(HWND window, LPSTR buffer, int size) noexcept {
  return guarded<int>(0, [&]() -> int {
    if (buffer == nullptr || size <= 0 || find_window(window) == nullptr) return 0;
    buffer[0] = '\0';
    return static_cast<int>(send(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
  });
}

void SetWindowText(HWND window, LPCSTR text) noexcept {
  guarded_void([&] { send(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : "")); });
}

int GetWindowTextLength(HWND window) noexcept {
  return guarded<int>(0, [&] { return static_cast<int>(send(window, WM_GETTEXTLENGTH, 0, 0)); });
}

}  // extern "C"
