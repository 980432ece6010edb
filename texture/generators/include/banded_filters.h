// 3 x 3 neighbourhood filters that work through a band of two row buffers, so
// every output comes from unfiltered input without a copy of the picture.
// Both leave pictures under 3 x 3 alone. Both return false when the band
// cannot be had; the picture then stays as it is.
#pragma once

#include <array>
#include <cstdint>

#include "core_types.h"

namespace pnv::texture {

// Weights row by row from (-1, -1) to (+1, +1).
using Kernel = std::array<int16_t, 9>;
inline constexpr Kernel kBinomialKernel{1, 2, 1, 2, 4, 2, 1, 2, 1};

// Per channel: neighbours above the channel's threshold count negatively; the
// 16-bit sum is divided by the number of neighbours inside the picture.
bool txr_threshold_filter(const Area& area, const Kernel& kernel, uint8_t red_threshold, uint8_t green_threshold,
                          uint8_t blue_threshold);
// Shades the field byte as a relief lit from (lx, ly), signed percentages;
// strength 0..100 (more counts as 100) moves the result from flat light to
// the field's own value. The other bytes are kept.
bool txr_relief(const Area& area, int16_t lx, int16_t ly, uint16_t strength);

}  // namespace pnv::texture
