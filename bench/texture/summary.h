// The ratios the benchmarks exist for, printed after the runs: every style
// against style 13, style 13 against the random-draw floor, and eight
// threads against one.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace pnv::bench {

// Seconds per iteration (real time) by benchmark name, e.g. "style_13/4096".
using Timings = std::map<std::string, double>;

// Shows the runs as the console reporter does and keeps their times.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  const Timings& timings() const { return m_timings; }

 private:
  Timings m_timings;
};

void print_summary(const Timings& timings, std::ostream& out);

}  // namespace pnv::bench
