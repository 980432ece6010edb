#include "region.h"

#include <algorithm>
#include <utility>

#include "gdi.h"

namespace pnv::raster {

Rect intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  return r.empty() ? Rect{} : r;
}

Rect offset(const Rect& r, int dx, int dy) { return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

Region::Region(const Rect& rect) {
  if (!rect.empty()) m_rects.push_back(rect);
}

bool Region::contains(int x, int y) const {
  return std::any_of(m_rects.begin(), m_rects.end(), [&](const Rect& r) { return r.contains(x, y); });
}

bool Region::overlaps(const Rect& rect) const {
  return std::any_of(m_rects.begin(), m_rects.end(),
                     [&](const Rect& r) { return !raster::intersect(r, rect).empty(); });
}

Rect Region::bounds() const {
  if (m_rects.empty()) return Rect{};
  Rect b = m_rects.front();
  for (const Rect& r : m_rects) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

int Region::kind() const {
  if (m_rects.empty()) return NULLREGION;
  return m_rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void Region::offset(int dx, int dy) {
  for (Rect& r : m_rects) r = raster::offset(r, dx, dy);
}

void Region::intersect(const Rect& rect) {
  std::vector<Rect> kept;
  for (const Rect& r : m_rects) {
    Rect i = raster::intersect(r, rect);
    if (!i.empty()) kept.push_back(i);
  }
  m_rects = std::move(kept);
}

namespace {

bool keeps(Region::Op op, bool in_a, bool in_b) {
  switch (op) {
    case Region::Op::kAnd:
      return in_a && in_b;
    case Region::Op::kOr:
      return in_a || in_b;
    case Region::Op::kXor:
      return in_a != in_b;
    case Region::Op::kDiff:
      return in_a && !in_b;
  }
  return false;
}

bool covers(const std::vector<Rect>& rects, int x, int y) {
  return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) { return r.contains(x, y); });
}

std::vector<int> sorted_edges(const std::vector<Rect>& a, const std::vector<Rect>& b, bool horizontal) {
  std::vector<int> edges;
  for (const auto* list : {&a, &b}) {
    for (const Rect& r : *list) {
      edges.push_back(horizontal ? r.left : r.top);
      edges.push_back(horizontal ? r.right : r.bottom);
    }
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

}  // namespace

// The plane is cut into a grid at every edge of both operands; each cell is
// wholly inside or outside each operand, so the result is the cells the
// operation keeps, joined into runs along each band and bands with equal
// runs joined downwards. Regions here hold a handful of rectangles, so the
// quadratic walk costs nothing.
Region Region::combine(const Region& a, const Region& b, Op op) {
  const std::vector<int> xs = sorted_edges(a.m_rects, b.m_rects, true);
  const std::vector<int> ys = sorted_edges(a.m_rects, b.m_rects, false);
  struct Band {
    int top;
    int bottom;
    std::vector<std::pair<int, int>> runs;
  };
  std::vector<Band> bands;
  for (size_t j = 0; j + 1 < ys.size(); ++j) {
    Band band{ys[j], ys[j + 1], {}};
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      if (!keeps(op, covers(a.m_rects, xs[i], ys[j]), covers(b.m_rects, xs[i], ys[j]))) continue;
      if (!band.runs.empty() && band.runs.back().second == xs[i]) {
        band.runs.back().second = xs[i + 1];
      } else {
        band.runs.emplace_back(xs[i], xs[i + 1]);
      }
    }
    if (band.runs.empty()) continue;
    if (!bands.empty() && bands.back().bottom == band.top && bands.back().runs == band.runs) {
      bands.back().bottom = band.bottom;
    } else {
      bands.push_back(std::move(band));
    }
  }
  Region result;
  for (const Band& band : bands) {
    for (const auto& run : band.runs) result.m_rects.push_back(Rect{run.first, band.top, run.second, band.bottom});
  }
  return result;
}

bool Region::same_area(const Region& other) const { return combine(*this, other, Op::kXor).empty(); }

}  // namespace pnv::raster
