#include "visible_region.h"

#include "device_context.h"
#include "dispatch.h"

namespace pnv::user {
namespace {

Region minus(const Region& region, const Rect& rect) {
  return Region::combine(region, Region(rect), Region::Op::kDiff);
}

bool clips_siblings(const Window& w) { return !w.is_child() || (w.style & WS_CLIPSIBLINGS) != 0; }

}  // namespace

Region visible_region(HWND handle, bool whole) {
  const Window* w = find_window(handle);
  if (w == nullptr || !is_shown(handle)) return Region();
  Region region(whole ? window_on_screen(*w) : client_on_screen(*w));
  // Ancestors' client areas, and siblings above each level that clips them.
  for (const Window* cur = w; cur->parent != 0;) {
    const Window* parent = find_window(cur->parent);
    if (parent == nullptr) break;
    region.intersect(client_on_screen(*parent));
    if (clips_siblings(*cur)) {
      for (HWND sibling : parent->children) {
        if (sibling == cur->handle) break;
        const Window* s = find_window(sibling);
        if (s != nullptr && s->visible_bit()) region = minus(region, window_on_screen(*s));
      }
    }
    cur = parent;
  }
  if ((w->style & WS_CLIPCHILDREN) != 0) {
    for (HWND child : w->children) {
      const Window* c = find_window(child);
      if (c != nullptr && c->visible_bit()) region = minus(region, window_on_screen(*c));
    }
  }
  return region;
}

void expose(HWND handle, const Rect& area, bool erase, bool into_children) {
  Window* w = find_window(handle);
  if (w == nullptr || !w->visible_bit() || w->redraw_off) return;
  const Rect outer = raster::intersect(area, window_on_screen(*w));
  if (outer.empty()) return;
  const Rect client = client_on_screen(*w);
  const Rect inner = raster::intersect(outer, client);
  if (!(inner == outer)) w->frame_pending = true;
  if (!inner.empty()) {
    w->update = Region::combine(w->update, Region(raster::offset(inner, -client.left, -client.top)), Region::Op::kOr);
    if (erase) w->erase_pending = true;
  }
  if ((w->style & WS_CLIPCHILDREN) != 0 && !into_children) return;
  const std::vector<HWND> children = w->children;
  for (HWND child : children) expose(child, inner, erase, into_children);
}

void expose_below(HWND parent, const Rect& area) { expose(parent, area, true, true); }

namespace {

void sync_one(HWND handle) {
  Window* w = find_window(handle);
  if (w == nullptr || !w->visible_bit() || w->redraw_off) return;
  if (w->frame_pending) {
    w->frame_pending = false;
    send(handle, WM_NCPAINT, 1, 0);
  }
  w = find_window(handle);
  if (w != nullptr && w->erase_pending && !w->update.empty()) {
    Region clip = visible_region(handle, false);
    const Rect client = client_on_screen(*w);
    Region update = w->update;
    update.offset(client.left, client.top);
    clip = Region::combine(clip, update, Region::Op::kAnd);
    const HDC dc = gdi::create_window_dc(client, clip);
    if (dc != 0) {
      if (send(handle, WM_ERASEBKGND, dc, 0) != 0) {
        if (Window* again = find_window(handle)) again->erase_pending = false;
      }
      gdi::release_window_dc(dc);
    }
  }
  w = find_window(handle);
  if (w == nullptr) return;
  const std::vector<HWND> children = w->children;
  // Bottom first, so that what lies above is drawn last.
  for (auto it = children.rbegin(); it != children.rend(); ++it) sync_one(*it);
}

}  // namespace

void sync_paint() { sync_one(desktop_handle()); }

}  // namespace pnv::user
