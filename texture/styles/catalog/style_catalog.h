// What each texture style is called and what its parameter words mean. Tools,
// help texts and the gallery are built from this one table; the engine itself
// does not need it.
#pragma once

#include <cstdint>
#include <span>

namespace pnv::texture {

struct TxrWordInfo {
  uint8_t index;     // k of W[k]
  const char* name;  // short name for `--set NAME=VALUE`, e.g. "seed", "colour1-red"
  const char* meaning;
  int32_t min;  // range of sensible values (brightness is signed)
  int32_t max;
  int32_t default_value;
};

struct TxrStyleInfo {
  uint16_t number;
  const char* name;                    // short name, lower case with hyphens, e.g. "clouds"
  const char* summary;                 // one line
  std::span<const TxrWordInfo> words;  // W[1] onwards, in word order
};

// Every style number the engine renders, in increasing order.
std::span<const TxrStyleInfo> txr_style_catalog();
const TxrStyleInfo* txr_style_info(uint16_t number);

}  // namespace pnv::texture
