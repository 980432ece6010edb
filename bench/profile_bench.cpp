// Settings files at their largest: a file of 100,000 sections and one of a
// section with 100,000 keys, listed with GetPrivateProfileString and a null
// section or key, read for the first time (parsed) and again (from memory);
// one key read from a 2 MB file that is already in memory, by its name as on
// the disk and in another case; and a key that a file repeats 100,000 times
// deleted (read, edit, write and flush). Each is shown beside plain file
// calls on the same bytes: reading the whole file for the
// listings, one stat for the cached read (which is what a cached read must
// cost at least, to see that the file is unchanged).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "kernel_files.h"
#include "kernel_profile.h"
#include "testsupport.h"

namespace {

constexpr int kNames = 100000;
constexpr double kListingTarget = 0.1;  // seconds for 100,000 names
constexpr INT16 kBuffer = 32767;

constexpr const char* kSections = "C:\\SECTIONS.INI";
constexpr const char* kKeys = "C:\\KEYS.INI";
constexpr const char* kLarge = "C:\\LARGE.INI";
constexpr const char* kLargeOtherCase = "C:\\large.ini";
constexpr const char* kRepeats = "C:\\REPEATS.INI";
constexpr size_t kLargeBytes = 2u << 20;

std::map<std::string, std::string> g_host;  // DOS name to host path
std::string g_repeats;                      // the bytes of kRepeats

std::string number(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%06d", i);
  return text;
}

void write_host(const char* dos, const std::string& bytes) {
  char host[1024];
  if (!PnvHostPathOf(dos, host, sizeof host)) std::abort();
  g_host[dos] = host;
  FILE* f = std::fopen(host, "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
}

void write_files() {
  std::string sections, keys = "[Many]\r\n", large;
  for (int i = 0; i < kNames; ++i) {
    sections += "[Section" + number(i) + "]\r\nKey=" + number(i) + "\r\n";
    keys += "Key" + number(i) + "=" + number(i) + "\r\n";
  }
  // Small sections until 2 MB, about 75,000 of them; the key read is in the last one.
  for (int i = 0; large.size() < kLargeBytes; ++i) large += "[Part" + number(i) + "]\r\nEntry=" + number(i) + "\r\n";
  large += "[Wanted]\r\nKey=found\r\n";
  g_repeats = "[Many]\r\n";
  for (int i = 0; i < kNames; ++i) g_repeats += "Key=" + number(i) + "\r\nOther" + number(i) + "=1\r\n";
  write_host(kSections, sections);
  write_host(kKeys, keys);
  write_host(kLarge, large);
  write_host(kRepeats, g_repeats);
}

// A new modification time, so that the next read parses the file again.
void touch(const char* dos) {
  const int fd = ::open(g_host[dos].c_str(), O_WRONLY);
  timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
  if (fd < 0 || ::futimens(fd, now) != 0) std::abort();
  ::close(fd);
}

void list(benchmark::State& state, const char* dos, const char* section, bool parse) {
  std::vector<char> buffer(kBuffer);
  const DWORD parses = PnvProfileParseCount();
  for (auto _ : state) {
    if (parse) {
      state.PauseTiming();
      touch(dos);
      state.ResumeTiming();
    }
    const INT16 n = GetPrivateProfileString(section, nullptr, "", buffer.data(), kBuffer, dos);
    if (n != kBuffer - 2) state.SkipWithError("the list should fill the buffer");
  }
  const DWORD parsed = PnvProfileParseCount() - parses;
  if (parse ? parsed < state.iterations() : parsed > 1) state.SkipWithError("the cache did not behave as intended");
}

void sections_first_read(benchmark::State& state) { list(state, kSections, nullptr, true); }
void sections_cached(benchmark::State& state) { list(state, kSections, nullptr, false); }
void keys_first_read(benchmark::State& state) { list(state, kKeys, "Many", true); }
void keys_cached(benchmark::State& state) { list(state, kKeys, "Many", false); }

// The plain peer of a first read: the whole file through read(2).
void plain_read_file(benchmark::State& state, const char* dos) {
  const std::string& host = g_host[dos];
  std::unique_ptr<char[]> chunk(new char[1 << 16]);
  for (auto _ : state) {
    const int fd = ::open(host.c_str(), O_RDONLY);
    size_t total = 0;
    for (ssize_t n; (n = ::read(fd, chunk.get(), 1 << 16)) > 0;) total += static_cast<size_t>(n);
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
}
void plain_sections(benchmark::State& state) { plain_read_file(state, kSections); }
void plain_keys(benchmark::State& state) { plain_read_file(state, kKeys); }

void cached_value(benchmark::State& state, const char* dos) {
  char buffer[64];
  GetPrivateProfileString("Wanted", "Key", "", buffer, sizeof buffer, dos);  // into memory
  const DWORD parses = PnvProfileParseCount();
  for (auto _ : state) {
    if (GetPrivateProfileString("Wanted", "Key", "", buffer, sizeof buffer, dos) != 5)
      state.SkipWithError("key not found");
  }
  if (PnvProfileParseCount() != parses) state.SkipWithError("the file was parsed again");
}
void large_cached_value(benchmark::State& state) { cached_value(state, kLarge); }
// The same file by a name in another case than the disk's: the drive map
// then looks the name up in its folder rather than taking the path as spelled.
void large_cached_value_other_case(benchmark::State& state) { cached_value(state, kLargeOtherCase); }

void delete_repeated_key(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    write_host(kRepeats, g_repeats);
    state.ResumeTiming();
    if (!WritePrivateProfileString("Many", "Key", nullptr, kRepeats)) state.SkipWithError("delete failed");
  }
}

void plain_stat(benchmark::State& state) {
  const std::string& host = g_host[kLarge];
  struct stat info {};
  for (auto _ : state) benchmark::DoNotOptimize(::stat(host.c_str(), &info));
}

void print_listing(const char* what, const pnv::bench::CollectingReporter& r, const char* first, const char* cached,
                   const char* plain) {
  const double f = r.seconds(first), c = r.seconds(cached), p = r.seconds(plain);
  if (f <= 0.0 || c <= 0.0 || p <= 0.0) return;  // filtered out or failed
  std::printf("%-22s first read %7.2f ms (%5.1fx reading the file), from memory %7.3f ms; target %.0f ms: %s\n", what,
              f * 1e3, f / p, c * 1e3, kListingTarget * 1e3, f < kListingTarget ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const pnv::bench::ScratchMachineRoot root("pnv-profile-bench");
  if (!root.made()) return 1;
  write_files();

  pnv::bench::register_benchmarks(
      {
          {"sections_first_read", sections_first_read},
          {"sections_cached", sections_cached},
          {"plain_sections", plain_sections},
          {"keys_first_read", keys_first_read},
          {"keys_cached", keys_cached},
          {"plain_keys", plain_keys},
          {"large_cached_value", large_cached_value},
          {"large_cached_value_other_case", large_cached_value_other_case},
          {"plain_stat", plain_stat},
          {"delete_repeated_key", delete_repeated_key},
      },
      benchmark::kMicrosecond);
  pnv::bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n%d names listed with a %d-byte buffer (the list itself is cut there):\n", kNames, kBuffer);
  print_listing("100,000 sections", reporter, "sections_first_read", "sections_cached", "plain_sections");
  print_listing("100,000 keys", reporter, "keys_first_read", "keys_cached", "plain_keys");
  const double value = reporter.seconds("large_cached_value"), stat = reporter.seconds("plain_stat");
  if (value > 0.0 && stat > 0.0)
    std::printf("one key of a %zu-byte file from memory: %.2f us, %.1fx one stat of the file (%.2f us)\n", kLargeBytes,
                value * 1e6, value / stat, stat * 1e6);
  if (const double other = reporter.seconds("large_cached_value_other_case"); other > 0.0 && value > 0.0)
    std::printf(
        "the same key by the file's name in another case (looked up in its folder): %.2f us, %.1fx the name "
        "as on the disk\n",
        other * 1e6, other / value);
  if (const double remove = reporter.seconds("delete_repeated_key"); remove > 0.0)
    std::printf("a key written %d times deleted (read, edit, write, flush): %.2f ms\n", kNames, remove * 1e3);

  benchmark::Shutdown();
  return 0;
}
