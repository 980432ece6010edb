// The engine's seeded random source and the small helpers generators share.
//
// The state (a value and a draw counter) is per thread, so several threads can
// render at once and each gets the bytes a lone call would give.
#pragma once

#include <cstdint>

#include "wintypes.h"

namespace pnv::texture {

uint16_t txr_seed(uint16_t seed);
// Next value, 0..32767.
uint16_t txr_random();
void txr_skip_random(uint16_t n);

// The generator's state as the recurrence uses it: the last value and the
// counter of draws since seeding, both 16 bits.
struct RandomState {
  uint16_t value = 0;
  uint16_t counter = 0;
};

RandomState random_state();
void set_random_state(RandomState state);

// One step of the recurrence on a state kept in registers. `key` is the
// counter plus 113, so the step adds it without a second addition; only its
// low 16 bits count. value / 179 is taken as (value * 2929) >> 19, which is
// exact for every 16-bit value. Returns the new 16-bit value; the draw is its
// low 15 bits.
inline uint32_t random_step(uint32_t value, uint32_t key) {
  const uint32_t mixed = ((value * 2929u) >> 19) ^ (value * 213u);
  return (mixed + key) & 0xFFFFu;
}

// The generator on a state in local variables, for hot loops that keep it in
// registers.
class RandomChain {
 public:
  explicit RandomChain(RandomState s) : m_value(s.value), m_key(s.counter + 113u) {}

  uint16_t next() {
    m_value = random_step(m_value, m_key);
    ++m_key;
    return static_cast<uint16_t>(m_value & 0x7FFFu);
  }

  RandomState state() const { return RandomState{static_cast<uint16_t>(m_value), static_cast<uint16_t>(m_key - 113u)}; }

 private:
  uint32_t m_value;
  uint32_t m_key;
};

// The thread's generator taken into a local chain for a loop and put back
// when the loop is done. While a stream is alive nothing else on the thread
// may draw, seed or skip: those calls would act on the stale state.
class RandomStream : public RandomChain {
 public:
  RandomStream() : RandomChain(random_state()) {}
  ~RandomStream() { set_random_state(state()); }
  RandomStream(const RandomStream&) = delete;
  RandomStream& operator=(const RandomStream&) = delete;
};

// Unlocks and frees the block the variable holds and zeroes the variable; a
// zero handle is left alone.
void txr_free_block(HGLOBAL* handle_variable);

void swap_bytes(uint8_t* a, uint8_t* b);
void swap_words(uint16_t* a, uint16_t* b);

}  // namespace pnv::texture
