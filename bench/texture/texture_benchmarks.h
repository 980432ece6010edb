// The engine's benchmarks, registered at start-up so that the list of
// styles comes from the style table of the build.
#pragma once

#include <cstdint>

namespace pnv::bench {

inline constexpr int64_t kSizes[] = {1024, 4096};

// "style_N/SIDE": one SIDE x SIDE render of style N with its defaults.
void register_style_benchmarks();

// "random_floor/SIDE": as many draws from the random source as the square
// fractal field makes for a SIDE x SIDE square, and nothing else.
void register_floor_benchmarks();
uint64_t fractal_field_draws(uint32_t side);

// "eight_bitmaps_serial" and "eight_bitmaps_threads": eight bitmaps of
// style 13, rendered one after another on one thread, or each on its own;
// "eight_floors_...": the same with the random-draw floor of such a bitmap.
void register_thread_benchmarks();
inline constexpr int kThreadBitmaps = 8;
inline constexpr uint32_t kThreadBitmapSide = 1024;

}  // namespace pnv::bench
