#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "matrix.h"

namespace {

TEST(GeometryNumbers, FixedProductTruncatesTowardZero) {
  struct Case {
    LONG a;
    LONG b;
    LONG product;
  };
  const Case cases[] = {
      /* 0 */ {-65536, 98304, -98304},
      /* 1 */ {1, 1, 0},
      /* 2 */ {-1, 1, 0},  // -1/65536, not rounded down to -1
      /* 3 */ {98304, 98304, 147456},
      /* 4 */ {-3, 43691, -2},  // -131073 / 65536 = -2.00002, truncated
      /* 5 */ {-98304, -65537, 98305},
      /* 6 */ {INT32_MIN, 65536, INT32_MIN},
      // Bits 16 to 47 of 2^31 * 2^31: the top of the product is lost.
      /* 7 */ {INT32_MIN, INT32_MIN, 0},
      /* 8 */ {0x7FFFFFFF, 0x20000, -2},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(UTLCCMULT(cases[i].a, cases[i].b), cases[i].product) << "case " << i;
  }
}

TEST(GeometryNumbers, SixteenRootIteratesInIntegers) {
  struct Case {
    LONG n;
    LONG root;
  };
  const Case cases[] = {
      /* 0 */ {0, 0},
      /* 1 */ {1, 16},
      /* 2 */ {2, 23},
      /* 3 */ {3, 28},
      /* 4 */ {4, 32},
      /* 5 */ {-5, 0},
      /* 6 */ {99, 159},
      /* 7 */ {1000, 506},
      // The last value worked at n * 256, then the first worked on n and
      // scaled, which loses the last four bits.
      /* 8 */ {8388607, 46341},
      /* 9 */ {8388608, 46336},
      /* 10 */ {12345678, 56224},
      /* 11 */ {2147483647, 741456},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(UTLSQINT16(cases[i].n), cases[i].root) << "case " << i;
  }
}

TEST(GeometryNumbers, AbsoluteValueFlushesTinyValues) {
  struct Case {
    double x;
    double result;
  };
  const Case cases[] = {
      /* 0 */ {-2.5, 2.5},     /* 1 */ {3.25, 3.25}, /* 2 */ {9.9e-9, 0.0},
      /* 3 */ {-9.9e-9, 0.0},  /* 4 */ {1e-8, 1e-8}, /* 5 */ {-1e-8, 1e-8},
      /* 6 */ {-1e300, 1e300},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    double result = -1;
    UTLFABS(cases[i].x, &result);
    EXPECT_EQ(result, cases[i].result) << "case " << i;
  }
}

TEST(GeometryNumbers, VectorDifferenceWrapsAtSixteenBits) {
  POINT d{};
  UTLVECTORSUB({13, -4}, {20, 7}, &d);
  EXPECT_EQ(d.x, -7);
  EXPECT_EQ(d.y, -11);
  UTLVECTORSUB({32767, -32768}, {-1, 1}, &d);
  EXPECT_EQ(d.x, -32768);
  EXPECT_EQ(d.y, 32767);
}

TEST(GeometryNumbers, BoundingBoxIsYUp) {
  const POINT points[] = {{3, -2}, {-5, 9}, {11, 4}, {0, -7}, {2, 2}};
  RECT box{1, 1, 1, 1};
  UTLGETBBOX(points, 5, &box);
  EXPECT_EQ(box.left, -5);
  EXPECT_EQ(box.top, 9);
  EXPECT_EQ(box.right, 11);
  EXPECT_EQ(box.bottom, -7);

  UTLGETBBOX(points, 1, &box);
  EXPECT_EQ(box.left, 3);
  EXPECT_EQ(box.top, -2);
  EXPECT_EQ(box.right, 3);
  EXPECT_EQ(box.bottom, -2);

  for (INT16 count : {0, -3}) {
    box = {1, 1, 1, 1};
    UTLGETBBOX(points, count, &box);
    EXPECT_EQ(box.left | box.top | box.right | box.bottom, 0) << "count " << count;
  }
}

TEST(GeometryNumbers, FineAngleIsSignedTenthsOfADegree) {
  struct Case {
    POINT v, a, b;
    INT16 angle;
  };
  const Case cases[] = {
      /* 0 */ {{0, 0}, {10, 0}, {0, 10}, 900},
      /* 1 */ {{0, 0}, {0, 10}, {10, 0}, -900},
      /* 2 */ {{0, 0}, {0, 0}, {5, 5}, 0},   // a has no length
      /* 3 */ {{3, 4}, {13, 4}, {3, 4}, 0},  // nor has b
      /* 4 */ {{0, 0}, {10, 0}, {10, 0}, 0},
      // Straight back: no cross product, so the positive side.
      /* 5 */ {{0, 0}, {10, 0}, {-10, 0}, 1800},
      /* 6 */ {{0, 0}, {10, 0}, {-10, -1}, -1743},
      /* 7 */ {{1, -2}, {8, 5}, {-4, 9}, 694},
      /* 8 */ {{0, 0}, {7, 0}, {7, 1}, 81},
      /* 9 */ {{-40, 17}, {-40, 30}, {-45, 17}, 900},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(UTLGETFINEANGLEBETWEEN(cases[i].v, cases[i].a, cases[i].b), cases[i].angle) << "case " << i;
  }
}

}  // namespace
