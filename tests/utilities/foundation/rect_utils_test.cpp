#include <gtest/gtest.h>

#include "utils.h"

namespace {

bool same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string show(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

struct PairCase {
  RECT a;
  RECT b;
  RECT result;
  BOOL nonempty;
};

TEST(RectUtils, UnionIsYUp) {
  const PairCase cases[] = {
      /* 0 */ {{0, 10, 10, 0}, {5, 20, 20, 5}, {0, 20, 20, 0}, 1},
      /* 1 */ {{-7, 3, -2, -9}, {4, 11, 6, 8}, {-7, 11, 6, -9}, 1},
      // Two y-down rectangles: the union comes out inverted and empty.
      /* 2 */ {{0, 0, 10, 10}, {2, 3, 4, 5}, {0, 3, 10, 5}, 0},
      /* 3 */ {{3, 5, 3, 1}, {3, 5, 3, 1}, {3, 5, 3, 1}, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    RECT a = cases[i].a;
    EXPECT_EQ(UTLUNIONRECT(&a, &cases[i].b), cases[i].nonempty) << "case " << i;
    EXPECT_TRUE(same(a, cases[i].result)) << "case " << i << ": " << show(a);
  }
}

TEST(RectUtils, IntersectionIsYUp) {
  const PairCase cases[] = {
      /* 0 */ {{0, 10, 10, 0}, {5, 20, 20, 5}, {5, 10, 10, 5}, 1},
      /* 1 */ {{0, 10, 10, 0}, {20, 40, 30, 30}, {20, 10, 10, 30}, 0},
      // Touching edges share no area.
      /* 2 */ {{0, 10, 10, 0}, {10, 10, 20, 0}, {10, 10, 10, 0}, 0},
      /* 3 */ {{-5, 9, 7, -3}, {-1, 2, 3, -8}, {-1, 2, 3, -3}, 1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    RECT a = cases[i].a;
    EXPECT_EQ(UTLINTERSECTRECT(&a, &cases[i].b), cases[i].nonempty) << "case " << i;
    EXPECT_TRUE(same(a, cases[i].result)) << "case " << i << ": " << show(a);
  }
}

TEST(RectUtils, PointInRectTakesEdgesAndEitherOrientation) {
  struct Case {
    RECT rect;
    POINT point;
    BOOL inside;
  };
  const Case cases[] = {
      /* 0 */ {{0, 10, 10, 0}, {5, 5}, 1},
      /* 1 */ {{0, 0, 10, 10}, {5, 5}, 1},
      /* 2 */ {{0, 10, 10, 0}, {0, 0}, 1},
      /* 3 */ {{0, 10, 10, 0}, {10, 10}, 1},
      /* 4 */ {{0, 10, 10, 0}, {0, 10}, 1},
      /* 5 */ {{0, 10, 10, 0}, {11, 5}, 0},
      /* 6 */ {{0, 10, 10, 0}, {5, -1}, 0},
      /* 7 */ {{0, 0, 10, 10}, {5, 11}, 0},
      /* 8 */ {{0, 10, 10, 0}, {-1, 5}, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(UTLPTINRECT(&cases[i].rect, cases[i].point), cases[i].inside) << "case " << i;
  }
}

TEST(RectUtils, FlipSwapsTopAndBottom) {
  RECT r = {1, 20, 30, 4};
  EXPECT_EQ(VRNFLIPRECTWIN(&r), 20);
  EXPECT_TRUE(same(r, {1, 4, 30, 20}));
  EXPECT_EQ(VRNFLIPRECTWIN(&r), 4);
  EXPECT_TRUE(same(r, {1, 20, 30, 4}));
}

TEST(RectUtils, CenteredSquareKeepsTheOrientation) {
  struct Case {
    RECT rect;
    RECT square;
  };
  const Case cases[] = {
      // y-down
      /* 0 */ {{0, 0, 20, 10}, {5, 0, 15, 10}},
      /* 1 */ {{0, 0, 10, 20}, {0, 5, 10, 15}},
      // odd differences: the halves truncate toward zero
      /* 2 */ {{0, 0, 15, 10}, {2, 0, 13, 10}},
      /* 3 */ {{3, 4, 10, 17}, {3, 7, 10, 14}},
      // y-up
      /* 4 */ {{0, 10, 20, 0}, {5, 10, 15, 0}},
      /* 5 */ {{0, 20, 10, 0}, {0, 15, 10, 5}},
      /* 6 */ {{-4, 7, 3, -8}, {-4, 3, 3, -4}},
      /* 7 */ {{5, 5, 5, 9}, {5, 7, 5, 7}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const RECT r = cases[i].rect;
    const RECT square = UTLGETCENTEREDSQUAREINRECT(&r);
    EXPECT_TRUE(same(square, cases[i].square)) << "case " << i << ": " << show(square);
  }
}

}  // namespace
