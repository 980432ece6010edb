#include "style_catalog.h"

#include <algorithm>
#include <array>

namespace pnv::texture {
namespace {

// Colour words are percentages 0..100 of full intensity, red, green, blue.
// clang-format off
#define PNV_COLOUR_WORDS(k, n, r, g, b)                                         \
  TxrWordInfo{k, "colour" #n "-red", "red of colour " #n, 0, 100, r},           \
  TxrWordInfo{k + 1, "colour" #n "-green", "green of colour " #n, 0, 100, g},   \
  TxrWordInfo{k + 2, "colour" #n "-blue", "blue of colour " #n, 0, 100, b}
#define PNV_CORNER_WORDS(k, n, corner, r, g, b)                                                   \
  TxrWordInfo{k, "colour" #n "-red", "red of colour " #n ", the " corner " corner", 0, 100, r},     \
  TxrWordInfo{k + 1, "colour" #n "-green", "green of colour " #n ", the " corner " corner", 0, 100, g}, \
  TxrWordInfo{k + 2, "colour" #n "-blue", "blue of colour " #n ", the " corner " corner", 0, 100, b}
// clang-format on

constexpr TxrWordInfo seed_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "seed", "seed of the random source", 0, 65535, value};
}
constexpr TxrWordInfo brightness_word(uint8_t k) {
  return TxrWordInfo{k, "brightness", "brightens (up to 100) or darkens (down to -100) the colours", -100, 100, 0};
}
constexpr TxrWordInfo roughness_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "roughness", "fineness of the first random lattice: 0 broad shapes, 100 grain", 0, 100, value};
}
constexpr TxrWordInfo smoothing_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "smoothing", "how fast the random spread shrinks from coarse to fine detail", 0, 100, value};
}

constexpr std::array<TxrWordInfo, 0> kNoWords{};

constexpr std::array kRandomPaletteWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 10, 25, 60),
                                         PNV_COLOUR_WORDS(5, 2, 95, 85, 40), brightness_word(8)};
constexpr std::array kTintedNoiseWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 90, 60, 30), brightness_word(5)};
constexpr std::array kRampedNoiseWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 15, 10, 5),
                                       PNV_COLOUR_WORDS(5, 2, 90, 80, 60), brightness_word(8)};
constexpr std::array kDyedNoiseWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 40, 80, 50), brightness_word(5)};
constexpr std::array kCornerWords{PNV_CORNER_WORDS(1, 1, "bottom-left", 90, 20, 10),
                                  PNV_CORNER_WORDS(4, 2, "bottom-right", 95, 85, 10),
                                  PNV_CORNER_WORDS(7, 3, "top-right", 10, 50, 90),
                                  PNV_CORNER_WORDS(10, 4, "top-left", 40, 10, 60), brightness_word(13)};

constexpr std::array kCloudsWords{seed_word(1, 1991),
                                  roughness_word(2, 0),
                                  smoothing_word(3, 45),
                                  PNV_COLOUR_WORDS(4, 1, 15, 35, 80),
                                  PNV_COLOUR_WORDS(7, 2, 100, 100, 100),
                                  brightness_word(10)};
constexpr std::array kCloudsThreeWords{seed_word(1, 1991),
                                       roughness_word(2, 10),
                                       smoothing_word(3, 40),
                                       PNV_COLOUR_WORDS(4, 1, 5, 20, 50),
                                       PNV_COLOUR_WORDS(7, 2, 20, 60, 30),
                                       PNV_COLOUR_WORDS(10, 3, 90, 85, 60),
                                       brightness_word(13)};
constexpr std::array kCloudsFiveWords{seed_word(1, 1991),
                                      roughness_word(2, 10),
                                      smoothing_word(3, 40),
                                      PNV_COLOUR_WORDS(4, 1, 5, 15, 45),
                                      PNV_COLOUR_WORDS(7, 2, 15, 45, 80),
                                      PNV_COLOUR_WORDS(10, 3, 90, 85, 55),
                                      PNV_COLOUR_WORDS(13, 4, 30, 60, 20),
                                      PNV_COLOUR_WORDS(16, 5, 95, 95, 95),
                                      brightness_word(19)};
constexpr std::array kDifferenceWords{
    seed_word(1, 1991),
    PNV_COLOUR_WORDS(2, 1, 100, 90, 20),
    PNV_COLOUR_WORDS(5, 2, 10, 20, 60),
    TxrWordInfo{8, "blend-red", "red of the colour the ramp is differenced with", 0, 100, 100},
    TxrWordInfo{9, "blend-green", "green of the colour the ramp is differenced with", 0, 100, 100},
    TxrWordInfo{10, "blend-blue", "blue of the colour the ramp is differenced with", 0, 100, 100},
    brightness_word(11)};
constexpr std::array kShadedWords{
    seed_word(1, 1991),
    TxrWordInfo{2, "smoothing", "how fast the spread of the main field shrinks from coarse to fine", 0, 100, 45},
    TxrWordInfo{3, "shading", "strength of the shading by the second field; 0 leaves it out", 0, 100, 30},
    TxrWordInfo{4, "shade-seed", "seed of the shading field", 0, 65535, 2024},
    TxrWordInfo{5, "brightness", "brightens (up to 100) or darkens (down to -100) the finished bitmap", -100, 100, 0},
    TxrWordInfo{6, "shade-smoothing", "how fast the spread of the shading field shrinks", 0, 100, 30},
    PNV_COLOUR_WORDS(7, 1, 5, 10, 30),
    PNV_COLOUR_WORDS(10, 2, 20, 35, 70),
    PNV_COLOUR_WORDS(13, 3, 25, 45, 20),
    PNV_COLOUR_WORDS(16, 4, 60, 70, 30),
    PNV_COLOUR_WORDS(19, 5, 70, 55, 35),
    PNV_COLOUR_WORDS(22, 6, 95, 95, 90)};

