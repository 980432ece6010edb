#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "matrix.h"
#include "matrix_compare.h"

namespace {

using pnv::test::kIdentity;
using pnv::test::kSkewed;

std::vector<POINT> fixture_points() { return {{0, 0}, {1, 1}, {-7, 13}, {250, -400}, {-1234, -4321}}; }

void expect_points(const std::vector<POINT>& got, const std::vector<POINT>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].x, want[i].x) << what << ", point " << i;
    EXPECT_EQ(got[i].y, want[i].y) << what << ", point " << i;
  }
}

UTLMATRIX rotated_about(INT16 angle, INT16 cx, INT16 cy) {
  UTLMATRIX m = kIdentity;
  UTLROTATEMATRIXAROUND(&m, angle, cx, cy);
  return m;
}

TEST(PointTransform, CoordinatesRoundHalfUp) {
  std::vector<POINT> points = {{0, 0}, {1, 1}, {-7, 13}, {250, -400}, {32767, -32768}};
  UTLTRANSFORMPOINT(points.data(), &kSkewed, static_cast<INT16>(points.size()));
  expect_points(points, {{37, -21}, {38, -20}, {27, -12}, {377, -292}, {-24500, -20521}}, "skewed");

  const UTLMATRIX one_and_a_half = {98304, 0, 0, 0, 65536, 0};
  points = {{1, 1}, {-1, -1}, {3, 0}};
  UTLTRANSFORMPOINT(points.data(), &one_and_a_half, 3);
  expect_points(points, {{2, 1}, {-1, -1}, {5, 0}}, "x times 1.5");
}

TEST(PointTransform, OnlyTheLowWordsOfTheTranslationCount) {
  const UTLMATRIX far_off = {65536, 0, 0x12345, 0, 65536, -0x10003};
  POINT p = {0, 0};
  UTLTRANSFORMPOINT(&p, &far_off, 1);
  EXPECT_EQ(p.x, 0x2345);
  EXPECT_EQ(p.y, -3);
  POINT origin = {99, 99};
  UTLTRANSFORMPOINT00(&origin, &far_off);
  EXPECT_EQ(origin.x, 0x2345);
  EXPECT_EQ(origin.y, -3);
}

TEST(PointTransform, NoCountNoChange) {
  for (INT16 count : {0, -1}) {
    std::vector<POINT> points = fixture_points();
    UTLTRANSFORMPOINT(points.data(), &kSkewed, count);
    expect_points(points, fixture_points(), "transform");
    UTLUNTRANSFORMPOINT(points.data(), &kSkewed, count);
    expect_points(points, fixture_points(), "untransform");
  }
}

TEST(PointTransform, UntransformUndoesTheTransform) {
  struct Case {
    UTLMATRIX m;
    std::vector<POINT> back;
  };
  const Case cases[] = {
      // Negative coordinates come back too: the way back rounds half up as
      // the way there does.
      /* 0 */ {kIdentity, fixture_points()},
      /* 1 */ {kSkewed, fixture_points()},
      /* 2 */ {rotated_about(300, 17, -9), {{0, 0}, {1, 1}, {-7, 13}, {250, -399}, {-1234, -4321}}},
      // m11 below 400: the first row is replaced by the sum of the rows.
      /* 3 */ {{100, 65536, 3, -65536, 200, -4}, fixture_points()},
      /* 4 */ {{300, -65536, 3, 65536, 0, -4}, fixture_points()},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<POINT> points = fixture_points();
    UTLTRANSFORMPOINT(points.data(), &cases[i].m, static_cast<INT16>(points.size()));
    UTLUNTRANSFORMPOINT(points.data(), &cases[i].m, static_cast<INT16>(points.size()));
    expect_points(points, cases[i].back, ("case " + std::to_string(i)).c_str());
  }
}

