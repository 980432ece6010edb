#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "matrix.h"
#include "matrix_compare.h"

namespace {

using pnv::test::kIdentity;
using pnv::test::kSkewed;

TEST(MatrixBuild, IdentityOverwritesEverything) {
  UTLMATRIX m = kSkewed;
  UTLGETIDENTITYMATRIX(&m);
  EXPECT_EQ(m, kIdentity);
}

TEST(MatrixBuild, TranslationAddsWidenedAndWrapsAt32Bits) {
  UTLMATRIX m = {1, 2, 0x7FFFFFFF, 3, 4, INT32_MIN};
  UTLTRANSLATEMATRIX(&m, 1, -1);
  EXPECT_EQ(m, (UTLMATRIX{1, 2, INT32_MIN, 3, 4, INT32_MAX}));
  m = kSkewed;
  UTLTRANSLATEMATRIX(&m, -32768, 32767);
  EXPECT_EQ(m, (UTLMATRIX{70000, -12000, 37 - 32768, 9000, 50000, -21 + 32767}));
}

TEST(MatrixBuild, RotationFollowsTheMatrix) {
  struct Case {
    UTLMATRIX start;
    INT16 angle;
    UTLMATRIX result;
  };
  const Case cases[] = {
      // cos 90 degrees truncates to 0 in 16.16.
      /* 0 */ {kIdentity, 900, {0, -65536, 0, 65536, 0, 0}},
      /* 1 */ {kSkewed, 300, {56121, -35391, 43, 42792, 37301, 0}},
      /* 2 */ {kSkewed, -450, {55859, 26869, 11, -43133, 43839, -41}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    UTLMATRIX m = cases[i].start;
    UTLROTATEMATRIX(&m, cases[i].angle);
    EXPECT_EQ(m, cases[i].result) << "case " << i;
  }
  UTLMATRIX m = kIdentity;
  UTLROTATEMATRIX(&m, 900);
  POINT p = {10, 0};
  UTLTRANSFORMPOINT(&p, &m, 1);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 10);
}

TEST(MatrixBuild, RotationAroundAPointMovesOnlyTheTranslation) {
  UTLMATRIX m = kSkewed;
  UTLROTATEMATRIXAROUND(&m, 300, 17, -9);
  EXPECT_EQ(m, (UTLMATRIX{56121, -35391, 40, 42792, 37301, -9}));
  // The centre comes off and goes back on in full, even at -32768.
  m = kSkewed;
  UTLROTATEMATRIXAROUND(&m, 0, -32768, -32768);
  EXPECT_EQ(m, kSkewed);
}

TEST(MatrixBuild, StretchScalesRowsAboutTheCentre) {
  struct Case {
    float sx, sy;
    INT16 cx, cy;
    UTLMATRIX result;
  };
  const Case cases[] = {
      /* 0 */ {1.5f, 0.75f, 5, 3, {105000, -18000, 53, 6750, 37500, -15}},
      // A factor of exactly 1 leaves its row alone.
      /* 1 */ {1.0f, 2.0f, 7, 11, {70000, -12000, 37, 18000, 100000, -53}},
      /* 2 */ {1.0f, 1.0f, -32768, 999, kSkewed},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    UTLMATRIX m = kSkewed;
    UTLSTRETCHMATRIX(&m, cases[i].sx, cases[i].sy, cases[i].cx, cases[i].cy);
    EXPECT_EQ(m, cases[i].result) << "case " << i;
  }
}

TEST(MatrixBuild, SkewShearsHorizontallyThenVertically) {
  UTLMATRIX m = kSkewed;
  UTLSKEWMATRIX(&m, 150, -200, 4, -6);
  EXPECT_EQ(m, (UTLMATRIX{67589, -25397, 41, -15600, 59242, -34}));
  // 450 tenths come out a hair under 45 degrees with the suite's radians
  // constant, so tan truncates to 65535.
  m = kIdentity;
  UTLSKEWMATRIX(&m, 450, 0, 0, 0);
  EXPECT_EQ(m, (UTLMATRIX{65536, -65535, 0, 0, 65536, 0}));
}

TEST(MatrixCombine, ConcatenationAppliesTheFirstMatrixFirst) {
  const UTLMATRIX second = {60000, 5000, -13, -7000, 66000, 29};
  UTLMATRIX m = kSkewed;
  UTLTRANSFORMMATRIX(&m, &second);
  EXPECT_EQ(m, (UTLMATRIX{64772, -7172, 19, 1587, 51635, 4}));
  // With itself as the second matrix, the old values are read throughout.
  m = kSkewed;
  UTLTRANSFORMMATRIX(&m, &m);
  EXPECT_EQ(m, (UTLMATRIX{73121, -21972, 80, 16479, 36499, -32}));
  // Appending a stretch matrix is what stretching in place does.
  UTLMATRIX rotated = kIdentity;
  UTLROTATEMATRIX(&rotated, 300);
  UTLMATRIX stretch = kIdentity;
  UTLSTRETCHMATRIX(&stretch, 2.0f, 0.5f, 0, 0);
  UTLMATRIX by_product = rotated;
  UTLTRANSFORMMATRIX(&by_product, &stretch);
  UTLSTRETCHMATRIX(&rotated, 2.0f, 0.5f, 0, 0);
  EXPECT_EQ(by_product, rotated);
  EXPECT_EQ(rotated, (UTLMATRIX{113510, -65534, 0, 16383, 28377, 0}));
}

TEST(MatrixCombine, InversionTruncatesAndZeroesSingularMatrices) {
  struct Case {
    UTLMATRIX start;
    BOOL ok;
    UTLMATRIX result;
  };
  const Case cases[] = {
      /* 0 */ {kSkewed, 1, {59520, 14284, -29, -10713, 83328, 32}},
      /* 1 */ {kIdentity, 1, kIdentity},
      /* 2 */ {{0, 0, 5, 0, 0, 7}, 0, {0, 0, 0, 0, 0, 0}},
      // Rows in proportion: det is exactly 0 although nothing is 0.
      /* 3 */ {{65536, 131072, 5, 32768, 65536, 7}, 0, {0, 0, 0, 0, 0, 0}},
      /* 4 */ {{-131072, 0, 10, 0, 32768, -3}, 1, {-32768, 0, 5, 0, 131072, 6}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    UTLMATRIX m = cases[i].start;
    EXPECT_EQ(UTLINVERTMATRIX(&m), cases[i].ok) << "case " << i;
    EXPECT_EQ(m, cases[i].result) << "case " << i;
  }
}

}  // namespace
