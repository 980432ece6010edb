#include "grain_fields.h"

#include <memory>
#include <new>

#include "fractal_bands.h"
#include "random_blocks.h"
#include "random_source.h"
#include "worker_pool.h"

namespace pnv::texture {
namespace {

uint8_t clamped(int32_t v) { return clamp_byte(v); }

// The rules as 16-bit signed divisions truncating toward zero. Draws are made
// in the order they appear; the generator is held in a local chain for the
// whole field.
template <class Draws>
class Jitter {
 public:
  explicit Jitter(Draws& draws) : m_draws(draws) {}

  // One jitter draw: 0, 1 or 2.
  int32_t next() { return m_draws.next() % 3; }

  uint8_t walk_step(uint8_t from) { return clamped(from + next() - 1); }
  uint8_t from_two(uint8_t a, uint8_t b) {
    const int32_t j1 = next();
    const int32_t j2 = next();
    return clamped(s16(2 * (a + b + j1 + j2 - 1)) / 4);
  }
  uint8_t from_three(uint8_t a, uint8_t b, uint8_t c) {
    const int32_t j1 = next();
    const int32_t j2 = next();
    const int32_t j3 = next();
    return clamped(s16(2 * (a + b + c + j1 + j2 + j3) - 3) / 6);
  }

 private:
  Draws& m_draws;
};

// A line of the field: `count` bytes `step` bytes apart.
struct Line {
  uint8_t* first;
  int32_t step;
  uint8_t& operator[](uint32_t i) const { return first[static_cast<int64_t>(i) * step]; }
};

// Line k - 1 from line k, from its last element to its first.
template <class Draws>
void derive(const Line& from, const Line& to, uint32_t length, Jitter<Draws>& j) {
  to[length - 1] = j.from_two(from[length - 1], from[length - 2]);
  for (uint32_t i = length - 2; i >= 1; --i) to[i] = j.from_three(from[i - 1], from[i], from[i + 1]);
  to[0] = j.from_two(from[0], from[1]);
}

// Each line depends on the one before, but the draws do not: large fields
// take the draws of groups of lines in advance on several threads, filling
// the next group's buffer while this thread derives the lines of the current
// one.
constexpr uint64_t kGroupDraws = uint64_t{1} << 23;

class GroupedDraws {
 public:
  GroupedDraws(uint64_t per_group, uint64_t total, uint32_t fill_parts)
      : m_origin(random_state()),
        m_total(total),
        m_per_group(per_group),
        m_fill_parts(fill_parts),
        m_current(new (std::nothrow) uint16_t[per_group]),
        m_next(new (std::nothrow) uint16_t[per_group]) {}

  bool ok() const { return m_current && m_next; }

  // Fills group 0, then for each group runs derive(cursor) on one part while
  // the other parts fill the group after it; leaves the thread's generator
  // after the last draw.
  template <class Derive>
  void run(Derive&& derive) {
    fill(m_current.get(), 0);
    for (uint64_t first = 0; first < m_total; first += m_per_group) {
      const uint64_t next = first + m_per_group;
      const uint32_t fill_parts = next < m_total ? m_fill_parts : 0;
      for_parts(1 + fill_parts, [&](uint32_t part) {
        if (part == 0) {
          DrawCursor cursor(m_current.get());
          derive(cursor);
        } else {
          fill_part(m_next.get(), next, part - 1, fill_parts);
        }
      });
      std::swap(m_current, m_next);
    }
    set_random_state(m_after);
  }

 private:
  uint64_t group_size(uint64_t first) const { return m_total - first < m_per_group ? m_total - first : m_per_group; }

  void fill(uint16_t* out, uint64_t first) {
    for_parts(m_fill_parts, [&](uint32_t part) { fill_part(out, first, part, m_fill_parts); });
  }

  // Part `part` of `parts` of the group starting at draw `first`.
  void fill_part(uint16_t* out, uint64_t first, uint32_t part, uint32_t parts) {
    const uint64_t size = group_size(first);
    const uint64_t begin = size * part / parts;
    const uint64_t end = size * (part + 1) / parts;
    const RandomState after = draw_range(m_origin, first + begin, out + begin, end - begin);
    if (first + end == m_total) m_after = after;
  }

