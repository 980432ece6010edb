// MoveTo, LineTo and Polyline.
#include "gdi_guard.h"
#include "pen_stroke.h"

using namespace pnv::gdi;

namespace {

void stroke_points(DeviceContext& dc, const POINT* points, int count, bool closed) {
  Painter painter(dc);
  if (!painter.valid()) return;
  PenStroke stroke(painter, find_as<PenObject>(dc.state().pen));
  for (int i = 0; i + 1 < count; ++i) {
    const IntPoint a = painter.to_surface(points[i].x, points[i].y);
    const IntPoint b = painter.to_surface(points[i + 1].x, points[i + 1].y);
    stroke.segment(a.x, a.y, b.x, b.y);
  }
  if (closed && count > 1) {
    const IntPoint a = painter.to_surface(points[count - 1].x, points[count - 1].y);
    const IntPoint b = painter.to_surface(points[0].x, points[0].y);
    stroke.segment(a.x, a.y, b.x, b.y);
  }
}

}  // namespace

namespace pnv::gdi {

// Also used by Polygon for its outline.
void stroke_polyline(DeviceContext& dc, const POINT* points, int count, bool closed) {
  stroke_points(dc, points, count, closed);
}

}  // namespace pnv::gdi

extern "C" {

PNV_API DWORD MoveTo(HDC handle, int x, int y) noexcept {
  return with_dc(handle, 0, [&](DeviceContext& dc) -> DWORD {
    const IntPoint previous = dc.state().position;
    dc.state().position = IntPoint{static_cast<INT16>(x), static_cast<INT16>(y)};
    return static_cast<DWORD>(MAKELONG(previous.x, previous.y));
  });
}

PNV_API BOOL LineTo(HDC handle, int x, int y) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    const IntPoint from = dc.state().position;
    const POINT points[2] = {{static_cast<INT16>(from.x), static_cast<INT16>(from.y)},
                             {static_cast<INT16>(x), static_cast<INT16>(y)}};
    stroke_points(dc, points, 2, false);
    dc.state().position = IntPoint{points[1].x, points[1].y};
    return TRUE;
  });
}

PNV_API BOOL Polyline(HDC handle, const POINT FAR* points, int count) noexcept {
  return with_dc(handle, FALSE, [&](DeviceContext& dc) -> BOOL {
    if (points == nullptr || count < 2) return FALSE;
    stroke_points(dc, points, count, false);
    return TRUE;
  });
}

}  // extern "C"
