// Update regions: InvalidateRect and friends, UpdateWindow, and which window
// the queue asks to paint next.
#include "dispatch.h"
#include "guard.h"
#include "message_pump.h"
#include "regions_access.h"
#include "visible_region.h"

namespace pnv::user {
namespace {

// The client area itself, or rect clipped to it; screen coordinates.
Rect screen_area(const Window& w, const RECT* rect) {
  const Rect client = client_on_screen(w);
  if (rect == nullptr) return client;
  return raster::intersect(client, Rect{client.left + rect->left, client.top + rect->top, client.left + rect->right,
                                        client.top + rect->bottom});
}

void invalidate_region(HWND handle, const Region& client_region, bool erase) {
  Window* w = find_window(handle);
  if (w == nullptr) return;
  const Rect origin = client_on_screen(*w);
  for (const Rect& r : client_region.rects()) expose(handle, raster::offset(r, origin.left, origin.top), erase, false);
}

void validate_region(HWND handle, const Region* client_region) {
  Window* w = find_window(handle);
  if (w == nullptr) return;
  if (client_region == nullptr) {
    w->update = Region();
    w->erase_pending = false;
    w->frame_pending = false;
    return;
  }
  w->update = Region::combine(w->update, *client_region, Region::Op::kDiff);
  if (w->update.empty()) w->erase_pending = false;
}

bool needs_paint(const Window& w) {
  return w.visible_bit() && !w.redraw_off && (!w.update.empty() || w.frame_pending) &&
         w.thread == std::this_thread::get_id();
}

HWND find_to_paint(HWND handle, const MessageFilter& filter) {
  const Window* w = find_window(handle);
  if (w == nullptr || !w->visible_bit()) return 0;
  if (needs_paint(*w) && filter.wants(handle, WM_PAINT)) return handle;
  for (HWND child : w->children) {
    if (const HWND found = find_to_paint(child, filter)) return found;
  }
  return 0;
}

}  // namespace

HWND window_to_paint(const MessageFilter& filter) { return find_to_paint(desktop_handle(), filter); }

void update_now(HWND handle) {
  Window* w = find_window(handle);
  if (w == nullptr || !is_shown(handle)) return;
  if (needs_paint(*w)) send(handle, WM_PAINT, 0, 0);
  w = find_window(handle);
  if (w == nullptr) return;
  const std::vector<HWND> children = w->children;
  for (HWND child : children) update_now(child);
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

void InvalidateRect(HWND window, const RECT FAR* rect, BOOL erase) noexcept {
  guarded_void([&] {
    if (window == 0) window = desktop_handle();
    const Window* w = find_window(window);
    if (w == nullptr) return;
    const Rect area = screen_area(*w, rect);
    if (!area.empty()) expose(window, area, erase != FALSE, false);
  });
}

void InvalidateRgn(HWND window, HRGN region, BOOL erase) noexcept {
  guarded_void([&] {
    const Window* w = find_window(window);
    if (w == nullptr) return;
    if (region == 0) {
      expose(window, screen_area(*w, nullptr), erase != FALSE, false);
      return;
    }
    if (const Region* r = region_of(region)) invalidate_region(window, *r, erase != FALSE);
  });
}

void ValidateRect(HWND window, const RECT FAR* rect) noexcept {
  guarded_void([&] {
    if (rect == nullptr) {
      validate_region(window, nullptr);
      return;
    }
    const Region r(Rect{rect->left, rect->top, rect->right, rect->bottom});
    validate_region(window, &r);
  });
}

void ValidateRgn(HWND window, HRGN region) noexcept {
  guarded_void([&] { validate_region(window, region != 0 ? region_of(region) : nullptr); });
}

void UpdateWindow(HWND window) noexcept {
  guarded_void([&] { update_now(window); });
}

BOOL GetUpdateRect(HWND window, RECT FAR* rect, BOOL erase) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    Window* w = find_window(window);
    if (w == nullptr) return FALSE;
    const Rect box = w->update.bounds();
    if (rect != nullptr) SetRect(rect, box.left, box.top, box.right, box.bottom);
    if (w->update.empty()) return FALSE;
    if (erase && w->erase_pending) sync_paint();
    return TRUE;
  });
}

int GetUpdateRgn(HWND window, HRGN region, BOOL erase) noexcept {
  return guarded<int>(ERROR, [&]() -> int {
    Window* w = find_window(window);
    Region* out = region_of(region);
    if (w == nullptr || out == nullptr) return ERROR;
    *out = w->update;
    const int kind = out->kind();
    if (erase && w->erase_pending) sync_paint();
    return kind;
  });
}

}  // extern "C"
