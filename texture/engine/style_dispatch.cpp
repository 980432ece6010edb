// The style table: which function renders each style number.
#include <algorithm>
#include <array>

#include "style_call.h"
#include "styles.h"

namespace pnv::texture {
namespace {

struct StyleRow {
  uint16_t number;
  TxrStyleFn fn;
};

// Sorted by number. Numbers not listed are not styles and give result 0.
constexpr std::array kStyles{
    StyleRow{0, style_nothing},  StyleRow{9, style_nothing},  StyleRow{20, style_nothing},
    StyleRow{34, style_nothing}, StyleRow{50, style_nothing}, StyleRow{51, style_nothing},
    StyleRow{52, style_nothing},
};

static_assert(std::is_sorted(kStyles.begin(), kStyles.end(),
                             [](const StyleRow& a, const StyleRow& b) { return a.number < b.number; }));

}  // namespace

TxrStyleFn txr_find_style_fn(uint16_t style) {
  auto it = std::lower_bound(kStyles.begin(), kStyles.end(), style,
                             [](const StyleRow& row, uint16_t n) { return row.number < n; });
  return it != kStyles.end() && it->number == style ? it->fn : nullptr;
}

}  // namespace pnv::texture
