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
// take the draws of a group of lines at once (on several threads) and derive
// the lines from the buffer.
constexpr uint64_t kGroupDraws = uint64_t{1} << 23;

template <typename LineOf>
void derive_group(LineOf& line, uint32_t k, uint32_t group, uint32_t length) {
  const uint64_t per_line = 3 * uint64_t{length} - 2;
  const uint64_t count = per_line * group;
  if (txr_part_count(count, kTxrDrawsPerPart) > 1) {
    const TxrDrawBuffer buffer(count);
    if (buffer.ok()) {
      TxrDrawCursor draws(buffer.data());
      Jitter j(draws);
      for (uint32_t m = k; m > k - group; --m) derive(line(m), line(m - 1), length, j);
      return;
    }
  }
  TxrRandomStream draws;
  Jitter j(draws);
  for (uint32_t m = k; m > k - group; --m) derive(line(m), line(m - 1), length, j);
}

// Walks along `edge` from its last element to its first, then derives line
// k - 1 from line k for k = lines - 1 .. 1. `line(k)` gives line k; every
// line has `length` >= 2 elements.
template <typename LineOf>
void grain(LineOf line, uint32_t lines, uint32_t length) {
  {
    TxrRandomStream draws;
    Jitter j(draws);
    const Line edge = line(lines - 1);
    edge[length - 1] = static_cast<uint8_t>(draws.next() % 256);
    for (uint32_t i = length - 1; i >= 1; --i) edge[i - 1] = j.walk_step(edge[i]);
  }
  const uint64_t per_line = 3 * uint64_t{length} - 2;
  const auto group_lines = static_cast<uint32_t>(kGroupDraws / per_line > 0 ? kGroupDraws / per_line : 1);
  for (uint32_t k = lines - 1; k >= 1;) {
    const uint32_t group = k < group_lines ? k : group_lines;
    derive_group(line, k, group, length);
    k -= group;
  }
}

// Walking a column of a large picture touches a new page with every element.
// Every element is written before it is read, so large pictures take the
// columns as contiguous lines of a scratch block and copy the field bytes
// into place afterwards, in tiles and in bands of rows over threads.
constexpr uint32_t kTile = 64;

void copy_columns_back(const TxrArea& area, const uint8_t* columns) {
  txr_for_row_bands(area.rows, area.width, [&](uint32_t first, uint32_t end) {
    for (uint32_t c0 = 0; c0 < area.width; c0 += kTile) {
      const uint32_t c1 = area.width - c0 < kTile ? area.width : c0 + kTile;
      for (uint32_t r = first; r < end; ++r) {
        uint8_t* p = area.pixel(r, c0);
        for (uint32_t c = c0; c < c1; ++c, p += 3) *p = columns[size_t{c} * area.rows + r];
      }
    }
  });
}

bool grain_columns_transposed(const TxrArea& area) {
  if (txr_part_count(uint64_t{area.width} * area.rows, kTxrUnitsPerPart) <= 1) return false;
  const std::unique_ptr<uint8_t[]> columns(new (std::nothrow) uint8_t[size_t{area.width} * area.rows]);
  if (!columns) return false;
  grain([&](uint32_t c) { return Line{columns.get() + size_t{c} * area.rows, 1}; }, area.width, area.rows);
  copy_columns_back(area, columns.get());
  return true;
}

}  // namespace

void txr_grain_columns(const TxrArea& area) {
  if (area.width == 0 || area.rows < 2) return;
  // Lines are columns, elements run down the rows.
  if (grain_columns_transposed(area)) return;
  grain([&](uint32_t c) { return Line{area.pixel(0, c), area.stride}; }, area.width, area.rows);
}

void txr_grain_rows(const TxrArea& area) {
  if (area.rows == 0 || area.width < 2) return;
  grain([&](uint32_t r) { return Line{area.pixel(r, 0), 3}; }, area.rows, area.width);
}

}  // namespace pnv::texture
