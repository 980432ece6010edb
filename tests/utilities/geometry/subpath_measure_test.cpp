#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "subpath.h"

namespace {

constexpr BYTE kStart = UTL_NODE_START;
constexpr BYTE kLine = UTL_NODE_LINE;
constexpr BYTE kCurve = UTL_NODE_CURVE;
constexpr BYTE kControl = UTL_NODE_CONTROL;

TEST(SubpathMeasure, NodeCountRunsToTheNextStart) {
  // Three subpaths: 0-3, 4-8 (with a curve, and low bits that do not change
  // a node's class), 9.
  const BYTE types[] = {kStart | UTL_NODE_ENCLOSES,
                        kLine,
                        kLine,
                        kLine,
                        kStart,
                        kControl | 3,
                        kControl,
                        kCurve | 5,
                        kLine,
                        kStart | 0x3F};
  struct Case {
    INT16 first;
    INT16 count;
    INT16 nodes;
  };
  const Case cases[] = {
      /* 0 */ {0, 10, 4},
      /* 1 */ {4, 10, 5},
      /* 2 */ {9, 10, 1},
      // The node count cuts the subpath short.
      /* 3 */ {4, 7, 3},
      /* 4 */ {0, 1, 1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(UTLCOUNTNODESINSUBPATH(types + cases[i].first, cases[i].first, cases[i].count), cases[i].nodes)
        << "case " << i;
  }
}

TEST(SubpathMeasure, AreaIsTheSignedTrapezoidSum) {
  struct Case {
    std::vector<POINT> points;
    LONG area;
  };
  const Case cases[] = {
      // Counter-clockwise in y-up terms: twice the area, negated.
      /* 0 */ {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, -200},
      /* 1 */ {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 200},
      /* 2 */ {{{2, 3}, {9, 4}, {6, 11}, {2, 3}}, -52},
      // No closing term: the open triangle counts its two edges only.
      /* 3 */ {{{2, 3}, {9, 4}, {6, 11}}, 4},
      /* 4 */ {{{5, 5}}, 0},
      /* 5 */ {{{-300, -200}, {400, -250}, {100, 500}, {-300, -200}}, -510000},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::vector<POINT>& p = cases[i].points;
    EXPECT_EQ(UTLSUBPATHAREA(p.data(), static_cast<INT16>(p.size())), cases[i].area) << "case " << i;
  }
  const POINT none[] = {{1, 2}};
  EXPECT_EQ(UTLSUBPATHAREA(none, 0), 0);
}

TEST(SubpathMeasure, SortOrdersTheFirstCountValues) {
  struct Case {
    std::vector<INT16> values;
    INT16 count;
    std::vector<INT16> sorted;
  };
  const Case cases[] = {
      /* 0 */ {{5, -3, 9, -3, 0, 32767, -32768}, 7, {-32768, -3, -3, 0, 5, 9, 32767}},
      /* 1 */ {{4, 3, 2, 1, 0}, 3, {2, 3, 4, 1, 0}},
      /* 2 */ {{7}, 1, {7}},
      /* 3 */ {{2, 1}, 0, {2, 1}},
      /* 4 */ {{2, 1}, -4, {2, 1}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<INT16> values = cases[i].values;
    EXPECT_EQ(UTLSORTINTARRAY(values.data(), cases[i].count), cases[i].count - 1) << "case " << i;
    EXPECT_EQ(values, cases[i].sorted) << "case " << i;
  }
}

TEST(LineIntersection, CrossingsAndMisses) {
  struct Case {
    INT16 x1, y1, x2, y2, x3, y3, x4, y4;
    BOOL crosses;
    INT16 x, y;
  };
  const Case cases[] = {
      /* 0 */ {0, 0, 10, 10, 0, 10, 10, 0, 1, 5, 5},
      /* 1 */ {0, 0, 10, 0, 0, 1, 10, 1, 0, 0, 0},       // parallel, boxes apart
      /* 2 */ {0, 0, 10, 2, 0, 1, 10, 3, 0, 0, 0},       // parallel, boxes overlap
      /* 3 */ {0, 0, 10, 10, 20, 0, 30, 10, 0, 0, 0},    // boxes apart in x
      /* 4 */ {0, 0, 10, 10, 0, 10, 4, 6, 0, 0, 0},      // the lines cross past (4, 6)
      /* 5 */ {0, 0, 10, 10, 10, 10, 20, 0, 1, 10, 10},  // shared end point
      /* 6 */ {0, 0, 10, 0, 4, -5, 4, 0, 1, 4, 0},       // T junction
      // Collinear and overlapping: the first segment's start, even where it
      // lies outside the second segment.
      /* 7 */ {2, 0, 8, 0, 0, 0, 10, 0, 1, 2, 0},
      /* 8 */ {0, 0, 10, 0, 5, 0, 20, 0, 1, 0, 0},
      // Positions round half away from zero.
      /* 9 */ {0, 0, 3, 1, 1, 0, 1, 5, 1, 1, 0},
      /* 10 */ {0, 0, 2, 1, 1, -5, 1, 5, 1, 1, 1},
      /* 11 */ {0, 0, -2, -1, -1, -5, -1, 5, 1, -1, -1},
      /* 12 */ {-7, 3, 13, -9, -4, -8, 9, 6, 1, 1, -2},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    INT16 x = -99;
    INT16 y = -99;
    EXPECT_EQ(UTLLINEINTERSECTION(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.crosses) << "case " << i;
    if (c.crosses) {
      EXPECT_EQ(x, c.x) << "case " << i;
      EXPECT_EQ(y, c.y) << "case " << i;
    } else {
      EXPECT_EQ(x, -99) << "case " << i << ": a miss stores nothing";
      EXPECT_EQ(y, -99) << "case " << i << ": a miss stores nothing";
    }
  }
}

}  // namespace
