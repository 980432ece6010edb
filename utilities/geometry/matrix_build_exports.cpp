// Building matrices: each operation follows the matrix with one more step
// (translate, rotate, stretch, skew), so a host composes an object's
// placement in the order it applies the steps.
#include <cmath>

#include "export_guard.h"
#include "fixed_math.h"
#include "matrix.h"

namespace pnv::utl::geometry {
namespace {

// The centre of an operation is taken off and put back in 32 bits, so the
// two steps cancel for every 16-bit centre, -32768 included.
void translate(UTLMATRIX& m, LONG dx, LONG dy) {
  m.dx = wrap_add(m.dx, dx);
  m.dy = wrap_add(m.dy, dy);
}

void rotate(UTLMATRIX& m, INT16 angle) {
  const double theta = radians_of(angle);
  const double s = std::sin(theta);
  const double c = std::cos(theta);
  const LONG fc = to_fixed(c);
  const LONG fs = to_fixed(s);
  const UTLMATRIX old = m;
  m.m11 = wrap_sub(fixed_mul(fc, old.m11), fixed_mul(fs, old.m21));
  m.m21 = wrap_add(fixed_mul(fs, old.m11), fixed_mul(fc, old.m21));
  m.m12 = wrap_sub(fixed_mul(fc, old.m12), fixed_mul(fs, old.m22));
  m.m22 = wrap_add(fixed_mul(fs, old.m12), fixed_mul(fc, old.m22));
  const double dx = old.dx;
  const double dy = old.dy;
  m.dx = round_away(dx * c - dy * s);
  m.dy = round_away(dx * s + dy * c);
}

// Scales one row (its two coefficients and its translation) by factor.
void stretch_row(LONG& first, LONG& second, LONG& translation, float factor) {
  if (factor == 1.0f) return;
  const double f = factor;
  const LONG fixed = to_fixed(f);
  first = fixed_mul(fixed, first);
  second = fixed_mul(fixed, second);
  translation = round_away(translation * f);
}

void skew(UTLMATRIX& m, INT16 h_angle, INT16 v_angle) {
  const double th = std::tan(radians_of(h_angle));
  const double tv = std::tan(radians_of(v_angle));
  const double k = 1 - th * tv;
  const LONG fth = to_fixed(th);
  const LONG ftv = to_fixed(tv);
  const LONG fk = to_fixed(k);
  const UTLMATRIX old = m;
  m.m11 = wrap_sub(old.m11, fixed_mul(fth, old.m21));
  m.m21 = wrap_add(fixed_mul(ftv, old.m11), fixed_mul(fk, old.m21));
  m.m12 = wrap_sub(old.m12, fixed_mul(fth, old.m22));
  m.m22 = wrap_add(fixed_mul(ftv, old.m12), fixed_mul(fk, old.m22));
  const double dx = old.dx;
  const double dy = old.dy;
  m.dx = wrap_sub(old.dx, round_away(dy * th));
  m.dy = round_away(dy * k + dx * tv);
}

}  // namespace
}  // namespace pnv::utl::geometry

using namespace pnv::utl::geometry;

extern "C" {

PNV_API void UTLGETIDENTITYMATRIX(LPUTLMATRIX matrix) noexcept {
  pnv::guarded([&] { *matrix = {kFixedOne, 0, 0, 0, kFixedOne, 0}; });
}

PNV_API void UTLTRANSLATEMATRIX(LPUTLMATRIX matrix, INT16 dx, INT16 dy) noexcept {
  pnv::guarded([&] { translate(*matrix, dx, dy); });
}

PNV_API void UTLROTATEMATRIX(LPUTLMATRIX matrix, INT16 angle) noexcept {
  pnv::guarded([&] { rotate(*matrix, angle); });
}

PNV_API void UTLROTATEMATRIXAROUND(LPUTLMATRIX matrix, INT16 angle, INT16 cx, INT16 cy) noexcept {
  pnv::guarded([&] {
    translate(*matrix, -LONG{cx}, -LONG{cy});
    rotate(*matrix, angle);
    translate(*matrix, cx, cy);
  });
}

PNV_API void UTLSTRETCHMATRIX(LPUTLMATRIX matrix, float sx, float sy, INT16 cx, INT16 cy) noexcept {
  pnv::guarded([&] {
    translate(*matrix, -LONG{cx}, -LONG{cy});
    stretch_row(matrix->m11, matrix->m12, matrix->dx, sx);
    stretch_row(matrix->m21, matrix->m22, matrix->dy, sy);
    translate(*matrix, cx, cy);
  });
}

PNV_API void UTLSKEWMATRIX(LPUTLMATRIX matrix, INT16 h_angle, INT16 v_angle, INT16 cx, INT16 cy) noexcept {
  pnv::guarded([&] {
    translate(*matrix, -LONG{cx}, -LONG{cy});
    skew(*matrix, h_angle, v_angle);
    translate(*matrix, cx, cy);
  });
}

}  // extern "C"
