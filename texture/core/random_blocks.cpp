#include "random_blocks.h"

#include <memory>
#include <new>
#include <utility>

#include "worker_pool.h"

namespace pnv::texture {
namespace {

constexpr uint32_t kValues = 1u << 16;
// How far back a thread starts following every value; the set has closed to
// one value within about 90000 steps wherever it was tried.
constexpr uint64_t kFirstLookBack = 1u << 17;

uint16_t counter_at(RandomState start, uint64_t steps) { return static_cast<uint16_t>(start.counter + steps); }

RandomState step_serially(RandomState state, uint64_t steps) {
  RandomChain chain(state);
  for (uint64_t i = 0; i < steps; ++i) chain.next();
  return chain.state();
}

// Room to follow every value at once: the values of this step and the next,
// and per value the last step that produced it.
struct ValueSets {
  uint16_t now[kValues];
  uint16_t next[kValues];
  uint32_t seen[kValues];
};

// Follows every value from counter `counter` for `steps` steps (at most
// 2^32 - 1); the one value they all lead to, or -1 when more than one is
// left.
int32_t common_value(uint16_t counter, uint64_t steps, ValueSets& sets) {
  uint16_t* now = sets.now;
  uint16_t* next = sets.next;
  uint32_t size = kValues;
  for (uint32_t v = 0; v < kValues; ++v) {
    now[v] = static_cast<uint16_t>(v);
    sets.seen[v] = 0;
  }
  uint32_t key = counter + 113u;
  for (uint64_t i = 1; i <= steps; ++i, ++key) {
    const auto mark = static_cast<uint32_t>(i);
    uint32_t kept = 0;
    for (uint32_t k = 0; k < size; ++k) {
      const auto w = static_cast<uint16_t>(random_step(now[k], key));
      if (sets.seen[w] != mark) {
        sets.seen[w] = mark;
        next[kept++] = w;
      }
    }
    std::swap(now, next);
    size = kept;
    if (size == 1) {
      // One value left: the rest of the way is a single chain.
      const RandomState here{now[0], static_cast<uint16_t>(key + 1u - 113u)};
      return step_serially(here, steps - i).value;
    }
  }
  return -1;
}

}  // namespace

RandomState state_after(RandomState state, uint64_t steps) {
  std::unique_ptr<ValueSets> sets(new (std::nothrow) ValueSets);
  if (sets) {
    for (uint64_t back = kFirstLookBack; back < steps && back <= UINT32_MAX; back *= 2) {
      const int32_t value = common_value(counter_at(state, steps - back), back, *sets);
      if (value >= 0) return RandomState{static_cast<uint16_t>(value), counter_at(state, steps)};
    }
  }
  return step_serially(state, steps);
}

RandomState draw_range(RandomState origin, uint64_t skip, uint16_t* out, size_t count) {
  RandomChain chain(skip > 0 ? state_after(origin, skip) : origin);
  for (size_t i = 0; i < count; ++i) out[i] = chain.next();
  return chain.state();
}

RandomState draw_block(RandomState state, uint16_t* out, size_t count) {
  const uint32_t parts = part_count(count, kDrawsPerPart);
  RandomState last = state;
  for_parts(parts, [&](uint32_t part) {
    const uint64_t first = uint64_t{count} * part / parts;
    const uint64_t end = uint64_t{count} * (part + 1) / parts;
    const RandomState after = draw_range(state, first, out + first, end - first);
    if (part + 1 == parts) last = after;
  });
  return last;
}

DrawBuffer::DrawBuffer(size_t count) : m_draws(new (std::nothrow) uint16_t[count]) {
  if (m_draws) set_random_state(draw_block(random_state(), m_draws.get(), count));
}

}  // namespace pnv::texture
