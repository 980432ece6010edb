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

// Sorted by number, one row per style. Numbers not listed are not styles and
// give result 0.
constexpr std::array kStyles{
    StyleRow{0, style_nothing},
    StyleRow{1, style_random_palette},
    StyleRow{2, style_noise_average},
    StyleRow{3, style_noise_ramp},
    StyleRow{4, style_noise_multiply},
    StyleRow{5, style_corner_blend},
    StyleRow{6, style_corner_sum},
    StyleRow{9, style_nothing},
    StyleRow{13, style_field_ramp<2>},
    StyleRow{15, style_difference_clouds},
    StyleRow{20, style_nothing},
    StyleRow{26, style_two_field},
    StyleRow{27, style_field_ramp<3>},
    StyleRow{28, style_field_ramp<5>},
    StyleRow{34, style_nothing},
    StyleRow{43, style_field_noisy_table<2>},
    StyleRow{44, style_field_noisy_table<3>},
    StyleRow{45, style_field_noisy_table<5>},
    StyleRow{50, style_nothing},
    StyleRow{51, style_nothing},
    StyleRow{52, style_nothing},
    StyleRow{16384, style_brightness},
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
