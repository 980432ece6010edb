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

}  // namespace

void register_style_benchmarks() {
  for (uint16_t style : implemented_styles()) {
    auto* b = benchmark::RegisterBenchmark(("style_" + std::to_string(style)).c_str(), run_style, style);
    for (int64_t size : kSizes) b->Arg(size);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
  }
}

}  // namespace pnv::bench
