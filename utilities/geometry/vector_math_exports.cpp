// The small numeric helpers that go with matrices: fixed-point product,
// integer square root, angles between vectors, bounding boxes.
#include <algorithm>
#include <cmath>

#include "export_guard.h"
#include "fixed_math.h"
#include "matrix.h"

namespace pnv::utl::geometry {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308329;
// Below this the product of the two vectors' lengths means one of them has
// none, and there is no angle.
constexpr double kNoLength = 0.1;
constexpr double kNearZero = 1e-8;
// From here on n * 256 would overflow, so the root is found on n itself
// and scaled afterwards.
constexpr LONG kLargeRoot = 8388608;

// One Newton step after another on n from the first guess g, until a step
// moves nothing. Every 32-bit n ends this way within a few steps.
LONG integer_root(LONG n, LONG g) {
  LONG step;
  do {
    step = (n / g - g) / 2;
    g += step;
  } while (step != 0);
  return g;
}

LONG sixteen_root(LONG n) {
  if (n == 1) return 16;
  const LONG half = n / 2;
  if (half <= 0) return 0;
  if (n >= kLargeRoot) return integer_root(n, half / 2048) * 16;
  return integer_root(n * 256, half * 16);
}

// acos of a cosine that rounding may have pushed just past +-1.
double degrees_of_cosine(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)) * kDegreesPerRadian; }

INT16 fine_angle(POINT v, POINT a_end, POINT b_end) {
  POINT a;
  POINT b;
  UTLVECTORSUB(a_end, v, &a);
  UTLVECTORSUB(b_end, v, &b);
  const double length = std::sqrt((squared(b.x) + squared(b.y)) * (squared(a.x) + squared(a.y)));
  if (std::fabs(length) < kNoLength) return 0;
  const double theta = degrees_of_cosine((static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y) / length);
  const LONG cross = wrap_sub(wrap_mul(a.x, b.y), wrap_mul(a.y, b.x));
  const double tenths = cross >= 0 ? (theta + 0.05) * 10 : (-theta - 0.05) * 10;
  return static_cast<INT16>(truncate_long(tenths));
}

}  // namespace
}  // namespace pnv::utl::geometry

using namespace pnv::utl::geometry;

extern "C" {

PNV_API LONG UTLCCMULT(LONG a, LONG b) noexcept { return fixed_mul(a, b); }

PNV_API LONG UTLSQINT16(LONG n) noexcept { return sixteen_root(n); }

PNV_API void UTLFABS(double x, double FAR* result) noexcept {
  pnv::guarded([&] { *result = x > -kNearZero && x < kNearZero ? 0.0 : std::fabs(x); });
}

PNV_API INT16 UTLGETFINEANGLEBETWEEN(POINT v, POINT a, POINT b) noexcept { return fine_angle(v, a, b); }

PNV_API void UTLVECTORSUB(POINT p, POINT q, LPPOINT difference) noexcept {
  pnv::guarded([&] {
    difference->x = wrap16_sub(p.x, q.x);
    difference->y = wrap16_sub(p.y, q.y);
  });
}

PNV_API void UTLGETBBOX(const POINT FAR* points, INT16 count, LPRECT rect) noexcept {
  pnv::guarded([&] {
    if (count <= 0) {
      *rect = {0, 0, 0, 0};
      return;
    }
    RECT box = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (INT16 i = 1; i < count; ++i) {
      box.left = std::min(box.left, points[i].x);
      box.right = std::max(box.right, points[i].x);
      box.top = std::max(box.top, points[i].y);
      box.bottom = std::min(box.bottom, points[i].y);
    }
    *rect = box;
  });
}

}  // extern "C"