constexpr TxrWordInfo table_noise_word(uint8_t k) {
  return TxrWordInfo{k, "table-noise", "random roughening of the colour table's positions; 0 leaves it out", 0, 100, 8};
}
constexpr TxrWordInfo colour_noise_word(uint8_t k) {
  return TxrWordInfo{k, "colour-noise", "random speckle in the table's colours; 0 leaves it out", 0, 100, 4};
}
constexpr std::array kNoisyCloudsWords{seed_word(1, 1991),
                                       roughness_word(2, 0),
                                       smoothing_word(3, 45),
                                       table_noise_word(4),
                                       colour_noise_word(5),
                                       PNV_COLOUR_WORDS(6, 1, 35, 20, 10),
                                       PNV_COLOUR_WORDS(9, 2, 85, 70, 45),
                                       brightness_word(12)};
constexpr std::array kNoisyCloudsThreeWords{seed_word(1, 1991),
                                            roughness_word(2, 10),
                                            smoothing_word(3, 40),
                                            table_noise_word(4),
                                            colour_noise_word(5),
                                            PNV_COLOUR_WORDS(6, 1, 30, 15, 10),
                                            PNV_COLOUR_WORDS(9, 2, 70, 55, 40),
                                            PNV_COLOUR_WORDS(12, 3, 95, 90, 75),
                                            brightness_word(15)};
constexpr std::array kNoisyCloudsFiveWords{seed_word(1, 1991),
                                           roughness_word(2, 10),
                                           smoothing_word(3, 40),
                                           table_noise_word(4),
                                           colour_noise_word(5),
                                           PNV_COLOUR_WORDS(6, 1, 20, 10, 5),
                                           PNV_COLOUR_WORDS(9, 2, 60, 35, 15),
                                           PNV_COLOUR_WORDS(12, 3, 90, 75, 45),
                                           PNV_COLOUR_WORDS(15, 4, 50, 55, 40),
                                           PNV_COLOUR_WORDS(18, 5, 95, 95, 90),
                                           brightness_word(21)};
constexpr std::array kBrightnessWords{
    TxrWordInfo{1, "brightness", "brightens (up to 100) or darkens (down to -100) the bitmap as it is", -100, 100, 20}};

#undef PNV_COLOUR_WORDS
#undef PNV_CORNER_WORDS

// One row per style, in increasing number.
constexpr std::array kCatalog{
    TxrStyleInfo{0, "none", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{1, "random-palette", "Every channel of every pixel from a random entry of a two-colour ramp",
                 kRandomPaletteWords},
    TxrStyleInfo{2, "tinted-noise", "Grey noise averaged with one colour", kTintedNoiseWords},
    TxrStyleInfo{3, "ramped-noise", "Noise coloured through a ramp between two colours", kRampedNoiseWords},
    TxrStyleInfo{4, "dyed-noise", "Grey noise multiplied by one colour", kDyedNoiseWords},
    TxrStyleInfo{5, "corner-blend", "Bilinear blend of four corner colours", kCornerWords},
    TxrStyleInfo{6, "corner-average", "Average of a ramp across and a ramp up between four corner colours",
                 kCornerWords},
    TxrStyleInfo{9, "none-9", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{13, "clouds", "Fractal clouds between two colours", kCloudsWords},
    TxrStyleInfo{15, "difference-clouds", "Plain clouds through a two-colour ramp differenced with a third colour",
                 kDifferenceWords},
    TxrStyleInfo{20, "none-20", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{26, "shaded-clouds", "Clouds through a three-part table, shaded by a second field", kShadedWords},
    TxrStyleInfo{27, "clouds-three", "Fractal clouds through three colours", kCloudsThreeWords},
    TxrStyleInfo{28, "clouds-five", "Fractal clouds through five colours", kCloudsFiveWords},
    TxrStyleInfo{34, "none-34", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{43, "noisy-clouds", "Fractal clouds through a roughened two-colour table", kNoisyCloudsWords},
    TxrStyleInfo{44, "noisy-clouds-three", "Fractal clouds through a roughened three-colour table",
                 kNoisyCloudsThreeWords},
    TxrStyleInfo{45, "noisy-clouds-five", "Fractal clouds through a roughened five-colour table",
                 kNoisyCloudsFiveWords},
    TxrStyleInfo{50, "none-50", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{51, "none-51", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{52, "none-52", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{16384, "brightness", "Brightens or darkens the bitmap as it is", kBrightnessWords},
};

}  // namespace

std::span<const TxrStyleInfo> txr_style_catalog() { return kCatalog; }

const TxrStyleInfo* txr_style_info(uint16_t number) {
  auto it = std::find_if(kCatalog.begin(), kCatalog.end(), [&](const TxrStyleInfo& s) { return s.number == number; });
  return it == kCatalog.end() ? nullptr : &*it;
}

}  // namespace pnv::texture
