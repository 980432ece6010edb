// Reading and writing a 4096 x 4096 24-bit bitmap file through the bitmap
// functions against reading and writing the same bytes with plain POSIX
// calls, in one run, printed as ratios. The bitmap path also zero-fills its
// block and moves it once while growing it, which the plain path need not.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "bench_support.h"
#include "dib.h"
#include "kernel.h"
#include "testsupport.h"

namespace {

constexpr LONG kSide = 4096;
constexpr DWORD kPixelBytes = kSide * kSide * 3;
constexpr DWORD kFileBytes = 14 + 40 + kPixelBytes;
constexpr const char* kDosInput = "C:\\BENCH.BMP";
constexpr const char* kDosOutput = "C:\\BENCHOUT.BMP";
constexpr double kTarget = 1.5;

std::string g_host_input;
std::string g_host_output;

std::string host_path(const char* dos_path) {
  char host[1024];
  if (!PnvHostPathOf(dos_path, host, sizeof host)) std::abort();
  return host;
}

// Header and pixels written once with plain calls, for both readers to read.
void write_input_file() {
  std::string bytes(kFileBytes, '\0');
  BITMAPFILEHEADER file{};
  file.bfType = 19778;
  file.bfOffBits = 54;
  file.bfSize = kFileBytes;
  BITMAPINFOHEADER info{};
  info.biSize = 40;
  info.biWidth = kSide;
  info.biHeight = kSide;
  info.biPlanes = 1;
  info.biBitCount = 24;
  std::memcpy(bytes.data(), &file, 14);
  std::memcpy(bytes.data() + 14, &info, 40);
  for (DWORD i = 0; i < kPixelBytes; ++i) bytes[54 + i] = static_cast<char>(i * 7 % 251);
  FILE* f = std::fopen(g_host_input.c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
}

void dib_read(benchmark::State& state) {
  for (auto _ : state) {
    const HFILE file = _lopen(kDosInput, READ);
    HGLOBAL dib = 0;
    if (!DIB_LOADFILE_BMP(file, &dib, 1)) state.SkipWithError("load failed");
    _lclose(file);
    GlobalFree(dib);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFileBytes);
}

void plain_read(benchmark::State& state) {
  for (auto _ : state) {
    const int fd = ::open(g_host_input.c_str(), O_RDONLY);
    std::unique_ptr<char[]> buffer(new char[kFileBytes]);
    size_t done = 0;
    while (done < kFileBytes) {
      const ssize_t n = ::read(fd, buffer.get() + done, kFileBytes - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (done != kFileBytes) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buffer.get());
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFileBytes);
}

void dib_write(benchmark::State& state) {
  const HFILE in = _lopen(kDosInput, READ);
  HGLOBAL dib = 0;
  DIB_LOADFILE_BMP(in, &dib, 1);
  _lclose(in);
  for (auto _ : state) {
    const HFILE file = _lcreat(kDosOutput, 0);
    if (!DIB_SAVE(file, dib)) state.SkipWithError("save failed");
    _lclose(file);
  }
  GlobalFree(dib);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFileBytes);
}

void plain_write(benchmark::State& state) {
  std::unique_ptr<char[]> bytes(new char[kFileBytes]);
  const int in = ::open(g_host_input.c_str(), O_RDONLY);
  if (::read(in, bytes.get(), kFileBytes) != static_cast<ssize_t>(kFileBytes)) state.SkipWithError("setup");
  ::close(in);
  for (auto _ : state) {
    const int fd = ::open(g_host_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.get(), kFileBytes) != static_cast<ssize_t>(kFileBytes)) state.SkipWithError("short write");
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFileBytes);
}

void print_ratio(const char* what, double ours, double plain) {
  if (ours <= 0.0 || plain <= 0.0) return;  // one of the pair was filtered out
  const double ratio = ours / plain;
  std::printf("%-16s %8.2f ms against %8.2f ms plain: %.2fx (target %.1fx: %s)\n", what, ours * 1e3, plain * 1e3, ratio,
              kTarget, ratio <= kTarget ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const pnv::bench::ScratchMachineRoot root("pnv-dib-bench");
  if (!root.made()) return 1;
  g_host_input = host_path(kDosInput);
  g_host_output = host_path(kDosOutput);
  write_input_file();

  pnv::bench::register_benchmarks(
      {{"dib_read", dib_read}, {"plain_read", plain_read}, {"dib_write", dib_write}, {"plain_write", plain_write}},
      benchmark::kMillisecond);
  pnv::bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n4096 x 4096 24-bit file (%u bytes), bitmap functions against plain file calls:\n", kFileBytes);
  const double read = reporter.seconds("dib_read"), plain_r = reporter.seconds("plain_read");
  const double write = reporter.seconds("dib_write"), plain_w = reporter.seconds("plain_write");
  print_ratio("read", read, plain_r);
  print_ratio("write", write, plain_w);
  print_ratio("read and write", read + write, plain_r + plain_w);

  benchmark::Shutdown();
  return 0;
}
