// ScrollWindow, ScrollDC and DrawFocusRect.
#include "guard.h"
#include "regions_access.h"
#include "style_painter.h"
#include "visible_region.h"

namespace pnv::user {
namespace {

Rect from(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

// Copies the pixels of area (logical coordinates of dc) by (dx, dy) within
// clip, through a memory copy so that the overlap comes out right; answers
// the part of area (within clip) that the move uncovered.
Region move_pixels(HDC dc, const Rect& area, const Rect& clip, int dx, int dy) {
  const Rect source = pnv::raster::intersect(area, clip);
  const Rect target = pnv::raster::intersect(pnv::raster::offset(source, dx, dy), clip);
  if (!source.empty()) {
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, source.width(), source.height());
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, source.width(), source.height(), dc, source.left, source.top, SRCCOPY);
    if (!target.empty()) {
      BitBlt(dc, target.left, target.top, target.width(), target.height(), memory, target.left - dx - source.left,
             target.top - dy - source.top, SRCCOPY);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
  }
  return Region::combine(Region(source), Region(target), Region::Op::kDiff);
}

}  // namespace
}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

BOOL ScrollDC(HDC dc, int dx, int dy, const RECT FAR* scroll, const RECT FAR* clip, HRGN update,
              RECT FAR* update_rect) noexcept {
  return guarded<BOOL>(FALSE, [&]() -> BOOL {
    RECT box;
    if (GetClipBox(dc, &box) == ERROR) return FALSE;
    const Rect area = scroll != nullptr ? from(*scroll) : from(box);
    const Rect limit = clip != nullptr ? from(*clip) : area;
    const Region uncovered = move_pixels(dc, area, limit, dx, dy);
    if (Region* out = region_of(update)) *out = uncovered;
    if (update_rect != nullptr) {
      const Rect b = uncovered.bounds();
      SetRect(update_rect, b.left, b.top, b.right, b.bottom);
    }
    return TRUE;
  });
}

void ScrollWindow(HWND window, int dx, int dy, const RECT FAR* scroll, const RECT FAR* clip) noexcept {
  guarded_void([&] {
    Window* w = find_window(window);
    if (w == nullptr) return;
    const Rect client{0, 0, w->client.width(), w->client.height()};
    const Rect area = scroll != nullptr ? pnv::raster::intersect(from(*scroll), client) : client;
    const Rect limit = clip != nullptr ? pnv::raster::intersect(from(*clip), client) : client;
    Region uncovered;
    if (is_shown(window)) {
      const HDC dc = GetDC(window);
      uncovered = move_pixels(dc, area, limit, dx, dy);
      ReleaseDC(window, dc);
    } else {
      uncovered = Region(area);
    }
    w = find_window(window);
    if (w == nullptr) return;
    // What was waiting to be painted moves with the pixels.
    Region moved = w->update;
    moved.offset(dx, dy);
    w->update = Region::combine(Region::combine(w->update, Region(area), Region::Op::kDiff), moved, Region::Op::kOr);
    if (scroll == nullptr) {
      for (HWND child : w->children) {
        if (Window* c = find_window(child)) c->rect = pnv::raster::offset(c->rect, dx, dy);
      }
    }
    const Rect origin = client_on_screen(*w);
    for (const Rect& r : uncovered.rects())
      expose(window, pnv::raster::offset(r, origin.left, origin.top), true, false);
  });
}

void DrawFocusRect(HDC dc, const RECT FAR* rect) noexcept {
  guarded_void([&] {
    if (rect != nullptr) style::focus_rect(dc, from(*rect));
  });
}

}  // extern "C"
