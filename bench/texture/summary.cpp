#include "summary.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <thread>

#include "bench_bitmap.h"
#include "style_catalog.h"
#include "texture_benchmarks.h"

namespace pnv::bench {
namespace {

// Targets; shown beside the figures, never enforced.
constexpr double kMaxRatioToReference = 3.0;
constexpr double kMaxRatioToFloor = 2.0;
constexpr double kMinThreadSpeedup = 6.0;

std::optional<double> find(const Timings& t, const std::string& name) {
  const auto it = t.find(name);
  return it == t.end() ? std::nullopt : std::optional<double>(it->second);
}

std::string key(const std::string& function, int64_t size) { return function + "/" + std::to_string(size); }

std::string format(const char* fmt, double a, double b = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

// Style numbers with a timing, in increasing order.
std::vector<uint16_t> styles_run(const Timings& t) {
  std::vector<uint16_t> numbers;
  for (const auto& entry : t) {
    const std::string& name = entry.first;
    if (name.rfind("style_", 0) != 0) continue;
    const auto number = static_cast<uint16_t>(std::stoul(name.substr(6, name.find('/') - 6)));
    if (numbers.empty() || numbers.back() != number) numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

void print_styles(const Timings& t, std::ostream& out) {
  out << "\nEvery style against style 13 at the same size (time per bitmap, ratio):\n";
  out << "  style  name                        1024x1024              4096x4096\n";
  std::vector<std::string> slow;
  for (const uint16_t number : styles_run(t)) {
    const std::string function = "style_" + std::to_string(number);
    const auto* info = pnv::texture::txr_style_info(number);
    char line[160];
    std::snprintf(line, sizeof line, "  %5u  %-24s", static_cast<unsigned>(number), info ? info->name : "?");
    out << line;
    for (int64_t size : kSizes) {
      const auto mine = find(t, key(function, size));
      const auto ref = find(t, key("style_13", size));
      if (!mine) {
        out << "  (not run)            ";
        continue;
      }
      out << format("  %9.2f ms", *mine * 1e3);
      out << (ref ? format("  %6.2fx", *mine / *ref) : std::string("      --"));
      if (size == 4096 && ref && *mine / *ref > kMaxRatioToReference) slow.push_back(function);
    }
    out << '\n';
  }
  out << "  Styles more than 3x slower than style 13 at 4096x4096: ";
  if (!find(t, key("style_13", 4096))) {
    out << "unknown (style 13 not run)\n";
  } else if (slow.empty()) {
    out << "none (target met)\n";
  } else {
    for (const auto& s : slow) out << s << ' ';
    out << "(target MISSED)\n";
  }
}

void print_floor(const Timings& t, std::ostream& out) {
  out << "\nStyle 13 against the random-draw floor (same number of draws, nothing else):\n";
  for (int64_t size : kSizes) {
    const auto style = find(t, key("style_13", size));
    const auto floor = find(t, key("random_floor", size));
    out << "  " << size << "x" << size << ": ";
    if (!style || !floor) {
      out << "not run\n";
      continue;
    }
    const double ratio = *style / *floor;
    out << format("style 13 %.2f ms, floor %.2f ms", *style * 1e3, *floor * 1e3)
        << format(" (%.0f draws): %.2fx", static_cast<double>(fractal_field_draws(static_cast<uint32_t>(size))), ratio)
        << (size == 4096 ? std::string(", target at most 2x: ") + verdict(ratio <= kMaxRatioToFloor) : "") << '\n';
  }
}

void print_threads(const Timings& t, std::ostream& out) {
  out << "\nEight " << kThreadBitmapSide << "x" << kThreadBitmapSide << " bitmaps of style 13:\n  ";
  const auto serial = find(t, "eight_bitmaps_serial");
  const auto threads = find(t, "eight_bitmaps_threads");
  if (!serial || !threads) {
    out << "not run\n";
    return;
  }
  const double speedup = *serial / *threads;
  out << format("one thread %.2f ms, eight threads %.2f ms", *serial * 1e3, *threads * 1e3)
      << format(": %.2fx faster", speedup) << ", target at least 6x: " << verdict(speedup >= kMinThreadSpeedup) << " ("
      << std::thread::hardware_concurrency() << " hardware threads)\n";
  const auto floor_serial = find(t, "eight_floors_serial");
  const auto floor_threads = find(t, "eight_floors_threads");
  if (floor_serial && floor_threads)
    out << format("  for reference, eight runs of the random-draw floor alone: %.2fx faster on eight threads\n",
                  *floor_serial / *floor_threads);
}

}  // namespace

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
    // With repetitions, the best run stands for the benchmark.
    const auto it = m_timings.find(name);
    if (it == m_timings.end() || seconds < it->second) m_timings[name] = seconds;
  }
}

void print_summary(const Timings& timings, std::ostream& out) {
  print_styles(timings, out);
  print_floor(timings, out);
  print_threads(timings, out);
}

}  // namespace pnv::bench
