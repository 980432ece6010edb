// Points through matrices, forwards in fixed point and backwards in reals.
#include <cmath>

#include "export_guard.h"
#include "fixed_math.h"
#include "matrix.h"

namespace pnv::utl::geometry {
namespace {

constexpr LONG kHalf = 32768;
// Below this m11 is too small to divide by reliably, so the inverse works
// on the sum of the two rows instead.
constexpr uint32_t kSmallCoefficient = 400;

// One coordinate: the 16.16 sum, wrapping in 32 bits, rounded half up by
// taking its high word. Only the translation's low word takes part.
INT16 transform_coordinate(LONG x_fixed, LONG y_fixed, LONG along_x, LONG along_y, LONG translation) {
  LONG sum = fixed_mul(y_fixed, along_y);
  sum = wrap_add(sum, shift_to_high_word(translation));
  sum = wrap_add(sum, fixed_mul(x_fixed, along_x));
  sum = wrap_add(sum, kHalf);
  return high_word(sum);
}

void transform(POINT& p, const UTLMATRIX& m) {
  const LONG x = shift_to_high_word(p.x);
  const LONG y = shift_to_high_word(p.y);
  p.x = transform_coordinate(x, y, m.m11, m.m12, m.dx);
  p.y = transform_coordinate(x, y, m.m21, m.m22, m.dy);
}

// The linear part held in single precision, as the inverse mapping uses it.
struct Inverse {
  float a, b, c, d;
  bool row_sum;
  double det;
};

Inverse prepare_inverse(const UTLMATRIX& m) {
  Inverse inv{};
  inv.a = static_cast<float>(m.m11 / 65536.0);
  inv.b = static_cast<float>(m.m12 / 65536.0);
  inv.c = static_cast<float>(m.m21 / 65536.0);
  inv.d = static_cast<float>(m.m22 / 65536.0);
  inv.row_sum = magnitude32(m.m11) < kSmallCoefficient;
  if (inv.row_sum) {
    inv.a = static_cast<float>(wrap_add(m.m11, m.m21) / 65536.0);
    inv.b = static_cast<float>(wrap_add(m.m12, m.m22) / 65536.0);
  }
  inv.det = double{inv.d} * inv.a - double{inv.b} * inv.c;
  return inv;
}

// Half up, as the forward transform rounds, so that a point mapped there
// and back comes home; adding a half and truncating would move every
// negative coordinate one step toward zero.
INT16 to_point_coordinate(double v) { return low_word(truncate_long(std::floor(v + 0.5))); }

void untransform(POINT& p, const UTLMATRIX& m, const Inverse& inv) {
  float u = static_cast<float>(p.x - double(m.dx));
  const float w = static_cast<float>(p.y - double(m.dy));
  if (inv.row_sum) u = static_cast<float>(double{u} + w);
  const double y0 = (double{w} * inv.a - double{inv.c} * u) / inv.det;
  // The summed row can lose its x coefficient altogether although the
  // matrix is regular; x then comes from the second row, whose coefficient
  // cannot be zero as well.
  const double x0 = inv.a != 0 ? (u - inv.b * y0) / inv.a : (w - inv.d * y0) / inv.c;
  p.x = to_point_coordinate(x0);
  p.y = to_point_coordinate(y0);
}

}  // namespace
}  // namespace pnv::utl::geometry

using namespace pnv::utl::geometry;

extern "C" {

PNV_API void UTLTRANSFORMPOINT(LPPOINT points, LPCUTLMATRIX matrix, INT16 count) noexcept {
  pnv::guarded([&] {
    for (INT16 i = 0; i < count; ++i) transform(points[i], *matrix);
  });
}

PNV_API void UTLTRANSFORMPOINT00(LPPOINT point, LPCUTLMATRIX matrix) noexcept {
  pnv::guarded([&] {
    point->x = low_word(matrix->dx);
    point->y = low_word(matrix->dy);
  });
}

PNV_API void UTLUNTRANSFORMPOINT(LPPOINT points, LPCUTLMATRIX matrix, INT16 count) noexcept {
  pnv::guarded([&] {
    const Inverse inv = prepare_inverse(*matrix);
    // A singular matrix has no inverse to map through: the points stay.
    if (inv.det == 0) return;
    for (INT16 i = 0; i < count; ++i) untransform(points[i], *matrix, inv);
  });
}

}  // extern "C"
