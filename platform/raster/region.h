// Regions as sets of disjoint rectangles, in whatever coordinates their
// owner uses (device coordinates for clip regions).
#pragma once

#include <vector>

namespace pnv::raster {

// Right and bottom are exclusive, as in RECT.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool empty() const { return left >= right || top >= bottom; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// The overlap of a and b; empty (all zero) when they do not meet.
Rect intersect(const Rect& a, const Rect& b);
Rect offset(const Rect& r, int dx, int dy);

class Region {
 public:
  enum class Op { kAnd, kOr, kXor, kDiff };

  Region() = default;
  explicit Region(const Rect& rect);

  const std::vector<Rect>& rects() const { return m_rects; }
  bool empty() const { return m_rects.empty(); }
  bool contains(int x, int y) const;
  bool overlaps(const Rect& rect) const;
  Rect bounds() const;
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int kind() const;

  void offset(int dx, int dy);
  void intersect(const Rect& rect);
  static Region combine(const Region& a, const Region& b, Op op);

  // Same set of points, whatever the decomposition.
  bool same_area(const Region& other) const;

 private:
  std::vector<Rect> m_rects;
};

}  // namespace pnv::raster
