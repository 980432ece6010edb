// Whether a subpath is a hole: it is when a ray from one of its nodes
// straight up (toward larger y) crosses the outlines of the enclosing
// subpaths an odd number of times.
#include <algorithm>

#include "export_guard.h"
#include "fixed_math.h"
#include "matrix.h"
#include "subpath.h"
#include "utils.h"

namespace pnv::utl::geometry {
namespace {

// A curve is followed as a polyline of at most this many pieces, and of at
// least two.
constexpr int kMaxCurvePieces = 32;
constexpr int kMinCurvePieces = 2;

// Counts what the upward ray from the probe meets. A vertex straight above
// the probe is seen through the sides its two edges leave to: one to each
// side makes both left and right odd, which counts as one crossing at the
// end.
class RayCount {
 public:
  explicit RayCount(POINT probe) : m_probe(probe) {}

  void segment(POINT a, POINT e) {
    const POINT p = m_probe;
    if (a.x == p.x) {
      if (a.y <= p.y) return;
      if (e.x > p.x) ++m_right;
      if (e.x < p.x) ++m_left;
    } else if (e.x == p.x) {
      if (e.y <= p.y) return;
      if (a.x < p.x) {
        ++m_left;
      } else {
        ++m_right;
      }
    } else if ((a.x < p.x && p.x < e.x) || (e.x < p.x && p.x < a.x)) {
      spanning_segment(a, e);
    }
  }

  bool odd() const {
    int crossings = m_crossings;
    if (m_left % 2 == 1 && m_right % 2 == 1) ++crossings;
    return crossings % 2 == 1;
  }

 private:
  void spanning_segment(POINT a, POINT e) {
    const POINT p = m_probe;
    if (a.y > p.y && e.y > p.y) {
      ++m_crossings;
      return;
    }
    if (a.y < p.y && e.y < p.y) return;
    INT16 x;
    INT16 y;
    if (UTLLINEINTERSECTION(a.x, a.y, e.x, e.y, p.x, p.y, p.x, std::max(a.y, e.y), &x, &y) && y > p.y) ++m_crossings;
  }

  POINT m_probe;
  int m_crossings = 0;
  int m_left = 0;
  int m_right = 0;
};

double cubic(int v0, int v1, int v2, int v3, double t) {
  return v0 + t * (3 * (v1 - v0) + t * (3 * (v0 - 2 * v1 + v2) + t * (3 * (v1 - v2) + v3 - v0)));
}

// The four points of a curve all lie on one side of the ray's line, or all
// below its start, so the curve cannot meet the ray.
bool curve_misses(const POINT* c, POINT p) {
  const auto all = [c](auto test) { return std::all_of(c, c + 4, test); };
  return all([p](POINT q) { return q.x < p.x; }) || all([p](POINT q) { return q.x > p.x; }) ||
         all([p](POINT q) { return q.y < p.y; });
}

int curve_pieces(const POINT* c) {
  const auto [min_x, max_x] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
  const auto [min_y, max_y] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
  const int extent = std::max(max_x - min_x, max_y - min_y);
  return std::clamp(extent / 4, kMinCurvePieces, kMaxCurvePieces);
}

// c holds the start, the two control points and the end.
void count_curve(RayCount& ray, const POINT* c, POINT probe) {
  if (curve_misses(c, probe)) return;
  const int pieces = curve_pieces(c);
  POINT previous = c[0];
  for (int m = 1; m <= pieces; ++m) {
    POINT next = c[3];
    if (m < pieces) {
      const double t = static_cast<double>(m) / pieces;
      next.x = low_word(round_away(cubic(c[0].x, c[1].x, c[2].x, c[3].x, t)));
      next.y = low_word(round_away(cubic(c[0].y, c[1].y, c[2].y, c[3].y, t)));
    }
    ray.segment(previous, next);
    previous = next;
  }
}

bool is_start(const BYTE* types, int i) { return UTL_NODE_CLASS(types[i]) == UTL_NODE_START; }

RECT subpath_box(const POINT* points, const BYTE* types, int count, int first) {
  RECT box;
  const INT16 nodes = UTLCOUNTNODESINSUBPATH(types + first, static_cast<INT16>(first), static_cast<INT16>(count));
  UTLGETBBOX(points + first, nodes, &box);
  return box;
}

bool contains(const RECT& outer, const RECT& inner) {
  RECT united = outer;
  UTLUNIONRECT(&united, &inner);
  return united.left == outer.left && united.top == outer.top && united.right == outer.right &&
         united.bottom == outer.bottom;
}

// Walks the outline of the subpath starting at first past the ray.
void count_subpath(RayCount& ray, const POINT* points, const BYTE* types, int count, int first, POINT probe) {
  for (int j = first + 1; j < count && !is_start(types, j); ++j) {
    const BYTE node = UTL_NODE_CLASS(types[j]);
    if (node == UTL_NODE_LINE) {
      ray.segment(points[j - 1], points[j]);
    } else if (node == UTL_NODE_CURVE && j - first > 2) {
      count_curve(ray, points + j - 3, probe);
    }
  }
}

bool is_hole(const POINT* points, const BYTE* types, int count, int first, int probe_offset) {
  const int probe_index = first + probe_offset;
  // Nodes outside the arrays cannot be looked at.
  if (first < 0 || first >= count || probe_index < 0 || probe_index >= count) return false;
  const POINT probe = points[probe_index];
  const RECT box = subpath_box(points, types, count, first);
  RayCount ray(probe);
  for (int d = 0; d < count - 1; ++d) {
    if (!is_start(types, d) || d == first || (types[d] & UTL_NODE_ENCLOSES) == 0) continue;
    if (!contains(subpath_box(points, types, count, d), box)) continue;
    count_subpath(ray, points, types, count, d, probe);
  }
  return ray.odd();
}

}  // namespace
}  // namespace pnv::utl::geometry

extern "C" {

PNV_API BOOL UTLISSUBPATHHOLE_EX(const POINT FAR* points, const BYTE FAR* types, INT16 count, INT16 first,
                                 INT16 probe) noexcept {
  return pnv::utl::geometry::is_hole(points, types, count, first, probe) ? 1 : 0;
}

PNV_API BOOL UTLISSUBPATHHOLE(const POINT FAR* points, const BYTE FAR* types, INT16 count, INT16 first) noexcept {
  return UTLISSUBPATHHOLE_EX(points, types, count, first, 0);
}

}  // extern "C"
