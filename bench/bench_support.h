// What the benchmark programs share: a reporter that keeps every run's real
// time per iteration for the ratios printed after the runs, a table of
// benchmarks registered in one go, and a machine root of the program's own
// under the temporary folder, gone when the program ends.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testsupport.h"

namespace pnv::bench {

// Shows the runs as usual and keeps each one's real time per iteration, by
// the name it was registered under. A run that failed keeps no time, so that
// no ratio is printed from it.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
        m_seconds[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
  }
  // Seconds per iteration, 0 when the benchmark was filtered out or failed.
  double seconds(const std::string& name) const {
    const auto it = m_seconds.find(name);
    return it == m_seconds.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> m_seconds;
};

using Body = void (*)(benchmark::State&);

// Registers each benchmark of the table, timed in real time in the unit.
inline void register_benchmarks(std::initializer_list<std::pair<const char*, Body>> table, benchmark::TimeUnit unit) {
  for (const auto& [name, body] : table) benchmark::RegisterBenchmark(name, body)->Unit(unit)->UseRealTime();
}

// A fresh folder under the temporary folder as the machine's root while the
// object lives; the folder and all in it are removed with it.
class ScratchMachineRoot {
 public:
  explicit ScratchMachineRoot(const char* prefix)
      : m_path((std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string()) {
    m_made = mkdtemp(m_path.data()) != nullptr;
    if (m_made) PnvTestSetMachineRoot(m_path.c_str());
  }
  ~ScratchMachineRoot() {
    if (!m_made) return;
    PnvTestSetMachineRoot(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  ScratchMachineRoot(const ScratchMachineRoot&) = delete;
  ScratchMachineRoot& operator=(const ScratchMachineRoot&) = delete;

  bool made() const { return m_made; }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
  bool m_made = false;
};

}  // namespace pnv::bench
