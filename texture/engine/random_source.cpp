#include "random_source.h"

#include <utility>

#include "kernel.h"

namespace pnv::texture {
namespace {

// One generator per thread: each thread's calls see the sequence a lone call
// would see.
struct RandomState {
  uint16_t value = 0;
  uint16_t counter = 0;
};
thread_local RandomState t_random;

}  // namespace

uint16_t txr_seed(uint16_t seed) {
  t_random = RandomState{seed, 0};
  return seed;
}

uint16_t txr_random() {
  RandomState& s = t_random;
  uint16_t t = static_cast<uint16_t>((s.value / 179) ^ static_cast<uint16_t>(s.value * 213u));
  t = static_cast<uint16_t>(t + s.counter + 113u);
  ++s.counter;
  s.value = t;
  return t & 0x7FFF;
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

void txr_swap_bytes(uint8_t* a, uint8_t* b) { std::swap(*a, *b); }
void txr_swap_words(uint16_t* a, uint16_t* b) { std::swap(*a, *b); }

}  // namespace pnv::texture
