// Work that splits into independent parts, spread over a few threads.
//
// One pool serves every thread of the process, so hosts that render on
// several threads at once share its workers instead of multiplying them: the
// pool never has more threads than the machine has, counting the callers'.
// The caller always works on its own job too, and a job started from inside a
// part runs on the spot, so nothing waits for a worker that cannot come.
#pragma once

#include <cstdint>

namespace pnv::texture {

// fn(context, part) for part = 0 .. parts - 1, in any order and possibly at
// the same time; returns when all have run. Parts must not touch each
// other's data.
void run_parts(uint32_t parts, void (*fn)(void*, uint32_t), void* context);

// Stops the pool's worker threads (at library unload); calls made afterwards
// work on the calling thread alone.
void stop_worker_pool();

// How many parts a job of `units` units (pixels, points) is worth splitting
// into: at least `min_units_per_part` a part, never more than the threads.
// Jobs below kSplitUnits stay whole: waking workers costs more than they
// save there, and hosts that render many small bitmaps at once keep one
// thread per bitmap.
inline constexpr uint64_t kSplitUnits = 1u << 21;
uint32_t part_count(uint64_t units, uint64_t min_units_per_part);

// The same for work that is cheap to cut finer: a few parts per thread, so
// that threads which get to run take over the parts of those that do not.
uint32_t band_count(uint64_t units, uint64_t min_units_per_part);

// While one of these lives, work started on this thread is not split, as
// inside a part: the reference against which split work is checked.
class OneThreadScope {
 public:
  OneThreadScope();
  ~OneThreadScope();
  OneThreadScope(const OneThreadScope&) = delete;
  OneThreadScope& operator=(const OneThreadScope&) = delete;

 private:
  bool m_was_inside;
};

template <class Fn>
void for_parts(uint32_t parts, Fn&& fn) {
  if (parts <= 1) {
    if (parts == 1) fn(0u);
    return;
  }
  run_parts(
      parts, [](void* c, uint32_t part) { (*static_cast<Fn*>(c))(part); }, &fn);
}

// Rows [0, rows) split into bands of whole rows, fn(first, end) per band.
inline constexpr uint64_t kUnitsPerPart = 1u << 17;

template <class Fn>
void for_row_bands(uint32_t rows, uint64_t units_per_row, Fn&& fn) {
  uint32_t parts = band_count(uint64_t{rows} * units_per_row, kUnitsPerPart);
  if (parts > rows) parts = rows;
  for_parts(parts, [&](uint32_t part) {
    const auto first = static_cast<uint32_t>(uint64_t{rows} * part / parts);
    const auto end = static_cast<uint32_t>(uint64_t{rows} * (part + 1) / parts);
    fn(first, end);
  });
}

}  // namespace pnv::texture
