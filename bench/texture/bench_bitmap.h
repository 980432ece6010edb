// Bitmaps and parameter blocks for timing the engine.
#pragma once

#include <cstdint>
#include <vector>

#include "pnvtxr.h"
#include "wintypes.h"

namespace pnv::bench {

// A 24-bit packed bitmap in a moveable global block, mid-grey, freed with
// the object.
class BenchBitmap {
 public:
  BenchBitmap(uint32_t width, uint32_t height);
  BenchBitmap(BenchBitmap&& other) noexcept : m_handle(other.m_handle) { other.m_handle = 0; }
  BenchBitmap(const BenchBitmap&) = delete;
  BenchBitmap& operator=(const BenchBitmap&) = delete;
  BenchBitmap& operator=(BenchBitmap&&) = delete;
  ~BenchBitmap();

  bool ok() const { return m_handle != 0; }
  // One engine call; the engine may replace the handle.
  WORD render(const TXR_PARAMS& params);

 private:
  HGLOBAL m_handle;
};

// The style's defaults from the style table (W[0] = style; zero words when
// the table does not describe it).
TXR_PARAMS default_params(uint16_t style);

// The styles of the table, and style 13 for the ratios, that the engine
// renders with their defaults.
std::vector<uint16_t> implemented_styles();

inline constexpr uint16_t kReferenceStyle = 13;

}  // namespace pnv::bench
