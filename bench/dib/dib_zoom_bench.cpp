// Enlarging a 2048 x 2048 24-bit DIB by 2, reducing it by 2 and turning it
// by half a turn, timed with the whole of each call (the new block, its
// zero fill and first touch, the pixels).
//   dib_zoom_bench --write-input=FILE   writes the picture as a bitmap file
//   dib_zoom_bench --input=FILE [benchmark options]
// times the three calls on the DIB read from FILE, so that another tool can
// be timed on the same file (bench/dib/compare_imagemagick.py does).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dib.h"
#include "kernel.h"

namespace {

constexpr LONG kSide = 2048;

HGLOBAL g_dib = 0;

// A picture with no two neighbouring pixels alike, as a bitmap file.
std::vector<char> picture_file() {
  const DWORD stride = kSide * 3;
  const DWORD pixels = stride * kSide;
  std::vector<char> bytes(14 + 40 + pixels);
  BITMAPFILEHEADER file{};
  file.bfType = 19778;
  file.bfOffBits = 54;
  file.bfSize = static_cast<DWORD>(bytes.size());
  BITMAPINFOHEADER info{};
  info.biSize = 40;
  info.biWidth = kSide;
  info.biHeight = kSide;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biSizeImage = pixels;
  std::memcpy(bytes.data(), &file, 14);
  std::memcpy(bytes.data() + 14, &info, 40);
  for (DWORD i = 0; i < pixels; ++i) bytes[54 + i] = static_cast<char>((i * 7 + i / stride * 13) % 251);
  return bytes;
}

// The DIB block a bitmap file holds: everything after its 14-byte header.
HGLOBAL read_dib(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() <= 14) return 0;
  const HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(bytes.size() - 14));
  void* data = GlobalLock(dib);
  std::memcpy(data, bytes.data() + 14, bytes.size() - 14);
  GlobalUnlock(dib);
  return DIB_ISDIBVALID(dib) ? dib : 0;
}

template <class Call>
void time_call(benchmark::State& state, Call call) {
  for (auto _ : state) {
    const HGLOBAL result = call();
    if (result == 0) {
      state.SkipWithError("the call failed");
      break;
    }
    GlobalFree(result);
  }
}

void zoom_in_2(benchmark::State& state) {
  time_call(state, [] { return DIB_ZOOMIN(g_dib, 2, 2); });
}
void zoom_out_2(benchmark::State& state) {
  time_call(state, [] { return DIB_ZOOMOUT(g_dib, 2, 2); });
}
void half_turn(benchmark::State& state) {
  time_call(state, [] { return DIB_FLIPBITS(g_dib, kSide, kSide, kSide * 3, 24); });
}

}  // namespace

BENCHMARK(zoom_in_2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(zoom_out_2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(half_turn)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  std::string input;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--write-input=", 0) == 0) {
      const std::vector<char> bytes = picture_file();
      std::ofstream out(arg.substr(14), std::ios::binary);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      return out ? 0 : 1;
    }
    if (arg.rfind("--input=", 0) == 0) {
      input = arg.substr(8);
      continue;
    }
    rest.push_back(argv[i]);
  }
  g_dib = input.empty() ? 0 : read_dib(input);
  if (g_dib == 0) {
    std::fprintf(stderr, "usage: %s --write-input=FILE | --input=FILE [benchmark options]\n", argv[0]);
    return 1;
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  GlobalFree(g_dib);
  return 0;
}
