// The style table: which function renders each style number.
#include <algorithm>
#include <array>

#include "style_call.h"
#include "styles.h"

namespace pnv::texture {
namespace {

struct StyleRow {
  uint16_t number;
  StyleFn fn;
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
    StyleRow{7, style_strokes_blend},
    StyleRow{8, style_colour_clouds},
    StyleRow{9, style_nothing},
    StyleRow{10, style_branches},
    StyleRow{11, style_corner_crystal},
    StyleRow{12, style_sine_plasma},
    StyleRow{13, style_field_ramp<2>},
    StyleRow{14, style_scattered_shapes},
    StyleRow{15, style_difference_clouds},
    StyleRow{16, style_random_corner_tint},
    StyleRow{17, style_random_corner_dye},
    StyleRow{18, style_random_corner_ramp},
    StyleRow{19, style_weave_fractal_cos},
    StyleRow{20, style_nothing},
    StyleRow{21, style_grain_columns},
    StyleRow{23, style_strokes_range},
    StyleRow{25, style_tangent_clouds},
    StyleRow{26, style_two_field},
    StyleRow{27, style_field_ramp<3>},
    StyleRow{28, style_field_ramp<5>},
    StyleRow{29, style_wave_table<2>},
    StyleRow{30, style_wave_table<3>},
    StyleRow{31, style_wave_table<5>},
    StyleRow{32, style_square_fractal},
    StyleRow{34, style_nothing},
    StyleRow{35, style_weave_sine},
    StyleRow{36, style_weave_tangent},
    StyleRow{37, style_weave_fractal},
    StyleRow{38, style_strokes_grid},
    StyleRow{39, style_weave_sine_smooth},
    StyleRow{40, style_stretched_field<2>},
    StyleRow{41, style_stretched_field<3>},
    StyleRow{42, style_stretched_field<5>},
    StyleRow{43, style_field_noisy_table<2>},
    StyleRow{44, style_field_noisy_table<3>},
    StyleRow{45, style_field_noisy_table<5>},
    StyleRow{46, style_banded_noisy_table<2>},
    StyleRow{47, style_banded_noisy_table<3>},
    StyleRow{48, style_banded_noisy_table<5>},
    StyleRow{49, style_channel_lines},
    StyleRow{50, style_nothing},
    StyleRow{51, style_nothing},
    StyleRow{52, style_nothing},
    StyleRow{53, style_banded_table<2>},
    StyleRow{54, style_banded_table<3>},
    StyleRow{55, style_banded_table<5>},
    StyleRow{56, style_sine_bands<2>},
    StyleRow{57, style_sine_bands<3>},
    StyleRow{58, style_sine_bands<5>},
    StyleRow{59, style_relief},
    StyleRow{60, style_grain_columns},
    StyleRow{61, style_grain_rows},
    StyleRow{16384, style_brightness},
};

static_assert(std::is_sorted(kStyles.begin(), kStyles.end(),
                             [](const StyleRow& a, const StyleRow& b) { return a.number < b.number; }));

}  // namespace

StyleFn find_style_fn(uint16_t style) {
  auto it = std::lower_bound(kStyles.begin(), kStyles.end(), style,
                             [](const StyleRow& row, uint16_t n) { return row.number < n; });
  return it != kStyles.end() && it->number == style ? it->fn : nullptr;
}

}  // namespace pnv::texture
