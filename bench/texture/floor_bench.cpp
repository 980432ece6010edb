#include <benchmark/benchmark.h>

#include "random_source.h"
#include "texture_benchmarks.h"

namespace pnv::bench {
namespace {

// Side of the generator's lattice: 2^k + 1 with 2^k the smallest power of
// two not below side - 1.
uint64_t lattice_size(uint32_t side) {
  uint64_t span = 1;
  while (span < side - 1) span *= 2;
  return span + 1;
}

void run_floor(benchmark::State& state) {
  const uint64_t draws = fractal_field_draws(static_cast<uint32_t>(state.range(0)));
  for (auto _ : state) {
    // The one chain of draws at its own pace: the generator in registers, as
    // the engine's tightest loops use it, on one thread.
    pnv::texture::RandomChain chain(pnv::texture::RandomState{1, 0});
    uint32_t sum = 0;
    for (uint64_t i = 0; i < draws; ++i) sum += chain.next();
    pnv::texture::txr_seed(static_cast<uint16_t>(sum));  // the field reseeds once, too
    benchmark::DoNotOptimize(sum);
  }
  state.counters["draws"] = static_cast<double>(draws);
}

}  // namespace

// Every lattice point takes exactly one draw, whether the seeding or a
// displacement level writes it (the seeding's points on the start spacing
// plus 3w^2 + 2w per level make N^2 for any spacing), and the seeding draws
// one more value that it keeps for reseeding.
uint64_t fractal_field_draws(uint32_t side) {
  if (side < 3) return 0;
  const uint64_t n = lattice_size(side);
  return n * n + 1;
}

void register_floor_benchmarks() {
  auto* b = benchmark::RegisterBenchmark("random_floor", run_floor);
  for (int64_t size : kSizes) b->Arg(size);
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace pnv::bench
