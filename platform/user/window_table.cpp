// The table of windows behind the 16-bit handles. Handles are odd values
// from 0x1001 up, where drawing objects (even values from 0x4000) never
// are, so a drawing object's handle passed as a window is recognised as none.
#include <map>
#include <memory>

#include "class_registry.h"
#include "display.h"
#include "window.h"

namespace pnv::user {
namespace {

constexpr HWND kFirstHandle = 0x1001;
constexpr HWND kLastHandle = 0x3FFF;
constexpr HWND kDesktopHandle = 0x0FFF;

struct Table {
  std::map<HWND, std::unique_ptr<Window>> windows;
  HWND next = kFirstHandle;
  HWND desktop = 0;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

HWND add_window(std::unique_ptr<Window> window) {
  Table& t = table();
  for (int tries = 0; tries <= (kLastHandle - kFirstHandle) / 2; ++tries) {
    const HWND candidate = t.next;
    t.next = candidate >= kLastHandle ? kFirstHandle : static_cast<HWND>(candidate + 2);
    if (t.windows.count(candidate) != 0) continue;
    window->handle = candidate;
    t.windows.emplace(candidate, std::move(window));
    return candidate;
  }
  return 0;
}

Window* find_window(HWND handle) {
  if (handle == 0) return nullptr;
  Table& t = table();
  auto it = t.windows.find(handle);
  return it == t.windows.end() ? nullptr : it->second.get();
}

void remove_window(HWND handle) { table().windows.erase(handle); }

DWORD window_count() {
  // The desktop is the screen's, not a program's.
  const size_t n = table().windows.size();
  return static_cast<DWORD>(table().desktop != 0 && n > 0 ? n - 1 : n);
}

HWND desktop_handle() {
  Table& t = table();
  if (t.desktop != 0) return t.desktop;
  auto w = std::make_unique<Window>();
  w->window_class = find_class(0, desktop_class_name());
  w->proc = w->window_class != nullptr ? w->window_class->proc : nullptr;
  w->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
  w->rect = Rect{0, 0, PnvDisplayWidth(), PnvDisplayHeight()};
  w->client = Rect{0, 0, w->rect.width(), w->rect.height()};
  w->thread = std::this_thread::get_id();
  w->handle = kDesktopHandle;
  t.desktop = w->handle;
  t.windows.emplace(w->handle, std::move(w));
  return t.desktop;
}

Window* desktop() { return find_window(desktop_handle()); }

POINT window_origin(const Window& w) {
  if (w.parent == 0) return POINT{static_cast<INT16>(w.rect.left), static_cast<INT16>(w.rect.top)};
  const Window* parent = find_window(w.parent);
  const POINT base = parent != nullptr ? client_origin(*parent) : POINT{0, 0};
  return POINT{static_cast<INT16>(base.x + w.rect.left), static_cast<INT16>(base.y + w.rect.top)};
}

POINT client_origin(const Window& w) {
  const POINT o = window_origin(w);
  return POINT{static_cast<INT16>(o.x + w.client.left), static_cast<INT16>(o.y + w.client.top)};
}

Rect window_on_screen(const Window& w) {
  const POINT o = window_origin(w);
  return Rect{o.x, o.y, o.x + w.rect.width(), o.y + w.rect.height()};
}

Rect client_on_screen(const Window& w) {
  const POINT o = client_origin(w);
  return Rect{o.x, o.y, o.x + w.client.width(), o.y + w.client.height()};
}

bool is_shown(HWND handle) {
  for (const Window* w = find_window(handle); w != nullptr; w = find_window(w->parent)) {
    if (!w->visible_bit()) return false;
    if (w->parent == 0) return true;
  }
  return false;
}

HWND top_level_of(HWND handle) {
  const Window* w = find_window(handle);
  while (w != nullptr && w->is_child()) {
    const Window* parent = find_window(w->parent);
    if (parent == nullptr || parent->handle == desktop_handle()) break;
    w = parent;
  }
  return w != nullptr ? w->handle : 0;
}

bool is_descendant(HWND ancestor, HWND window) {
  const Window* w = find_window(window);
  while (w != nullptr && w->parent != 0) {
    if (w->parent == ancestor) return true;
    w = find_window(w->parent);
  }
  return false;
}

}  // namespace pnv::user
