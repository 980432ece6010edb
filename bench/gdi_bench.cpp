// BitBlt with SRCCOPY of a full 1024 x 768 24-bit surface against memcpy of
// the same bytes, and StretchDIBits of a 24-bit DIB to twice its size
// against memcpy of the bytes it writes; the ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "display.h"
#include "gdi.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
const size_t kStride = static_cast<size_t>(PnvDibRowStride(kWidth, 24));

// A memory context holding a 24-bit bitmap of the given size.
struct Surface24 {
  Surface24(int width, int height) {
    dc = CreateCompatibleDC(0);
    bitmap = CreateBitmap(width, height, 1, 24, nullptr);
    old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, width, height, WHITENESS);
  }
  ~Surface24() {
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
};

void BM_BitBltSrcCopy(benchmark::State& state) {
  Surface24 src(kWidth, kHeight);
  Surface24 dst(kWidth, kHeight);
  for (auto _ : state) {
    BitBlt(dst.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kStride * kHeight);
}

void BM_MemcpySurface(benchmark::State& state) {
  std::vector<unsigned char> src(kStride * kHeight, 0xFF);
  std::vector<unsigned char> dst(kStride * kHeight);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * src.size());
}

void BM_StretchDIBitsDouble(benchmark::State& state) {
  const int w = kWidth / 2;
  const int h = kHeight / 2;
  const auto stride = static_cast<size_t>(PnvDibRowStride(static_cast<unsigned long long>(w), 24));
  std::vector<unsigned char> bits(stride * h);
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<unsigned char>(i * 7);
  BITMAPINFO info{};
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  Surface24 dst(kWidth, kHeight);
  for (auto _ : state) {
    StretchDIBits(dst.dc, 0, 0, kWidth, kHeight, 0, 0, w, h, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kStride * kHeight);
}

BENCHMARK(BM_BitBltSrcCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpySurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StretchDIBitsDouble)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PnvDisplayConfigure(kWidth, kHeight, 24);
  pnv::bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double copy = reporter.seconds("BM_MemcpySurface");
  if (copy > 0.0) {
    std::cout << "\nBitBlt SRCCOPY 1024x768x24 / memcpy of the same bytes: "
              << reporter.seconds("BM_BitBltSrcCopy") / copy << " (target at most 1.5)\n"
              << "StretchDIBits 512x384x24 to 1024x768 / memcpy of the bytes written: "
              << reporter.seconds("BM_StretchDIBitsDouble") / copy << "\n";
  }
  benchmark::Shutdown();
  return 0;
}
