// Long runs of draws taken all at once, several threads sharing the work.
//
// The generator's step maps the 65536 possible values onto far fewer, and
// steps with different counters keep narrowing them down: tens of thousands
// of steps after any point, every possible value there has led to one and
// the same value. A thread can therefore find the state at a far index of a
// run without the draws before it, by following the set of all values from
// some way back until one is left, and then draw its own stretch. Nothing is
// guessed: if the set does not close to one value, the thread starts further
// back, and at the start of the run the state is known.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "random_source.h"

namespace pnv::texture {

// Runs of draws split over threads take at least this many draws a part.
inline constexpr uint64_t kDrawsPerPart = uint64_t{1} << 20;

// Writes the next `count` draws after `state` to out[0..count) and returns
// the state after them, exactly as `count` steps of the generator would.
RandomState draw_block(RandomState state, uint16_t* out, size_t count);

// Draws skip .. skip + count - 1 after `origin` into out[0..count) on this
// thread; returns the state after the last of them.
RandomState draw_range(RandomState origin, uint64_t skip, uint16_t* out, size_t count);

// The state `steps` draws after `state`, found without drawing the ones in
// between where that is faster.
RandomState state_after(RandomState state, uint64_t steps);

// The thread's next `count` draws, taken into a buffer at once; the thread's
// generator moves on past them. When the buffer cannot be had, ok() is false
// and nothing is drawn.
class DrawBuffer {
 public:
  explicit DrawBuffer(size_t count);
  DrawBuffer(const DrawBuffer&) = delete;
  DrawBuffer& operator=(const DrawBuffer&) = delete;

  bool ok() const { return m_draws != nullptr; }
  const uint16_t* data() const { return m_draws.get(); }

 private:
  std::unique_ptr<uint16_t[]> m_draws;
};

}  // namespace pnv::texture
