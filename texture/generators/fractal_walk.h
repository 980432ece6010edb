// The walks over a displacement level that the fractal generators share, and
// the two ways of writing a point: one grey byte, or the three channels of a
// pixel in turn.
//
// A walk visits the points of one part of a level in the fixed order that
// decides which draw lands where, and hands each point to a point writer with
// the mean of its neighbours: mean(k) averages the neighbours' byte k of the
// pixel, read just before that byte of the point is written.
#pragma once

#include <array>
#include <cstdint>

#include "fractal_displacement.h"

namespace pnv::texture {

// The field byte of the pixel, displaced by one offset.
class GreyPoint {
 public:
  explicit GreyPoint(const BoundedOffset& offset) : m_offset(offset) {}

  template <class Draws, class Mean>
  void put(uint8_t* point, Draws& draws, Mean&& mean) const {
    *point = m_offset.displace(mean(0u), draws.next());
  }

 private:
  const BoundedOffset& m_offset;
};

inline constexpr unsigned kChannels = 3;
// Red, green, blue: the byte of the pixel each channel lives in.
inline constexpr std::array<uint32_t, kChannels> kChannelByte = {2, 1, 0};
using ChannelOffsets = std::array<BoundedOffset, kChannels>;

// Red, green and blue in turn, each with its own offset and its own draw.
class ColourPoint {
 public:
  explicit ColourPoint(const ChannelOffsets& offsets) : m_offsets(offsets) {}

  template <class Draws, class Mean>
  void put(uint8_t* pixel, Draws& draws, Mean&& mean) const {
    for (unsigned ch = 0; ch < kChannels; ++ch) {
      const uint32_t byte = kChannelByte[ch];
      pixel[byte] = m_offsets[ch].displace(mean(byte), draws.next());
    }
  }

