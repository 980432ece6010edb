// Filters and grain fields on pictures large enough to be split over threads
// give what the walk on one thread gives: the threshold and relief filters
// work from a copy in bands, the grain takes its draws in groups of lines.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "banded_filters.h"
#include "grain_fields.h"
#include "random_source.h"
#include "worker_pool.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kWidth = 1301;
constexpr uint16_t kRows = 2203;  // grain draws then fill two groups of lines
constexpr uint16_t kStride = 3 * kWidth + 5;

// Bytes that vary in all directions and across the thresholds, padding
// included.
std::vector<uint8_t> filtered(bool one_thread, const std::function<void(const Area&)>& filter) {
  std::vector<uint8_t> bytes(size_t{kStride} * kRows);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 7919) ^ (i >> 9));
  txr_seed(808);
  {
    std::optional<OneThreadScope> alone;
    if (one_thread) alone.emplace();
    filter(Area{bytes.data(), kStride, kWidth, kRows});
  }
  // The next draw tells where the random source was left.
  bytes.push_back(static_cast<uint8_t>(txr_random()));
  bytes.push_back(static_cast<uint8_t>(txr_random() >> 8));
  return bytes;
}

TEST(SplitFilters, MatchTheWalkOnOneThread) {
  const std::function<void(const Area&)> filters[] = {
      /* 0 */ [](const Area& a) { txr_threshold_filter(a, kBinomialKernel, 127, 60, 200); },
      /* 1 */ [](const Area& a) { txr_relief(a, 30, -70, 80); },
      /* 2 */ [](const Area& a) { txr_grain_columns(a); },
      /* 3 */ [](const Area& a) { txr_grain_rows(a); },
  };
  for (size_t i = 0; i < std::size(filters); ++i) {
    EXPECT_TRUE(filtered(true, filters[i]) == filtered(false, filters[i])) << "filter " << i;
  }
}

}  // namespace
}  // namespace pnv::texture
