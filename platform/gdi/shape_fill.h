// Filled shapes (rectangles, ellipses, rounded rectangles, polygons): the
// interior with the brush, then the outline with the pen.
#pragma once

#include "painter.h"

namespace pnv::gdi {

void stroke_polyline(DeviceContext& dc, const POINT* points, int count, bool closed);

// Whether the pixel whose top-left corner is (x, y) lies inside the figure
// bounded by box with corner ellipses of the given size (the whole box for
// an ellipse, 0 for a plain rectangle). Pixel centres decide.
bool inside_rounded(const Rect& box, int corner_width, int corner_height, int x, int y);

}  // namespace pnv::gdi
