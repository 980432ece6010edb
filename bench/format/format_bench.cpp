// The format engine against its peers on the same values in one run:
// FMTFORMATDOUBLE against ICU's DecimalFormat with the same pattern and
// against snprintf("%.2f"), FMTFORMATDATETIME against ICU's SimpleDateFormat
// with the equivalent pattern, and the cost of compiling a format on first
// use against formatting calls. Printed as ratios after the runs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../bench_support.h"
#include "format.h"
#include "icu_peers.h"
#include "testsupport.h"

namespace {

using pnv::bench::IcuDate;
using pnv::bench::IcuNumber;

constexpr size_t kValueCount = 1024;
constexpr WORD kTextSize = 256;

// Targets of the engine, shown beside the figures.
constexpr double kMinSpeedupOverIcuNumber = 5.0;
constexpr double kMaxRatioToSnprintf = 2.0;
constexpr double kMinSpeedupOverIcuDate = 10.0;
constexpr double kMaxCompileInCalls = 20.0;

struct NumberPair {
  const char* name;
  const char* ours;  // the engine's display text, compiled under the default notation
  const char* icu;
};

constexpr NumberPair kNumberPairs[] = {
    {"grouped", "#,##0.00", "#,##0.00"},
    {"plain", "0.00", "0.00"},
    {"percent", "0.00%", "0.00%"},
    {"scientific", "0.00e+00", "0.00E+00"},
};

constexpr NumberPair kDatePairs[] = {
    {"long_date", "dddd, MMMM dd, yyyy", "EEEE, MMMM dd, yyyy"},
    {"short_date", "M/d/yy", "M/d/yy"},
    {"time", "hh:mm:ss", "HH:mm:ss"},
};

// A fixed mix: both signs, magnitudes from thousandths to billions, and a
// share of exact halves.
std::vector<double> make_numbers() {
  std::vector<double> values;
  uint32_t state = 12345;
  auto next = [&] { return state = state * 1103515245u + 12345u; };
  for (size_t i = 0; i < kValueCount; ++i) {
    const double mantissa = static_cast<double>(next() >> 8) / static_cast<double>(1u << 24);
    const int exponent = static_cast<int>(next() % 13) - 3;
    double v = mantissa;
    for (int e = 0; e < exponent; ++e) v *= 10.0;
    for (int e = 0; e > exponent; --e) v /= 10.0;
    if (i % 8 == 0) v = static_cast<double>(next() % 20000) / 2.0;
    if (next() & 1) v = -v;
    values.push_back(v);
  }
  return values;
}

// Days between 1900 and 2100, each with a time of day.
std::vector<double> make_dates() {
  std::vector<double> values;
  uint32_t state = 777;
  auto next = [&] { return state = state * 1103515245u + 12345u; };
  for (size_t i = 0; i < kValueCount; ++i) {
    const double day = 61.0 + static_cast<double>(next() % 73000);
    const double seconds = static_cast<double>(next() % 86400);
    values.push_back(day + seconds / 86400.0);
  }
  return values;
}

const std::vector<double>& numbers() {
  static const std::vector<double> values = make_numbers();
  return values;
}
const std::vector<double>& dates() {
  static const std::vector<double> values = make_dates();
  return values;
}

HFMTTABLE g_table = 0;

FMTID compiled(const char* display_text) {
  const FMTID id = FMTLOADFORMATSTRING(g_table, display_text);
  if (!id) {
    std::fprintf(stderr, "the engine does not compile \"%s\"\n", display_text);
    std::abort();
  }
  return id;
}

void ours_number(benchmark::State& state, const char* format) {
  const FMTID id = compiled(format);
  char text[kTextSize];
  for (auto _ : state) {
    for (const double v : numbers()) benchmark::DoNotOptimize(FMTFORMATDOUBLE(g_table, &v, id, text, kTextSize));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValueCount));
}

void icu_number(benchmark::State& state, const char* pattern) {
  IcuNumber peer(pattern);
  for (auto _ : state) {
    for (const double v : numbers()) benchmark::DoNotOptimize(peer.format(v));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValueCount));
}

void snprintf_number(benchmark::State& state) {
  char text[kTextSize];
  for (auto _ : state) {
    for (const double v : numbers()) benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.2f", v));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValueCount));
}

void ours_date(benchmark::State& state, const char* format) {
  const FMTID id = compiled(format);
  char text[kTextSize];
  for (auto _ : state) {
    for (const double v : dates()) benchmark::DoNotOptimize(FMTFORMATDATETIME(g_table, &v, id, text, kTextSize));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValueCount));
}

void icu_date(benchmark::State& state, const char* pattern) {
  IcuDate peer(pattern);
  for (auto _ : state) {
    for (const double v : dates()) benchmark::DoNotOptimize(peer.format(v));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValueCount));
}

// A format's first use in a table is its compile; the table around it is
// timed on its own so that it can be taken off.
void compile_in_new_table(benchmark::State& state) {
  for (auto _ : state) {
    const HFMTTABLE table = FMTFORMATTABLE_CTOR();
    benchmark::DoNotOptimize(FMTLOADFORMATSTRING(table, "#,##0.00"));
    FMTFORMATTABLE_DTOR(table);
  }
}