  RandomState m_origin;
  RandomState m_after;
  uint64_t m_total;
  uint64_t m_per_group;
  uint32_t m_fill_parts;
  std::unique_ptr<uint16_t[]> m_current;
  std::unique_ptr<uint16_t[]> m_next;
};

// Derives lines lines - 2 .. 0; false when that is not worth splitting or
// the buffers cannot be had, before anything is drawn.
template <typename LineOf>
bool derive_grouped(LineOf& line, uint32_t lines, uint32_t length) {
  const uint64_t per_line = 3 * uint64_t{length} - 2;
  const uint64_t total = per_line * (lines - 1);
  const uint32_t threads = part_count(total, kDrawsPerPart);
  if (threads <= 2) return false;
  const uint64_t group_lines = kGroupDraws / per_line > 0 ? kGroupDraws / per_line : 1;
  GroupedDraws draws(group_lines * per_line, total, threads - 1);
  if (!draws.ok()) return false;
  uint32_t k = lines - 1;
  draws.run([&](DrawCursor& cursor) {
    Jitter j(cursor);
    for (uint64_t m = 0; m < group_lines && k >= 1; ++m, --k) derive(line(k), line(k - 1), length, j);
  });
  return true;
}

// Walks along `edge` from its last element to its first, then derives line
// k - 1 from line k for k = lines - 1 .. 1. `line(k)` gives line k; every
// line has `length` >= 2 elements.
template <typename LineOf>
void grain(LineOf line, uint32_t lines, uint32_t length) {
  {
    RandomStream draws;
    Jitter j(draws);
    const Line edge = line(lines - 1);
    edge[length - 1] = static_cast<uint8_t>(draws.next() % 256);
    for (uint32_t i = length - 1; i >= 1; --i) edge[i - 1] = j.walk_step(edge[i]);
  }
  if (derive_grouped(line, lines, length)) return;
  RandomStream draws;
  Jitter j(draws);
  for (uint32_t k = lines - 1; k >= 1; --k) derive(line(k), line(k - 1), length, j);
}

// Walking a column of a large picture touches a new page with every element.
// Every element is written before it is read, so large pictures take the
// columns as contiguous lines of a scratch block and copy the field bytes
// into place afterwards, in tiles and in bands of rows over threads.
constexpr uint32_t kTile = 64;

void copy_columns_back(const Area& area, const uint8_t* columns) {
  for_row_bands(area.rows, area.width, [&](uint32_t first, uint32_t end) {
    for (uint32_t c0 = 0; c0 < area.width; c0 += kTile) {
      const uint32_t c1 = area.width - c0 < kTile ? area.width : c0 + kTile;
      for (uint32_t r = first; r < end; ++r) {
        uint8_t* p = area.pixel(r, c0);
        for (uint32_t c = c0; c < c1; ++c, p += 3) *p = columns[size_t{c} * area.rows + r];
      }
    }
  });
}

bool grain_columns_transposed(const Area& area) {
  if (part_count(uint64_t{area.width} * area.rows, kUnitsPerPart) <= 1) return false;
  const std::unique_ptr<uint8_t[]> columns(new (std::nothrow) uint8_t[size_t{area.width} * area.rows]);
  if (!columns) return false;
  grain([&](uint32_t c) { return Line{columns.get() + size_t{c} * area.rows, 1}; }, area.width, area.rows);
  copy_columns_back(area, columns.get());
  return true;
}

}  // namespace

void txr_grain_columns(const Area& area) {
  if (area.width == 0 || area.rows < 2) return;
  // Lines are columns, elements run down the rows.
  if (grain_columns_transposed(area)) return;
  grain([&](uint32_t c) { return Line{area.pixel(0, c), area.stride}; }, area.width, area.rows);
}

void txr_grain_rows(const Area& area) {
  if (area.rows == 0 || area.width < 2) return;
  grain([&](uint32_t r) { return Line{area.pixel(r, 0), 3}; }, area.rows, area.width);
}

}  // namespace pnv::texture
