// Combining and inverting matrices.
#include "export_guard.h"
#include "fixed_math.h"
#include "matrix.h"

namespace pnv::utl::geometry {
namespace {

// The second matrix's coefficients come into the translations through this
// single-precision scale; 2^-16 is exact in either precision.
constexpr float kFixedScale = 1.0f / 65536.0f;

// Below this a determinant counts as zero.
constexpr double kSingular = 1e-8;

double coefficient(LONG fixed) { return fixed * double{kFixedScale}; }

void concatenate(UTLMATRIX& a, const UTLMATRIX& b) {
  const UTLMATRIX old = a;
  a.m11 = wrap_add(fixed_mul(b.m11, old.m11), fixed_mul(b.m12, old.m21));
  a.m21 = wrap_add(fixed_mul(b.m21, old.m11), fixed_mul(b.m22, old.m21));
  a.m12 = wrap_add(fixed_mul(b.m11, old.m12), fixed_mul(b.m12, old.m22));
  a.m22 = wrap_add(fixed_mul(b.m21, old.m12), fixed_mul(b.m22, old.m22));
  a.dx = round_away(coefficient(b.m12) * old.dy + coefficient(b.m11) * old.dx + b.dx);
  a.dy = round_away(coefficient(b.m21) * old.dx + coefficient(b.m22) * old.dy + b.dy);
}

bool invert(UTLMATRIX& m) {
  const double a = m.m11 / 65536.0;
  const double b = m.m12 / 65536.0;
  const double c = m.m21 / 65536.0;
  const double d = m.m22 / 65536.0;
  const double det = d * a - b * c;
  if (det > -kSingular && det < kSingular) {
    m = {0, 0, 0, 0, 0, 0};
    return false;
  }
  const double dx = m.dx;
  const double dy = m.dy;
  m.m11 = to_fixed(d / det);
  m.m21 = to_fixed(-c / det);
  m.m12 = to_fixed(-b / det);
  m.m22 = to_fixed(a / det);
  m.dx = truncate_long((dy * b - dx * d) / det);
  m.dy = truncate_long(-(dy * a - dx * c) / det);
  return true;
}

}  // namespace
}  // namespace pnv::utl::geometry

using namespace pnv::utl::geometry;

extern "C" {

PNV_API void UTLTRANSFORMMATRIX(LPUTLMATRIX a, LPCUTLMATRIX b) noexcept {
  pnv::guarded([&] {
    // b may be a itself.
    const UTLMATRIX second = *b;
    concatenate(*a, second);
  });
}

PNV_API BOOL UTLINVERTMATRIX(LPUTLMATRIX matrix) noexcept { return invert(*matrix) ? 1 : 0; }

}  // extern "C"