void new_table_alone(benchmark::State& state) {
  for (auto _ : state) {
    const HFMTTABLE table = FMTFORMATTABLE_CTOR();
    benchmark::DoNotOptimize(table);
    FMTFORMATTABLE_DTOR(table);
  }
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

// ns per value of ours and the peer, and how many times faster ours is.
void print_speedup(const char* what, double ours, double peer, double target) {
  if (ours <= 0.0 || peer <= 0.0) return;
  const double speedup = peer / ours;
  std::printf("  %-44s %8.1f ns against %8.1f ns: %6.2fx faster (target %.0fx: %s)\n", what, ours * 1e9 / kValueCount,
              peer * 1e9 / kValueCount, speedup, target, verdict(speedup >= target));
}

void show_samples() {
  char ours[kTextSize];
  std::printf("The same values through both, for the record:\n");
  for (const NumberPair& p : kNumberPairs) {
    const double v = numbers()[1];
    FMTFORMATDOUBLE(g_table, &v, compiled(p.ours), ours, kTextSize);
    const IcuNumber peer(p.icu);
    std::printf("  %-22s %-14s -> %-22s ICU %-12s -> %s\n", p.name, p.ours, ours, p.icu, peer.text_of(v).c_str());
  }
  for (const NumberPair& p : kDatePairs) {
    const double v = dates()[1];
    FMTFORMATDATETIME(g_table, &v, compiled(p.ours), ours, kTextSize);
    const IcuDate peer(p.icu);
    std::printf("  %-22s %-14s -> %-22s ICU %-12s -> %s\n", p.name, p.ours, ours, p.icu, peer.text_of(v).c_str());
  }
  std::printf("\n");
}

void print_summary(const pnv::bench::CollectingReporter& r) {
  std::printf("\nPer value, %zu values a run (ICU's time is its formatting into a new UTF-16 string of its own):\n",
              kValueCount);
  for (const NumberPair& p : kNumberPairs) {
    const std::string what = std::string("number ") + p.name + " against DecimalFormat";
    print_speedup(what.c_str(), r.seconds(std::string("ours_") + p.name), r.seconds(std::string("icu_") + p.name),
                  kMinSpeedupOverIcuNumber);
  }
  const double plain = r.seconds("ours_plain"), c_library = r.seconds("snprintf_2f");
  if (plain > 0.0 && c_library > 0.0) {
    const double ratio = plain / c_library;
    std::printf("  %-44s %8.1f ns against %8.1f ns: %6.2fx the time (target at most %.0fx: %s)\n",
                "\"0.00\" against snprintf(\"%.2f\")", plain * 1e9 / kValueCount, c_library * 1e9 / kValueCount, ratio,
                kMaxRatioToSnprintf, verdict(ratio <= kMaxRatioToSnprintf));
  }
  for (const NumberPair& p : kDatePairs) {
    const std::string what = std::string("date ") + p.name + " against SimpleDateFormat";
    print_speedup(what.c_str(), r.seconds(std::string("ours_") + p.name), r.seconds(std::string("icu_") + p.name),
                  kMinSpeedupOverIcuDate);
  }
  const double with_compile = r.seconds("compile_in_new_table"), table = r.seconds("new_table_alone");
  const double call = r.seconds("ours_grouped") / kValueCount;
  if (with_compile > 0.0 && call > 0.0) {
    const double compile = with_compile - table;
    std::printf("  %-44s %8.1f ns (%.1f ns with the new table) = %.1f formatting calls (target at most %.0f: %s)\n",
                "compiling \"#,##0.00\" on first use", compile * 1e9, with_compile * 1e9, compile / call,
                kMaxCompileInCalls, verdict(compile / call <= kMaxCompileInCalls));
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // A machine root of its own: the engine reads WIN.INI's defaults there.
  const pnv::bench::ScratchMachineRoot root("pnv-format-bench");
  if (!root.made()) return 1;
  FMTFORMATINIT();
  g_table = FMTFORMATTABLE_CTOR();
  show_samples();

  for (const NumberPair& p : kNumberPairs) {
    benchmark::RegisterBenchmark((std::string("ours_") + p.name).c_str(), ours_number, p.ours)->UseRealTime();
    benchmark::RegisterBenchmark((std::string("icu_") + p.name).c_str(), icu_number, p.icu)->UseRealTime();
  }
  benchmark::RegisterBenchmark("snprintf_2f", snprintf_number)->UseRealTime();
  for (const NumberPair& p : kDatePairs) {
    benchmark::RegisterBenchmark((std::string("ours_") + p.name).c_str(), ours_date, p.ours)->UseRealTime();
    benchmark::RegisterBenchmark((std::string("icu_") + p.name).c_str(), icu_date, p.icu)->UseRealTime();
  }
  benchmark::RegisterBenchmark("compile_in_new_table", compile_in_new_table)->UseRealTime();
  benchmark::RegisterBenchmark("new_table_alone", new_table_alone)->UseRealTime();

  pnv::bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  print_summary(reporter);

  FMTFORMATTABLE_DTOR(g_table);
  FMTFORMATSHUTDOWN();
  benchmark::Shutdown();
  return 0;
}
