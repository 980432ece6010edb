#include "random_source.h"

#include <utility>

#include "kernel.h"

namespace pnv::texture {
namespace {

// One generator per thread: each thread's calls see the sequence a lone call
// would see.
thread_local RandomState t_random;

}  // namespace

RandomState random_state() { return t_random; }
void set_random_state(RandomState state) { t_random = state; }

uint16_t txr_seed(uint16_t seed) {
  t_random = RandomState{seed, 0};
  return seed;
}

uint16_t txr_random() {
  RandomState& s = t_random;
  s.value = static_cast<uint16_t>(random_step(s.value, s.counter + 113u));
  ++s.counter;
  return s.value & 0x7FFF;
}

void txr_skip_random(uint16_t n) {
  for (uint16_t i = 0; i < n; ++i) txr_random();
}

void txr_free_block(HGLOBAL* handle_variable) {
  if (*handle_variable == 0) return;
  GlobalUnlock(*handle_variable);
  GlobalFree(*handle_variable);
  *handle_variable = 0;
}

void swap_bytes(uint8_t* a, uint8_t* b) { std::swap(*a, *b); }
void swap_words(uint16_t* a, uint16_t* b) { std::swap(*a, *b); }

}  // namespace pnv::texture
