// Rectangle, Ellipse, RoundRect and Polygon.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gdi_guard.h"
#include "pen_stroke.h"
#include "shape_fill.h"

namespace pnv::gdi {

namespace {

// Inside the ellipse inscribed in [left, right) x [top, bottom), tested at
// the pixel centre in integers: X²B² + Y²A² <= A²B² with everything doubled.
bool inside_ellipse(int left, int top, int right, int bottom, int x, int y) {
  const int64_t a = right - left;
  const int64_t b = bottom - top;
  if (a <= 0 || b <= 0) return false;
  const int64_t px = 2 * static_cast<int64_t>(x) + 1 - (left + right);
  const int64_t py = 2 * static_cast<int64_t>(y) + 1 - (top + bottom);
  return px * px * b * b + py * py * a * a <= a * a * b * b;
}

}  // namespace

bool inside_rounded(const Rect& box, int corner_width, int corner_height, int x, int y) {
  if (!box.contains(x, y)) return false;
  const int cw = std::min(corner_width, box.width());
  const int ch = std::min(corner_height, box.height());
  if (cw <= 1 || ch <= 1) return true;
  const int left_end = box.left + cw / 2;
  const int right_start = box.right - (cw - cw / 2);
  const int top_end = box.top + ch / 2;
  const int bottom_start = box.bottom - (ch - ch / 2);
  const bool in_left = x < left_end;
  const bool in_right = x >= right_start;
  const bool in_top = y < top_end;
  const bool in_bottom = y >= bottom_start;
  if (!(in_left || in_right) || !(in_top || in_bottom)) return true;
  const int ex = in_left ? box.left : box.right - cw;
  const int ey = in_top ? box.top : box.bottom - ch;
  return inside_ellipse(ex, ey, ex + cw, ey + ch, x, y);
}

}  // namespace pnv::gdi

using namespace pnv::gdi;

