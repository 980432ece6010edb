// What the texture roll-up offers of a style, read from the style table:
// its defaults, which word is the seed, which is the main parameter the
// slider moves, and where its two colours are.
#pragma once

#include <cstdint>
#include <optional>

#include "pnvtxr.h"
#include "style_catalog.h"

namespace pnv::host {

struct StyleControls {
  std::optional<uint8_t> seed;        // W[k] of the seed
  std::optional<uint8_t> detail;      // the first word that is neither seed, colour nor brightness
  std::optional<uint8_t> colours[2];  // W[k] of the red word of colour 1 and colour 2
  int32_t detail_min = 0;
  int32_t detail_max = 100;
};

StyleControls style_controls(const pnv::texture::TxrStyleInfo& style);

// The style's parameter block with every word at its default.
TXR_PARAMS default_params(const pnv::texture::TxrStyleInfo& style);

// Styles worth offering in the list: those that draw something.
bool style_is_offered(const pnv::texture::TxrStyleInfo& style);

}  // namespace pnv::host
