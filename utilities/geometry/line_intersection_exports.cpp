// Where two line segments cross.
#include <algorithm>

#include "export_guard.h"
#include "fixed_math.h"
#include "subpath.h"

namespace pnv::utl::geometry {
namespace {

struct Segment {
  INT16 x1, y1, x2, y2;
};

bool ranges_apart(INT16 a1, INT16 a2, INT16 b1, INT16 b2) {
  return std::max(b1, b2) < std::min(a1, a2) || std::min(b1, b2) > std::max(a1, a2);
}

// a * b + c * d in 32-bit words, as the products were taken.
LONG cross_sum(LONG a, LONG b, LONG c, LONG d) { return wrap_add(wrap_mul(a, b), wrap_mul(c, d)); }

// The parameter numerator / denominator when it lies in 0 ... 1; a zero
// numerator gives 0 whatever the denominator, so collinear segments pass.
bool segment_parameter(LONG numerator, LONG denominator, double& parameter) {
  parameter = 0;
  if (numerator == 0) return true;
  if (denominator == 0) return false;
  parameter = static_cast<double>(numerator) / denominator;
  return parameter >= 0 && parameter <= 1;
}

bool intersect(const Segment& p, const Segment& q, INT16& x, INT16& y) {
  if (ranges_apart(p.x1, p.x2, q.x1, q.x2) || ranges_apart(p.y1, p.y2, q.y1, q.y2)) return false;
  // s runs along q and only has to lie on it; t runs along p and places the
  // crossing.
  const LONG d1 = cross_sum(p.x1 - p.x2, q.y1 - q.y2, p.y1 - p.y2, q.x2 - q.x1);
  const LONG n1 = cross_sum(p.x1 - q.x1, p.y1 - p.y2, q.y1 - p.y1, p.x1 - p.x2);
  double s;
  if (!segment_parameter(n1, d1, s)) return false;
  const LONG d2 = cross_sum(p.y2 - p.y1, q.x2 - q.x1, p.x2 - p.x1, q.y1 - q.y2);
  const LONG n2 = cross_sum(p.x1 - q.x1, q.y2 - q.y1, p.y1 - q.y1, q.x1 - q.x2);
  double t;
  if (!segment_parameter(n2, d2, t)) return false;
  x = low_word(wrap_add(p.x1, round_away((p.x2 - p.x1) * t)));
  y = low_word(wrap_add(p.y1, round_away((p.y2 - p.y1) * t)));
  return true;
}

}  // namespace
}  // namespace pnv::utl::geometry

extern "C" {

PNV_API BOOL UTLLINEINTERSECTION(INT16 x1, INT16 y1, INT16 x2, INT16 y2, INT16 x3, INT16 y3, INT16 x4, INT16 y4,
                                 INT16 FAR* x, INT16 FAR* y) noexcept {
  return pnv::guarded(0, [&]() -> BOOL {
    INT16 cx = 0;
    INT16 cy = 0;
    if (!pnv::utl::geometry::intersect({x1, y1, x2, y2}, {x3, y3, x4, y4}, cx, cy)) return 0;
    *x = cx;
    *y = cy;
    return 1;
  });
}

}  // extern "C"
