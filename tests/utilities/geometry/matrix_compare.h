// Matrices compared field by field and printed in record order, so that a
// failing case shows which coefficient went wrong.
#pragma once

#include <ostream>

#include "matrix.h"

inline bool operator==(const UTLMATRIX& a, const UTLMATRIX& b) {
  return a.m11 == b.m11 && a.m12 == b.m12 && a.dx == b.dx && a.m21 == b.m21 && a.m22 == b.m22 && a.dy == b.dy;
}

inline void PrintTo(const UTLMATRIX& m, std::ostream* os) {
  *os << "{" << m.m11 << ", " << m.m12 << ", " << m.dx << ", " << m.m21 << ", " << m.m22 << ", " << m.dy << "}";
}

namespace pnv::test {

// A matrix with every coefficient and both translations distinct, and
// nothing in it that an operation could leave alone by accident.
inline constexpr UTLMATRIX kSkewed = {70000, -12000, 37, 9000, 50000, -21};
inline constexpr UTLMATRIX kIdentity = {65536, 0, 0, 0, 65536, 0};

}  // namespace pnv::test
