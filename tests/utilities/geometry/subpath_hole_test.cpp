#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "subpath.h"

namespace {

constexpr BYTE kEnclosing = UTL_NODE_START | UTL_NODE_ENCLOSES;
constexpr BYTE kPlain = UTL_NODE_START;

// A path built one subpath at a time; add() answers the index of the new
// subpath's first node.
class Path {
 public:
  INT16 add_polygon(BYTE start, std::initializer_list<POINT> corners) {
    const INT16 first = static_cast<INT16>(m_points.size());
    for (POINT p : corners) {
      m_points.push_back(p);
      m_types.push_back(m_points.size() - 1 == static_cast<size_t>(first) ? start : UTL_NODE_LINE);
    }
    return first;
  }
  // A closed axis-aligned rectangle, traced counter-clockwise.
  INT16 add_box(BYTE start, INT16 left, INT16 bottom, INT16 right, INT16 top) {
    return add_polygon(start, {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}});
  }
  // A circle of radius r about (cx, cy) in four cubic arcs, from (cx + r, cy).
  INT16 add_circle(BYTE start, INT16 cx, INT16 cy, INT16 r) {
    const INT16 first = static_cast<INT16>(m_points.size());
    const INT16 k = static_cast<INT16>(r * 55 / 100);  // the usual 0.55 handle length
    const int arcs[4][3][2] = {{{r, k}, {k, r}, {0, r}},
                               {{-k, r}, {-r, k}, {-r, 0}},
                               {{-r, -k}, {-k, -r}, {0, -r}},
                               {{k, -r}, {r, -k}, {r, 0}}};
    push(cx + r, cy, start);
    for (const auto& arc : arcs) {
      push(cx + arc[0][0], cy + arc[0][1], UTL_NODE_CONTROL);
      push(cx + arc[1][0], cy + arc[1][1], UTL_NODE_CONTROL);
      push(cx + arc[2][0], cy + arc[2][1], UTL_NODE_CURVE);
    }
    return first;
  }

  BOOL hole(INT16 first, INT16 probe = 0) const {
    return UTLISSUBPATHHOLE_EX(m_points.data(), m_types.data(), count(), first, probe);
  }
  INT16 count() const { return static_cast<INT16>(m_points.size()); }
  const POINT* points() const { return m_points.data(); }
  const BYTE* types() const { return m_types.data(); }

 private:
  void push(int x, int y, BYTE type) {
    m_points.push_back({static_cast<INT16>(x), static_cast<INT16>(y)});
    m_types.push_back(type);
  }

  std::vector<POINT> m_points;
  std::vector<BYTE> m_types;
};

TEST(SubpathHole, InsideAnOddNumberOfEnclosingSubpaths) {
  Path one;
  const INT16 outer = one.add_box(kEnclosing, 0, 0, 100, 100);
  const INT16 inner = one.add_box(kPlain, 40, 45, 60, 70);
  EXPECT_EQ(one.hole(inner), 1);
  EXPECT_EQ(UTLISSUBPATHHOLE(one.points(), one.types(), one.count(), inner), 1);
  // The outer square is inside nothing.
  EXPECT_EQ(one.hole(outer), 0);

  Path two;
  two.add_box(kEnclosing, 0, 0, 100, 100);
  two.add_box(kEnclosing, -50, -50, 150, 150);
  const INT16 twice = two.add_box(kPlain, 40, 45, 60, 70);
  EXPECT_EQ(two.hole(twice), 0);

  Path three;
  three.add_box(kEnclosing, -50, -50, 150, 150);
  const INT16 middle = three.add_box(kEnclosing, 0, 0, 100, 100);
  const INT16 thrice = three.add_box(kPlain, 40, 45, 60, 70);
  three.add_box(kEnclosing, -90, -90, 190, 190);
  EXPECT_EQ(three.hole(thrice), 1);
  EXPECT_EQ(three.hole(middle), 0);
}

TEST(SubpathHole, OnlyMarkedSubpathsWhoseBoxHoldsTheSubpathEnclose) {
  Path unmarked;
  unmarked.add_box(kPlain, 0, 0, 100, 100);
  EXPECT_EQ(unmarked.hole(unmarked.add_box(kPlain, 40, 45, 60, 70)), 0);

  // The probe (40, 45) lies inside the marked square, but the subpath
  // reaches out of the square's box.
  Path sticking_out;
  sticking_out.add_box(kEnclosing, 0, 0, 100, 100);
  EXPECT_EQ(sticking_out.hole(sticking_out.add_box(kPlain, 40, 45, 140, 70)), 0);
}

TEST(SubpathHole, AVertexStraightAboveTheProbe) {
  // A diamond: the ray from (50, 20) meets its top vertex, whose edges leave
  // to either side, so that vertex is one crossing.
  Path diamond;
  diamond.add_polygon(kEnclosing, {{50, 0}, {100, 50}, {50, 100}, {0, 50}, {50, 0}});
  EXPECT_EQ(diamond.hole(diamond.add_box(kPlain, 50, 20, 60, 30)), 1);

  // A square with a notch cut in from the left whose tip (50, 70) is above
  // the probe: both edges leave the tip to the left, the ray only grazes it,
  // and the top edge is the one crossing.
  Path notched;
  notched.add_polygon(kEnclosing, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 70}, {0, 40}, {0, 0}});
  EXPECT_EQ(notched.hole(notched.add_box(kPlain, 50, 20, 60, 30)), 1);
  // From inside the notch the ray crosses the notch's upper edge as well as
  // the top edge.
  EXPECT_EQ(notched.hole(notched.add_box(kPlain, 20, 55, 25, 60)), 0);
}

TEST(SubpathHole, CurvedOutlinesAreFollowed) {
  Path path;
  path.add_circle(kEnclosing, 0, 0, 100);
  EXPECT_EQ(path.hole(path.add_box(kPlain, -5, -5, 5, 5)), 1);
  // The corners of the circle's box are outside the circle.
  EXPECT_EQ(path.hole(path.add_box(kPlain, 80, 80, 90, 90)), 0);
  // The probe node decides: (70, 20) is inside, (95, 60) outside.
  const INT16 straddling = path.add_box(kPlain, 70, 20, 95, 60);
  EXPECT_EQ(path.hole(straddling, 0), 1);
  EXPECT_EQ(path.hole(straddling, 2), 0);
}

TEST(SubpathHole, ProbeOutsideTheArraysIsNoHole) {
  Path path;
  path.add_box(kEnclosing, 0, 0, 100, 100);
  const INT16 inner = path.add_box(kPlain, 40, 45, 60, 70);
  EXPECT_EQ(path.hole(inner, 4), 1);
  EXPECT_EQ(path.hole(inner, 5), 0);
  EXPECT_EQ(path.hole(inner, -inner - 1), 0);
  EXPECT_EQ(path.hole(path.count()), 0);
}

}  // namespace
