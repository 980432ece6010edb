// Runs the engine's benchmarks and prints the ratios between them.
#include <benchmark/benchmark.h>

#include <iostream>

#include "summary.h"
#include "texture_benchmarks.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  pnv::bench::register_style_benchmarks();
  pnv::bench::register_floor_benchmarks();
  pnv::bench::register_thread_benchmarks();
  pnv::bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  pnv::bench::print_summary(reporter.timings(), std::cout);
  benchmark::Shutdown();
  return 0;
}