TEST(PointTransform, UntransformOfGivenPoints) {
  struct Case {
    UTLMATRIX m;
    POINT in;
    POINT out;
  };
  const Case cases[] = {
      /* 0 */ {{-196608, 0, 0, 0, 131072, 0}, {5, 5}, {-2, 3}},  // -1.67 and 2.5
      /* 1 */ {{-196608, 0, 100, 0, 131072, -50}, {-6, -7}, {35, 22}},
      // The summed first row has no x left (m11 = -m21); x comes from the
      // second row instead of a division by zero.
      /* 2 */ {{-100, 65536, 0, 100, 0, 0}, {2, 1}, {655, 3}},
      // Singular: nothing to map back through, the point stays.
      /* 3 */ {{65536, 131072, 5, 32768, 65536, 7}, {40, -3}, {40, -3}},
      /* 4 */ {{0, 0, 0, 0, 0, 0}, {-8, 9}, {-8, 9}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    POINT p = cases[i].in;
    UTLUNTRANSFORMPOINT(&p, &cases[i].m, 1);
    EXPECT_EQ(p.x, cases[i].out.x) << "case " << i;
    EXPECT_EQ(p.y, cases[i].out.y) << "case " << i;
  }
  // The forward image of case 2's answer is its input.
  POINT p = {655, 3};
  UTLTRANSFORMPOINT(&p, &cases[2].m, 1);
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 1);
}

TEST(MatrixQuery, RotationAngleOfTheXAxis) {
  struct Case {
    UTLMATRIX m;
    INT16 angle;
  };
  const Case cases[] = {
      /* 0 */ {kIdentity, 0},
      /* 1 */ {rotated_about(300, 0, 0), 300},
      /* 2 */ {rotated_about(-1234, 55, -66), -1234},
      /* 3 */ {rotated_about(1800, 0, 0), 1800},
      /* 4 */ {rotated_about(-900, 0, 0), -900},
      /* 5 */ {kSkewed, 73},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(UTLGETMATRIXROTATIONANGLE(&cases[i].m), cases[i].angle) << "case " << i;
  }
}

TEST(MatrixQuery, ScaleAmountIsTheLengthOfTheAxes) {
  float sx = 0;
  float sy = 0;
  UTLGETMATRIXSCALEAMOUNT(&kIdentity, &sx, &sy);
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(sy, 1.0f);
  UTLGETMATRIXSCALEAMOUNT(&kSkewed, &sx, &sy);
  EXPECT_EQ(sx, 1.0767511129379272f);  // sqrt(1068^2 + 137^2) / 1000
  EXPECT_EQ(sy, 0.7846387624740601f);  // sqrt(183^2 + 763^2) / 1000
  UTLMATRIX m = rotated_about(450, 10, 20);
  UTLSTRETCHMATRIX(&m, 2.5f, 0.5f, -3, 4);
  UTLGETMATRIXSCALEAMOUNT(&m, &sx, &sy);
  // Either axis at 45 degrees, then 2.5 wide and 0.5 high: sqrt(3.25).
  EXPECT_NEAR(sx, 1.8028, 0.002);
  EXPECT_NEAR(sy, 1.8028, 0.002);
}

TEST(MatrixQuery, ScaleOrSkewLooksAtTheCoefficientsExactly) {
  EXPECT_EQ(UTLANYSCALEORSKEW(&kIdentity), 0);
  const UTLMATRIX moved = {65536, 0, -400, 0, 65536, 12345};
  EXPECT_EQ(UTLANYSCALEORSKEW(&moved), 0);
  const UTLMATRIX near_misses[] = {
      {65537, 0, 0, 0, 65536, 0}, {65536, 1, 0, 0, 65536, 0}, {65536, 0, 0, -1, 65536, 0}, {65536, 0, 0, 0, 65535, 0}};
  for (const UTLMATRIX& m : near_misses) EXPECT_EQ(UTLANYSCALEORSKEW(&m), 1);
}

TEST(MatrixQuery, ClearMeansWithinAThousandthOfTheIdentity) {
  struct Case {
    UTLMATRIX m;
    BOOL clear;
  };
  // 65 / 65536 = 0.00099 is inside, 66 / 65536 = 0.00101 is not.
  const Case cases[] = {
      /* 0 */ {kIdentity, 1},
      /* 1 */ {{65536, 0, 30000, 0, 65536, -30000}, 1},
      /* 2 */ {{65536 + 65, -65, 0, 65, 65536 - 65, 0}, 1},
      /* 3 */ {{65536 + 66, 0, 0, 0, 65536, 0}, 0},
      /* 4 */ {{65536, 66, 0, 0, 65536, 0}, 0},
      /* 5 */ {{65536, 0, 0, -66, 65536, 0}, 0},
      /* 6 */ {{65536, 0, 0, 0, 65536 - 66, 0}, 0},
      /* 7 */ {rotated_about(1, 0, 0), 0},  // a tenth of a degree is 0.0017
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(UTLISCLEARMATRIX(&cases[i].m), cases[i].clear) << "case " << i;
  }
}

}  // namespace
