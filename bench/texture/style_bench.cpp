#include <benchmark/benchmark.h>

#include <string>

#include "bench_bitmap.h"
#include "texture_benchmarks.h"

namespace pnv::bench {
namespace {

// Square bitmaps: the timing is the styles' own work, without the grow and
// shrink of the block that other shapes add.
void run_style(benchmark::State& state, uint16_t style) {
  const auto side = static_cast<uint32_t>(state.range(0));
  BenchBitmap bitmap(side, side);
  if (!bitmap.ok()) {
    state.SkipWithError("cannot allocate the bitmap");
    return;
  }
  const TXR_PARAMS params = default_params(style);
  for (auto _ : state) {
    if (bitmap.render(params) != 1) {
      state.SkipWithError("the engine returned 0");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}

// Style 10 with every stroke `steps` long on an 80 x 60 bitmap at the
// highest density (600 strokes): far longer than the bitmap is wide, so the
// time is the draws of the walks and their branches.
void run_long_branches(benchmark::State& state) {
  BenchBitmap bitmap(80, 60);
  TXR_PARAMS params = default_params(10);
  params.w[2] = 100;
  params.w[3] = params.w[4] = static_cast<WORD>(state.range(0));
  for (auto _ : state) {
    if (bitmap.render(params) != 1) {
      state.SkipWithError("the engine returned 0");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * 600);
}

}  // namespace

void register_style_benchmarks() {
  benchmark::RegisterBenchmark("branches_long_strokes", run_long_branches)
      ->Arg(1000)
      ->Arg(4000)
      ->Arg(16000)
      ->Arg(32767)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  for (uint16_t style : implemented_styles()) {
    auto* b = benchmark::RegisterBenchmark(("style_" + std::to_string(style)).c_str(), run_style, style);
    for (int64_t size : kSizes) b->Arg(size);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
  }
}

}  // namespace pnv::bench