 private:
  const ChannelOffsets& m_offsets;
};

// Midpoints along the lattice rows j * u, j in [begin, end): the mean of the
// two lattice points beside each.
template <class Lattice, class Point, class Draws>
void walk_row_midpoints(const Lattice& at, uint32_t n, uint32_t u, uint32_t begin, uint32_t end, const Point& point,
                        Draws& draws) {
  const uint32_t h = u / 2;
  for (uint32_t j = begin; j < end; ++j) {
    uint8_t* line = at.row(j * u);
    for (uint32_t c = 0; c + u < n; c += u) {
      const uint32_t left = at.column(c);
      const uint32_t right = at.column(c + u);
      point.put(line + at.column(c + h), draws, [&](uint32_t k) { return average2(line[left + k], line[right + k]); });
    }
  }
}

// Midpoints down the lattice columns j * u, j in [begin, end), column by
// column: the mean of the lattice points above and below.
template <class Lattice, class Point, class Draws>
void walk_column_midpoints(const Lattice& at, uint32_t n, uint32_t u, uint32_t begin, uint32_t end, const Point& point,
                           Draws& draws) {
  const uint32_t h = u / 2;
  for (uint32_t j = begin; j < end; ++j) {
    const uint32_t column = at.column(j * u);
    for (uint32_t r = 0; r + u < n; r += u) {
      const uint8_t* top = at.row(r) + column;
      const uint8_t* bottom = at.row(r + u) + column;
      point.put(at.row(r + h) + column, draws, [&](uint32_t k) { return average2(top[k], bottom[k]); });
    }
  }
}

// Cell centres of cells of side u on the lattice rows j * u, j in
// [begin, end): the mean of the cell's four corners.
template <class Lattice, class Point, class Draws>
void walk_centres(const Lattice& at, uint32_t n, uint32_t u, uint32_t begin, uint32_t end, const Point& point,
                  Draws& draws) {
  const uint32_t h = u / 2;
  for (uint32_t j = begin; j < end; ++j) {
    const uint32_t a = j * u;
    const uint8_t* top = at.row(a);
    uint8_t* middle = at.row(a + h);
    const uint8_t* bottom = at.row(a + u);
    for (uint32_t b = 0; b + u < n; b += u) {
      const uint32_t left = at.column(b);
      const uint32_t right = at.column(b + u);
      point.put(middle + at.column(b + h), draws, [&](uint32_t k) {
        return average4(top[left + k], top[right + k], bottom[left + k], bottom[right + k]);
      });
    }
  }
}

// The midpoints of the four borders, cell by cell: left, right, bottom, top,
// each the mean of its two border neighbours and the centre-side one.
template <class Lattice, class Point, class Draws>
void walk_borders(const Lattice& at, uint32_t n, uint32_t u, const Point& point, Draws& draws) {
  const uint32_t h = u / 2;
  const uint32_t last = n - 1;
  const auto from_three = [&](uint32_t r, uint32_t c, uint32_t r1, uint32_t c1, uint32_t r2, uint32_t c2, uint32_t r3,
                              uint32_t c3) {
    const uint8_t* p1 = at.at(r1, c1);
    const uint8_t* p2 = at.at(r2, c2);
    const uint8_t* p3 = at.at(r3, c3);
    point.put(at.at(r, c), draws, [&](uint32_t k) { return average3(p1[k], p2[k], p3[k]); });
  };
  for (uint32_t a = 0; a + u < n; a += u) {
    const uint32_t a2 = a + u;
    const uint32_t mid = a + h;
    from_three(mid, 0, a, 0, a2, 0, mid, h);                  // left
    from_three(mid, last, a, last, a2, last, mid, last - h);  // right
    from_three(last, mid, last, a, last, a2, last - h, mid);  // bottom
    from_three(0, mid, 0, a, 0, a2, h, mid);                  // top
  }
}

// Four-neighbour midpoints inside the border on the rows first_row + j * u,
// j in [begin, end), at the columns first_column, first_column + u, ...: the
// vertical edges (first_row = u / 2, first_column = u), the horizontal ones
// (first_row = u, first_column = u / 2), or the cell centres from the edge
// midpoints around them (both u / 2).
template <class Lattice, class Point, class Draws>
void walk_inner_edges(const Lattice& at, uint32_t n, uint32_t u, uint32_t first_row, uint32_t first_column,
                      uint32_t begin, uint32_t end, const Point& point, Draws& draws) {
  const uint32_t h = u / 2;
  for (uint32_t j = begin; j < end; ++j) {
    const uint32_t r = first_row + j * u;
    const uint8_t* above = at.row(r - h);
    uint8_t* line = at.row(r);
    const uint8_t* below = at.row(r + h);
    for (uint32_t c = first_column; c < n - 1; c += u) {
      const uint32_t here = at.column(c);
      const uint32_t left = at.column(c - h);
      const uint32_t right = at.column(c + h);
      point.put(line + here, draws, [&](uint32_t k) {
        return average4(above[here + k], line[left + k], below[here + k], line[right + k]);
      });
    }
  }
}

// One level over cells of side u, in the order that fixes where each draw
// lands: cell centres, the four borders, inner vertical edges, inner
// horizontal edges. Each pass reads only points of earlier passes (apart from
// where the index map folds, which the banding keeps in order). `passes` runs
// them: pass(first, step, count, reach, points_per_line, fn(begin, end, draws))
// over lines that may be banded, serial(points, fn(draws)) in one go.
template <class Lattice, class Point, class Passes>
void walk_level(const Lattice& at, uint32_t n, uint32_t u, const Point& centre, const Point& edge, Passes& passes) {
  const uint32_t h = u / 2;
  const uint32_t cells = (n - 1) / u;
  passes.pass(h, u, cells, h, cells,
              [&](uint32_t begin, uint32_t end, auto& draws) { walk_centres(at, n, u, begin, end, centre, draws); });
  passes.serial(4 * uint64_t{cells}, [&](auto& draws) { walk_borders(at, n, u, edge, draws); });
  passes.pass(h, u, cells, h, cells - 1, [&](uint32_t begin, uint32_t end, auto& draws) {
    walk_inner_edges(at, n, u, h, u, begin, end, edge, draws);
  });
  passes.pass(u, u, cells - 1, h, cells, [&](uint32_t begin, uint32_t end, auto& draws) {
    walk_inner_edges(at, n, u, u, h, begin, end, edge, draws);
  });
}

}  // namespace pnv::texture