namespace {

// Corner sizes are clamped to the figure, so this makes the whole figure one
// ellipse.
constexpr int kWholeBox = 0x7FFF;

Rect normalised(const IntPoint& a, const IntPoint& b) {
  return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Rect deflated(const Rect& r, int by) { return Rect{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// Rounded figures: the outline is the band between the figure and the same
// figure shrunk by the pen's width (a thin pen: the pixels with a neighbour
// outside), the interior what lies within.
void draw_rounded(DeviceContext& dc, int left, int top, int right, int bottom, int cw, int ch) {
  Painter painter(dc);
  if (!painter.valid()) return;
  const Rect box = normalised(painter.to_surface(left, top), painter.to_surface(right, bottom));
  const auto* pen = find_as<PenObject>(dc.state().pen);
  const auto* brush = find_as<BrushObject>(dc.state().brush);
  PenStroke stroke(painter, pen);
  if (!stroke.draws()) {
    // Without a pen the figure loses its right and bottom pixel rows too.
    const Rect inner{box.left, box.top, box.right - 1, box.bottom - 1};
    if (brush == nullptr) return;
    for (int y = inner.top; y < inner.bottom; ++y) {
      for (int x = inner.left; x < inner.right; ++x) {
        if (inside_rounded(inner, cw, ch, x, y)) painter.span_brush(y, x, x + 1, *brush, true);
      }
    }
    return;
  }
  const int w = stroke.width();
  const bool inside_frame = pen != nullptr && pen->pen().lopnStyle == PS_INSIDEFRAME;
  const int grow = inside_frame ? 0 : (w - 1) / 2;
  const Rect outer{box.left - grow, box.top - grow, box.right + (inside_frame ? 0 : w / 2),
                   box.bottom + (inside_frame ? 0 : w / 2)};
  const Rect shrunk = deflated(outer, w);
  auto in_outer = [&](int x, int y) { return inside_rounded(outer, cw, ch, x, y); };
  for (int y = outer.top; y < outer.bottom; ++y) {
    for (int x = outer.left; x < outer.right; ++x) {
      if (!in_outer(x, y)) continue;
      bool edge;
      if (w == 1) {
        edge = !in_outer(x - 1, y) || !in_outer(x + 1, y) || !in_outer(x, y - 1) || !in_outer(x, y + 1);
      } else {
        edge = !inside_rounded(shrunk, std::max(cw - 2 * w, 0), std::max(ch - 2 * w, 0), x, y);
      }
      if (edge) {
        painter.plot_pen(x, y, stroke.colour());
      } else if (brush != nullptr) {
        painter.span_brush(y, x, x + 1, *brush, true);
      }
    }
  }
}

void draw_rectangle(DeviceContext& dc, int left, int top, int right, int bottom) {
  Painter painter(dc);
  if (!painter.valid()) return;
  const Rect box = normalised(painter.to_surface(left, top), painter.to_surface(right, bottom));
  const auto* pen = find_as<PenObject>(dc.state().pen);
  const auto* brush = find_as<BrushObject>(dc.state().brush);
  PenStroke stroke(painter, pen);
  if (!stroke.draws()) {
    if (brush != nullptr) painter.fill_brush(Rect{box.left, box.top, box.right - 1, box.bottom - 1}, *brush, true);
    return;
  }
  const int w = stroke.width();
  const bool inside_frame = pen->pen().lopnStyle == PS_INSIDEFRAME;
  const int grow = inside_frame ? 0 : (w - 1) / 2;
  const int extra = inside_frame ? 0 : w / 2;
  const Rect outer{box.left - grow, box.top - grow, box.right + extra, box.bottom + extra};
  const Rect inner = deflated(outer, w);
  if (brush != nullptr && !inner.empty()) painter.fill_brush(inner, *brush, true);
  if (w == 1) {
    // A thin pen keeps its dash style around the frame.
    const POINT corners[4] = {{static_cast<INT16>(outer.left), static_cast<INT16>(outer.top)},
                              {static_cast<INT16>(outer.right - 1), static_cast<INT16>(outer.top)},
                              {static_cast<INT16>(outer.right - 1), static_cast<INT16>(outer.bottom - 1)},
                              {static_cast<INT16>(outer.left), static_cast<INT16>(outer.bottom - 1)}};
    if (outer.width() == 1 || outer.height() == 1) {
      for (int y = outer.top; y < outer.bottom; ++y) painter.span_pen(y, outer.left, outer.right, stroke.colour());
      return;
    }
    for (int i = 0; i < 4; ++i) {
      const POINT& a = corners[i];
      const POINT& b = corners[(i + 1) % 4];
      stroke.segment(a.x, a.y, b.x, b.y);
    }
    return;
  }
  for (int y = outer.top; y < outer.bottom; ++y) {
    if (y < inner.top || y >= inner.bottom || inner.empty()) {
      painter.span_pen(y, outer.left, outer.right, stroke.colour());
    } else {
      painter.span_pen(y, outer.left, inner.left, stroke.colour());
      painter.span_pen(y, inner.right, outer.right, stroke.colour());
    }
  }
}

struct Edge {
  double x0, y0, x1, y1;
};

// Crossings of the scan line through pixel centres at y + 0.5, with each
// edge's winding direction.
void fill_polygon(Painter& painter, const std::vector<IntPoint>& points, int mode, const BrushObject& brush) {
  int top = points[0].y, bottom = points[0].y;
  for (const IntPoint& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  struct Crossing {
    double x;
    int direction;
  };
  for (int y = top; y < bottom; ++y) {
    const double cy = y + 0.5;
    std::vector<Crossing> crossings;
    for (size_t i = 0; i < points.size(); ++i) {
      const IntPoint& a = points[i];
      const IntPoint& b = points[(i + 1) % points.size()];
      if (a.y == b.y) continue;
      const bool down = a.y < b.y;
      const double ya = a.y, yb = b.y;
      if ((cy < std::min(ya, yb)) || (cy >= std::max(ya, yb))) continue;
      const double x = a.x + (cy - ya) * (b.x - a.x) / (yb - ya);
      crossings.push_back(Crossing{x, down ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].direction;
      const bool inside = mode == WINDING ? winding != 0 : (i % 2) == 0;
      if (!inside) continue;
      // Pixels whose centre lies between the crossings.
      const int from = static_cast<int>(std::ceil(crossings[i].x - 0.5));
      const int to = static_cast<int>(std::ceil(crossings[i + 1].x - 0.5));
      painter.span_brush(y, from, to, brush, true);
    }
  }
}

}  // namespace

extern "C" {

PNV_API BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    draw_rectangle(dc, left, top, right, bottom);
    return TRUE;
  });
}

PNV_API BOOL Ellipse(HDC handle, int left, int top, int right, int bottom) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    draw_rounded(dc, left, top, right, bottom, kWholeBox, kWholeBox);
    return TRUE;
  });
}

PNV_API BOOL RoundRect(HDC handle, int left, int top, int right, int bottom, int corner_width,
                       int corner_height) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    draw_rounded(dc, left, top, right, bottom, corner_width, corner_height);
    return TRUE;
  });
}

PNV_API BOOL Polygon(HDC handle, const POINT FAR* points, int count) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    if (points == nullptr || count < 2) return FALSE;
    {
      Painter painter(dc);
      if (!painter.valid()) return TRUE;
      const auto* brush = find_as<BrushObject>(dc.state().brush);
      if (brush != nullptr) {
        std::vector<IntPoint> device;
        for (int i = 0; i < count; ++i) device.push_back(painter.to_surface(points[i].x, points[i].y));
        fill_polygon(painter, device, dc.state().poly_fill_mode, *brush);
      }
    }
    stroke_polyline(dc, points, count, true);
    return TRUE;
  });
}

}  // extern "C"
