#include "style_catalog.h"

#include <algorithm>
#include <array>

namespace pnv::texture {
namespace {

constexpr std::array<TxrWordInfo, 0> kNoWords{};

constexpr std::array kCatalog{
    TxrStyleInfo{0, "none", "Leaves the bitmap as it is", kNoWords},
};

}  // namespace

std::span<const TxrStyleInfo> txr_style_catalog() { return kCatalog; }

const TxrStyleInfo* txr_style_info(uint16_t number) {
  auto it = std::find_if(kCatalog.begin(), kCatalog.end(), [&](const TxrStyleInfo& s) { return s.number == number; });
  return it == kCatalog.end() ? nullptr : &*it;
}

}  // namespace pnv::texture
