// Where the draws of a displacement pass come from, and how the pass may be
// split over threads.
//
// A pass visits lines (rows, or columns for a column-wise pass) in order and
// a fixed number of points on each, one draw per point (or per channel). A
// line reads and writes only lattice lines within `reach` of itself, and in
// one pass nothing reads what another line of the same pass writes, so lines
// can be worked on at the same time, each with the draws of its place in the
// sequence, and give what the sequential walk gives. The exception is the
// index map: where it folds lattice lines x and x + 1 onto one element line,
// two pass lines that both reach that line must stay in one band, which then
// works them in order. Such a fold only ties neighbours, so bands still work.
#pragma once

#include <cstdint>

#include "random_blocks.h"
#include "worker_pool.h"

namespace pnv::texture {

// Whether lattice lines `line` and `line + step`, each reaching the lines
// within `reach` of itself, may go to different bands: no fold of the index
// map joins a line the one reaches with a line the other reaches.
template <class Lattice>
bool may_split(const Lattice& at, uint32_t n, uint32_t line, uint32_t step, uint32_t reach) {
  const uint32_t next = line + step;
  const uint32_t lowest = next > reach + 1 ? next - reach - 1 : 0;
  for (uint32_t x = lowest; x <= line + reach; ++x)
    if (x + 1 < n && at.index(x) == at.index(x + 1)) return false;
  return true;
}

// Where band p of `parts` starts among `count` lines first, first + step,
// ...: the first line index at or after count * p / parts that may start a
// band. Bands end where the next one starts.
template <class Lattice>
uint32_t band_start(const Lattice& at, uint32_t n, uint32_t first, uint32_t step, uint32_t count, uint32_t reach,
                    uint32_t parts, uint32_t p) {
  if (p == 0) return 0;
  if (p >= parts) return count;
  auto j = static_cast<uint32_t>(uint64_t{count} * p / parts);
  while (j < count && !may_split(at, n, first + (j - 1) * step, step, reach)) ++j;
  return j;
}

// Hands out the draws of a buffer, one after another.
class DrawCursor {
 public:
  explicit DrawCursor(const uint16_t* next) : m_next(next) {}
  uint16_t next() { return *m_next++; }

 private:
  const uint16_t* m_next;
};

// A displacement's draws taken in advance into a buffer: passes run in bands
// over threads. Each pass consumes its draws from the buffer in order.
template <class Lattice>
class BandedDraws {
  static constexpr uint64_t kPointUnits = 4;

 public:
  BandedDraws(const Lattice& at, uint32_t n, const uint16_t* draws) : m_at(at), m_n(n), m_next(draws) {}

  // Lines first, first + step, ... (count of them), `per_line` draws each:
  // fn(first_index, end_index, cursor) for bands of line indices.
  template <class Fn>
  void pass(uint32_t first, uint32_t step, uint32_t count, uint32_t reach, uint64_t per_line, Fn&& fn) {
    const uint16_t* const base = m_next;
    m_next += uint64_t{count} * per_line;
    // A point costs a few times a pixel of the colour operations.
    uint32_t parts = band_count(kPointUnits * count * per_line, kUnitsPerPart);
    if (parts > count) parts = count;
    auto start_of = [&](uint32_t p) { return band_start(m_at, m_n, first, step, count, reach, parts, p); };
    for_parts(parts, [&](uint32_t p) {
      const uint32_t begin = start_of(p);
      const uint32_t end = start_of(p + 1);
      if (begin >= end) return;
      DrawCursor cursor(base + uint64_t{begin} * per_line);
      fn(begin, end, cursor);
    });
  }

  // A pass worked in order on this thread.
  template <class Fn>
  void serial(uint64_t draws, Fn&& fn) {
    DrawCursor cursor(m_next);
    m_next += draws;
    fn(cursor);
  }

 private:
  const Lattice& m_at;
  uint32_t m_n;
  const uint16_t* m_next;
};

// The same passes drawing straight from the thread's generator, in order on
// this thread.
class SerialDraws {
 public:
  explicit SerialDraws(RandomStream& stream) : m_stream(stream) {}

  template <class Fn>
  void pass(uint32_t, uint32_t, uint32_t count, uint32_t, uint64_t, Fn&& fn) {
    fn(0u, count, m_stream);
  }
  template <class Fn>
  void serial(uint64_t, Fn&& fn) {
    fn(m_stream);
  }

 private:
  RandomStream& m_stream;
};

// Whether taking `count` draws at once would spread them over threads; when
// not, drawing as the points are worked is faster.
inline bool draws_split(uint64_t count) { return part_count(count, kDrawsPerPart) > 1; }

// One pass with draws of its own: taken at once and worked in bands when the
// pass is large and the buffer can be had, else drawn as it goes.
template <class Lattice, class Fn>
void run_pass(const Lattice& at, uint32_t n, uint32_t first, uint32_t step, uint32_t count, uint32_t reach,
              uint64_t per_line, Fn&& fn) {
  const uint64_t draws = uint64_t{count} * per_line;
  if (draws_split(draws)) {
    const DrawBuffer buffer(draws);
    if (buffer.ok()) {
      BandedDraws<Lattice>(at, n, buffer.data()).pass(first, step, count, reach, per_line, fn);
      return;
    }
  }
  RandomStream stream;
  fn(0u, count, stream);
}

}  // namespace pnv::texture
