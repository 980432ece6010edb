// What a matrix does, read off the images of a few points.
#include <cmath>

#include "export_guard.h"
#include "fixed_math.h"
#include "matrix.h"

namespace pnv::utl::geometry {
namespace {

// The axes are probed with points this far out so that the 16-bit rounding
// of the images costs little accuracy.
constexpr INT16 kProbeLength = 1000;
constexpr double kPerProbeLength = 0.001;

// 0.001 as the single-precision value the comparison was written with.
constexpr double kClearTolerance = 0.001f;

float probe_length(POINT from, POINT to) {
  POINT v;
  UTLVECTORSUB(to, from, &v);
  return static_cast<float>(std::sqrt(squared(v.x) + squared(v.y)) * kPerProbeLength);
}

bool near(double value, double target) { return std::fabs(target - value) < kClearTolerance; }

}  // namespace
}  // namespace pnv::utl::geometry

using namespace pnv::utl::geometry;

extern "C" {

PNV_API INT16 UTLGETMATRIXROTATIONANGLE(LPCUTLMATRIX matrix) noexcept {
  POINT probes[2] = {{0, 0}, {kProbeLength, 0}};
  UTLTRANSFORMPOINT(probes, matrix, 2);
  POINT axis;
  UTLVECTORSUB(probes[1], probes[0], &axis);
  return UTLGETFINEANGLEBETWEEN({0, 0}, {kProbeLength, 0}, axis);
}

PNV_API void UTLGETMATRIXSCALEAMOUNT(LPCUTLMATRIX matrix, float FAR* sx, float FAR* sy) noexcept {
  pnv::guarded([&] {
    POINT probes[3] = {{0, 0}, {kProbeLength, 0}, {0, kProbeLength}};
    UTLTRANSFORMPOINT(probes, matrix, 3);
    *sx = probe_length(probes[0], probes[1]);
    *sy = probe_length(probes[0], probes[2]);
  });
}

PNV_API BOOL UTLANYSCALEORSKEW(LPCUTLMATRIX matrix) noexcept {
  const bool identity = matrix->m11 == kFixedOne && matrix->m12 == 0 && matrix->m21 == 0 && matrix->m22 == kFixedOne;
  return identity ? 0 : 1;
}

PNV_API BOOL UTLISCLEARMATRIX(LPCUTLMATRIX matrix) noexcept {
  const bool clear = near(matrix->m11 / 65536.0, 1) && near(matrix->m22 / 65536.0, 1) &&
                     near(matrix->m12 / 65536.0, 0) && near(matrix->m21 / 65536.0, 0);
  return clear ? 1 : 0;
}

}  // extern "C"
