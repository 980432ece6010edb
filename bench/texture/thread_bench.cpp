#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "bench_bitmap.h"
#include "random_source.h"
#include "texture_benchmarks.h"

namespace pnv::bench {
namespace {

struct EightBitmaps {
  std::vector<BenchBitmap> bitmaps;
  std::vector<TXR_PARAMS> params;

  EightBitmaps() {
    for (int i = 0; i < kThreadBitmaps; ++i) {
      bitmaps.emplace_back(kThreadBitmapSide, kThreadBitmapSide);
      TXR_PARAMS p = default_params(kReferenceStyle);
      p.w[1] = static_cast<WORD>(p.w[1] + i);  // a different texture each
      params.push_back(p);
    }
  }
  bool ok() const {
    for (const auto& b : bitmaps)
      if (!b.ok()) return false;
    return true;
  }
};

void run_serial(benchmark::State& state) {
  EightBitmaps work;
  if (!work.ok()) return state.SkipWithError("cannot allocate the bitmaps");
  for (auto _ : state)
    for (int i = 0; i < kThreadBitmaps; ++i)
      if (work.bitmaps[i].render(work.params[i]) != 1) return state.SkipWithError("the engine returned 0");
}

void run_threads(benchmark::State& state) {
  EightBitmaps work;
  if (!work.ok()) return state.SkipWithError("cannot allocate the bitmaps");
  for (auto _ : state) {
    std::vector<WORD> results(kThreadBitmaps);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreadBitmaps; ++i)
      threads.emplace_back([&work, &results, i] { results[i] = work.bitmaps[i].render(work.params[i]); });
    for (auto& t : threads) t.join();
    for (WORD r : results)
      if (r != 1) return state.SkipWithError("the engine returned 0");
  }
}

// The same split over plain random draws, which share nothing: how far the
// machine itself scales at the moment, to read the ratio above against.
void draw_floor(uint16_t seed, uint64_t draws, uint32_t* sum) {
  pnv::texture::RandomChain chain(pnv::texture::RandomState{seed, 0});
  uint32_t s = 0;
  for (uint64_t i = 0; i < draws; ++i) s += chain.next();
  *sum = s;
}

void run_floor_serial(benchmark::State& state) {
  const uint64_t draws = fractal_field_draws(kThreadBitmapSide);
  std::vector<uint32_t> sums(kThreadBitmaps);
  for (auto _ : state)
    for (int i = 0; i < kThreadBitmaps; ++i) draw_floor(static_cast<uint16_t>(i), draws, &sums[i]);
  benchmark::DoNotOptimize(sums.data());
}

void run_floor_threads(benchmark::State& state) {
  const uint64_t draws = fractal_field_draws(kThreadBitmapSide);
  std::vector<uint32_t> sums(kThreadBitmaps);
  for (auto _ : state) {
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreadBitmaps; ++i)
      threads.emplace_back(draw_floor, static_cast<uint16_t>(i), draws, &sums[i]);
    for (auto& t : threads) t.join();
  }
  benchmark::DoNotOptimize(sums.data());
}

}  // namespace

void register_thread_benchmarks() {
  benchmark::RegisterBenchmark("eight_floors_serial", run_floor_serial)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("eight_floors_threads", run_floor_threads)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("eight_bitmaps_serial", run_serial)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("eight_bitmaps_threads", run_threads)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace pnv::bench
