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

// Words of the styles built on strokes, waves, weaves, lines and the other
// fractal generators.
// clang-format off
#define PNV_NAMED_COLOUR_WORDS(k, name, what, r, g, b)                       \
  TxrWordInfo{k, name "-red", "red of " what, 0, 100, r},                    \
  TxrWordInfo{k + 1, name "-green", "green of " what, 0, 100, g},            \
  TxrWordInfo{k + 2, name "-blue", "blue of " what, 0, 100, b}
// clang-format on

constexpr TxrWordInfo density_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "density", "strokes per 800 pixels", 0, 100, value};
}
constexpr TxrWordInfo shortest_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "shortest", "steps of the shortest stroke", 1, 1000, value};
}
constexpr TxrWordInfo longest_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "longest", "steps of the longest stroke", 1, 1000, value};
}
constexpr TxrWordInfo frequency_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "frequency", "how many times the weave's threads repeat across the picture", 0, 100, value};
}
constexpr TxrWordInfo waves_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "waves", "how many times the colours repeat; grows faster than the number", 0, 100, value};
}

constexpr std::array kStrokesWords{seed_word(1, 1991),
                                   density_word(2, 40),
                                   shortest_word(3, 8),
                                   longest_word(4, 40),
                                   PNV_NAMED_COLOUR_WORDS(5, "background", "the background", 20, 15, 10),
                                   PNV_COLOUR_WORDS(8, 1, 95, 80, 40),
                                   PNV_COLOUR_WORDS(11, 2, 60, 20, 10),
                                   brightness_word(14)};
constexpr std::array kBranchesWords{seed_word(1, 1991),
                                    density_word(2, 3),
                                    shortest_word(3, 20),
                                    longest_word(4, 80),
                                    PNV_NAMED_COLOUR_WORDS(5, "background", "the background", 10, 20, 10),
                                    PNV_COLOUR_WORDS(8, 1, 40, 70, 20),
                                    PNV_COLOUR_WORDS(11, 2, 90, 100, 60),
                                    brightness_word(14)};
constexpr std::array kStrokesRangeWords{seed_word(1, 1991),
                                        density_word(2, 40),
                                        shortest_word(3, 8),
                                        longest_word(4, 40),
                                        PNV_NAMED_COLOUR_WORDS(5, "background", "the background", 10, 10, 20),
                                        PNV_COLOUR_WORDS(8, 1, 20, 30, 60),
                                        PNV_COLOUR_WORDS(11, 2, 70, 90, 100),
                                        brightness_word(14)};
constexpr std::array kStrokeGridWords{
    seed_word(1, 1991),
    TxrWordInfo{2, "walks", "strokes started from every point of the grid", 0, 20, 3},
    TxrWordInfo{3, "across-spacing", "closeness of the grid's columns: 0 wide cells, 100 none", 0, 100, 60},
    TxrWordInfo{4, "up-spacing", "closeness of the grid's rows: 0 tall cells, 100 none", 0, 100, 60},
    PNV_NAMED_COLOUR_WORDS(5, "background", "the background", 85, 80, 65),
    PNV_NAMED_COLOUR_WORDS(8, "stroke", "the strokes", 25, 20, 15),
    brightness_word(11)};
constexpr std::array kColourCloudsWords{
    seed_word(1, 1991),
    roughness_word(2, 0),
    TxrWordInfo{3, "red-smoothing", "how fast the red field's spread shrinks", 0, 100, 45},
    TxrWordInfo{4, "green-smoothing", "how fast the green field's spread shrinks", 0, 100, 55},
    TxrWordInfo{5, "blue-smoothing", "how fast the blue field's spread shrinks", 0, 100, 40},
    brightness_word(6)};
constexpr std::array kCornerCrystalWords{seed_word(1, 1991),
                                         PNV_CORNER_WORDS(2, 1, "bottom-left", 20, 35, 45),
                                         PNV_CORNER_WORDS(5, 2, "bottom-right", 30, 45, 25),
                                         PNV_CORNER_WORDS(8, 3, "top-right", 45, 30, 20),
                                         PNV_CORNER_WORDS(11, 4, "top-left", 25, 25, 45),
                                         brightness_word(14)};
constexpr std::array kGreyCloudTintWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 100, 75, 35), brightness_word(5)};
constexpr std::array kGreyCloudDyeWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 70, 100, 85), brightness_word(5)};
constexpr std::array kGreyCloudRampWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 10, 5, 30),
                                         PNV_COLOUR_WORDS(5, 2, 100, 85, 50), brightness_word(8)};
constexpr std::array kSeedOnlyWords{seed_word(1, 1991)};
constexpr std::array kScatteredShapesWords{
    seed_word(1, 1024),
    PNV_CORNER_WORDS(2, 1, "bottom-left", 30, 10, 40),
    PNV_CORNER_WORDS(5, 2, "bottom-right", 80, 30, 20),
    PNV_CORNER_WORDS(8, 3, "top-right", 90, 80, 30),
    PNV_CORNER_WORDS(11, 4, "top-left", 20, 40, 70),
    PNV_NAMED_COLOUR_WORDS(14, "shape1", "one end of the shapes' colours", 0, 0, 0),
    PNV_NAMED_COLOUR_WORDS(17, "shape2", "the other end of the shapes' colours", 100, 100, 100),
    brightness_word(20)};
// Weaves and the stretched square fractal: a word for the generator, then
// the two colours of the banded table.
constexpr std::array kFractalWeaveCosWords{seed_word(1, 1991), frequency_word(2, 30),
                                           PNV_COLOUR_WORDS(3, 1, 35, 20, 10), PNV_COLOUR_WORDS(6, 2, 95, 80, 55),
                                           brightness_word(9)};
constexpr std::array kSquareFractalWords{
    seed_word(1, 1991),
    TxrWordInfo{2, "roughness", "roughness of the field: 0 smooth, 100 rough at every scale", 0, 100, 55},
    PNV_COLOUR_WORDS(3, 1, 10, 25, 15), PNV_COLOUR_WORDS(6, 2, 80, 90, 55), brightness_word(9)};
constexpr std::array kSineWeaveWords{seed_word(1, 1991), frequency_word(2, 60), PNV_COLOUR_WORDS(3, 1, 15, 20, 45),
                                     PNV_COLOUR_WORDS(6, 2, 90, 85, 70), brightness_word(9)};
constexpr std::array kTangentWeaveWords{seed_word(1, 1991), frequency_word(2, 60), PNV_COLOUR_WORDS(3, 1, 40, 10, 10),
                                        PNV_COLOUR_WORDS(6, 2, 95, 85, 50), brightness_word(9)};
constexpr std::array kFractalWeaveWords{seed_word(1, 1991), frequency_word(2, 40), PNV_COLOUR_WORDS(3, 1, 25, 15, 35),
                                        PNV_COLOUR_WORDS(6, 2, 85, 90, 95), brightness_word(9)};
constexpr std::array kSmoothSineWeaveWords{seed_word(1, 1991), frequency_word(2, 60),
                                           PNV_COLOUR_WORDS(3, 1, 10, 30, 35), PNV_COLOUR_WORDS(6, 2, 90, 95, 80),
                                           brightness_word(9)};
constexpr std::array kTangentCloudsWords{seed_word(1, 1991), smoothing_word(2, 45), PNV_COLOUR_WORDS(3, 1, 20, 5, 30),
                                         PNV_COLOUR_WORDS(6, 2, 100, 80, 40), brightness_word(9)};
constexpr std::array kGrainWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 40, 22, 10),
                                 PNV_COLOUR_WORDS(5, 2, 85, 65, 40), brightness_word(8)};
constexpr std::array kGrainGreyWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 45, 45, 50),
                                     PNV_COLOUR_WORDS(5, 2, 90, 90, 95), brightness_word(8)};
constexpr std::array kGrainRowsWords{seed_word(1, 1991), PNV_COLOUR_WORDS(2, 1, 50, 30, 15),
                                     PNV_COLOUR_WORDS(5, 2, 95, 80, 55), brightness_word(8)};

constexpr std::array kWaveCloudsWords{seed_word(1, 1991),
                                      waves_word(2, 30),
                                      smoothing_word(3, 45),
                                      table_noise_word(4),
                                      colour_noise_word(5),
                                      PNV_COLOUR_WORDS(6, 1, 10, 30, 60),
                                      PNV_COLOUR_WORDS(9, 2, 95, 95, 100),
                                      brightness_word(12)};
constexpr std::array kWaveCloudsThreeWords{seed_word(1, 1991),
                                           waves_word(2, 30),
                                           smoothing_word(3, 45),
                                           table_noise_word(4),
                                           colour_noise_word(5),
                                           PNV_COLOUR_WORDS(6, 1, 60, 20, 10),
                                           PNV_COLOUR_WORDS(9, 2, 100, 80, 20),
                                           PNV_COLOUR_WORDS(12, 3, 100, 100, 80),
                                           brightness_word(15)};
constexpr std::array kWaveCloudsFiveWords{seed_word(1, 1991),
                                          waves_word(2, 30),
                                          smoothing_word(3, 45),
                                          table_noise_word(4),
                                          colour_noise_word(5),
                                          PNV_COLOUR_WORDS(6, 1, 30, 10, 50),
                                          PNV_COLOUR_WORDS(9, 2, 20, 50, 90),
                                          PNV_COLOUR_WORDS(12, 3, 40, 90, 60),
                                          PNV_COLOUR_WORDS(15, 4, 100, 90, 30),
                                          PNV_COLOUR_WORDS(18, 5, 100, 50, 40),
                                          brightness_word(21)};

constexpr TxrWordInfo stretch_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "stretch", "how far the field is drawn out along the rows; 0 leaves it", 0, 100, value};
}
constexpr std::array kStretchedWords{seed_word(1, 1991),
                                     roughness_word(2, 10),
                                     smoothing_word(3, 40),
                                     stretch_word(4, 80),
                                     PNV_COLOUR_WORDS(5, 1, 40, 25, 10),
                                     PNV_COLOUR_WORDS(8, 2, 90, 75, 50),
                                     brightness_word(11)};
constexpr std::array kStretchedThreeWords{seed_word(1, 1991),
                                          roughness_word(2, 10),
                                          smoothing_word(3, 40),
                                          stretch_word(4, 80),
                                          PNV_COLOUR_WORDS(5, 1, 30, 15, 10),
                                          PNV_COLOUR_WORDS(8, 2, 75, 50, 30),
                                          PNV_COLOUR_WORDS(11, 3, 95, 85, 65),
                                          brightness_word(14)};
constexpr std::array kStretchedFiveWords{seed_word(1, 1991),
                                         roughness_word(2, 10),
                                         smoothing_word(3, 40),
                                         stretch_word(4, 80),
                                         PNV_COLOUR_WORDS(5, 1, 25, 30, 35),
                                         PNV_COLOUR_WORDS(8, 2, 55, 60, 65),
                                         PNV_COLOUR_WORDS(11, 3, 35, 30, 30),
                                         PNV_COLOUR_WORDS(14, 4, 80, 75, 70),
                                         PNV_COLOUR_WORDS(17, 5, 45, 45, 50),
                                         brightness_word(20)};
constexpr std::array kBandedNoisyWords{seed_word(1, 1991),
                                       roughness_word(2, 0),
                                       smoothing_word(3, 45),
                                       table_noise_word(4),
                                       colour_noise_word(5),
                                       PNV_COLOUR_WORDS(6, 1, 15, 30, 20),
                                       PNV_COLOUR_WORDS(9, 2, 80, 90, 60),
                                       brightness_word(12)};
constexpr std::array kBandedNoisyThreeWords{seed_word(1, 1991),
                                            roughness_word(2, 10),
                                            smoothing_word(3, 40),
                                            table_noise_word(4),
                                            colour_noise_word(5),
                                            PNV_COLOUR_WORDS(6, 1, 10, 15, 40),
                                            PNV_COLOUR_WORDS(9, 2, 40, 65, 75),
                                            PNV_COLOUR_WORDS(12, 3, 95, 95, 90),
                                            brightness_word(15)};
constexpr std::array kBandedNoisyFiveWords{seed_word(1, 1991),
                                           roughness_word(2, 10),
                                           smoothing_word(3, 40),
                                           table_noise_word(4),
                                           colour_noise_word(5),
                                           PNV_COLOUR_WORDS(6, 1, 35, 15, 10),
                                           PNV_COLOUR_WORDS(9, 2, 80, 45, 20),
                                           PNV_COLOUR_WORDS(12, 3, 95, 85, 55),
                                           PNV_COLOUR_WORDS(15, 4, 55, 35, 25),
                                           PNV_COLOUR_WORDS(18, 5, 90, 90, 80),
                                           brightness_word(21)};
constexpr std::array kChannelBandsWords{
    seed_word(1, 1991),
    TxrWordInfo{2, "red-roughness", "fineness of the red table's bands", 0, 100, 0},
    TxrWordInfo{3, "red-smoothing", "how fast the red table's spread shrinks", 0, 100, 55},
    TxrWordInfo{4, "green-roughness", "fineness of the green table's bands", 0, 100, 10},
    TxrWordInfo{5, "green-smoothing", "how fast the green table's spread shrinks", 0, 100, 45},
    TxrWordInfo{6, "blue-roughness", "fineness of the blue table's bands", 0, 100, 0},
    TxrWordInfo{7, "blue-smoothing", "how fast the blue table's spread shrinks", 0, 100, 35},
    brightness_word(8)};
constexpr TxrWordInfo band_roughness_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "band-roughness", "fineness of the colour table's bands", 0, 100, value};
}
constexpr TxrWordInfo band_smoothing_word(uint8_t k, int32_t value) {
  return TxrWordInfo{k, "band-smoothing", "how fast the spread of the table's bands shrinks", 0, 100, value};
}
constexpr std::array kBandedWords{seed_word(1, 1991),
                                  roughness_word(2, 0),
                                  smoothing_word(3, 45),
                                  band_roughness_word(4, 0),
                                  band_smoothing_word(5, 50),
                                  PNV_COLOUR_WORDS(6, 1, 45, 25, 10),
                                  PNV_COLOUR_WORDS(9, 2, 95, 85, 60),
                                  brightness_word(12)};
constexpr std::array kBandedThreeWords{seed_word(1, 1991),
                                       roughness_word(2, 10),
                                       smoothing_word(3, 40),
                                       band_roughness_word(4, 0),
                                       band_smoothing_word(5, 50),
                                       PNV_COLOUR_WORDS(6, 1, 10, 25, 10),
                                       PNV_COLOUR_WORDS(9, 2, 45, 65, 25),
                                       PNV_COLOUR_WORDS(12, 3, 90, 90, 60),
                                       brightness_word(15)};
constexpr std::array kBandedFiveWords{seed_word(1, 1991),
                                      roughness_word(2, 10),
                                      smoothing_word(3, 40),
                                      band_roughness_word(4, 0),
                                      band_smoothing_word(5, 50),
                                      PNV_COLOUR_WORDS(6, 1, 10, 10, 30),
                                      PNV_COLOUR_WORDS(9, 2, 50, 20, 50),
                                      PNV_COLOUR_WORDS(12, 3, 95, 60, 40),
                                      PNV_COLOUR_WORDS(15, 4, 100, 90, 50),
                                      PNV_COLOUR_WORDS(18, 5, 100, 100, 90),
                                      brightness_word(21)};
constexpr TxrWordInfo bands_word(int32_t value) {
  return TxrWordInfo{1, "bands", "how many bands cross the picture; grows faster than the number", 0, 100, value};
}
constexpr std::array kSineBandsWords{bands_word(30), PNV_COLOUR_WORDS(2, 1, 20, 10, 40),
                                     PNV_COLOUR_WORDS(5, 2, 90, 80, 95), brightness_word(8)};
constexpr std::array kSineBandsThreeWords{bands_word(30), PNV_COLOUR_WORDS(2, 1, 10, 30, 50),
                                          PNV_COLOUR_WORDS(5, 2, 90, 90, 80), PNV_COLOUR_WORDS(8, 3, 30, 60, 30),
                                          brightness_word(11)};
constexpr std::array kSineBandsFiveWords{bands_word(30),
                                         PNV_COLOUR_WORDS(2, 1, 60, 10, 10),
                                         PNV_COLOUR_WORDS(5, 2, 100, 70, 10),
                                         PNV_COLOUR_WORDS(8, 3, 100, 100, 60),
                                         PNV_COLOUR_WORDS(11, 4, 30, 70, 40),
                                         PNV_COLOUR_WORDS(14, 5, 20, 30, 70),
                                         brightness_word(17)};
constexpr std::array kReliefWords{
    seed_word(1, 1991),
    roughness_word(2, 0),
    smoothing_word(3, 45),
    TxrWordInfo{4, "light-across", "where the light comes from across the picture, -100 left to 100 right", -100, 100,
                -40},
    TxrWordInfo{5, "light-up", "where the light comes from up the picture, -100 bottom to 100 top", -100, 100, 40},
    TxrWordInfo{6, "strength", "how much the field's own height shows through the lighting", 0, 100, 50},
    PNV_COLOUR_WORDS(7, 1, 25, 20, 15),
    PNV_COLOUR_WORDS(10, 2, 95, 90, 80),
    brightness_word(13)};

#undef PNV_COLOUR_WORDS
#undef PNV_CORNER_WORDS
#undef PNV_NAMED_COLOUR_WORDS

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
    TxrStyleInfo{7, "strokes", "Short strokes blended between two colours over a background", kStrokesWords},
    TxrStyleInfo{8, "colour-clouds", "Clouds with their own roughness in red, green and blue", kColourCloudsWords},
    TxrStyleInfo{9, "none-9", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{10, "branches", "Branching strokes averaged into a background", kBranchesWords},
    TxrStyleInfo{11, "corner-crystal", "A corner-colour cloud through a filter that turns bright detail into sparkle",
                 kCornerCrystalWords},
    TxrStyleInfo{12, "sine-plasma", "Sums of crossing sine waves in each channel", kSeedOnlyWords},
    TxrStyleInfo{13, "clouds", "Fractal clouds between two colours", kCloudsWords},
    TxrStyleInfo{14, "scattered-shapes", "Branching shapes over a corner blend, refined into a fractal picture",
                 kScatteredShapesWords},
    TxrStyleInfo{15, "difference-clouds", "Plain clouds through a two-colour ramp differenced with a third colour",
                 kDifferenceWords},
    TxrStyleInfo{16, "grey-cloud-tint", "A grey cloud averaged with one colour", kGreyCloudTintWords},
    TxrStyleInfo{17, "grey-cloud-dye", "A grey cloud multiplied by one colour", kGreyCloudDyeWords},
    TxrStyleInfo{18, "grey-cloud-ramp", "A grey cloud mapped onto a ramp between two colours", kGreyCloudRampWords},
    TxrStyleInfo{19, "cosine-fractal-weave", "A weave of fractal and sine threads through a banded two-colour table",
                 kFractalWeaveCosWords},
    TxrStyleInfo{20, "none-20", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{21, "grain", "Grain running across the picture between two colours", kGrainWords},
    TxrStyleInfo{23, "strokes-range", "Short strokes with every channel drawn between two colours", kStrokesRangeWords},
    TxrStyleInfo{25, "tangent-clouds", "Clouds through a table whose positions follow a tangent", kTangentCloudsWords},
    TxrStyleInfo{26, "shaded-clouds", "Clouds through a three-part table, shaded by a second field", kShadedWords},
    TxrStyleInfo{27, "clouds-three", "Fractal clouds through three colours", kCloudsThreeWords},
    TxrStyleInfo{28, "clouds-five", "Fractal clouds through five colours", kCloudsFiveWords},
    TxrStyleInfo{29, "wave-clouds", "Clouds through a cosine-modulated two-colour table", kWaveCloudsWords},
    TxrStyleInfo{30, "wave-clouds-three", "Clouds through a cosine-modulated three-colour table",
                 kWaveCloudsThreeWords},
    TxrStyleInfo{31, "wave-clouds-five", "Clouds through a cosine-modulated five-colour table", kWaveCloudsFiveWords},
    TxrStyleInfo{32, "square-fractal-bands", "A stretched fractal field through a banded two-colour table",
                 kSquareFractalWords},
    TxrStyleInfo{34, "none-34", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{35, "sine-weave", "A weave of sine threads through a banded two-colour table", kSineWeaveWords},
    TxrStyleInfo{36, "tangent-weave", "A weave of tangent and sine threads through a banded two-colour table",
                 kTangentWeaveWords},
    TxrStyleInfo{37, "fractal-weave", "A weave of fractal threads through a banded two-colour table",
                 kFractalWeaveWords},
    TxrStyleInfo{38, "stroke-grid", "Diagonal strokes from a jittered grid over a background", kStrokeGridWords},
    TxrStyleInfo{39, "smooth-sine-weave", "A weave of sine threads between two colours", kSmoothSineWeaveWords},
    TxrStyleInfo{40, "stretched-clouds", "Clouds drawn out along the rows through a banded two-colour table",
                 kStretchedWords},
    TxrStyleInfo{41, "stretched-clouds-three", "Clouds drawn out along the rows through a banded three-colour table",
                 kStretchedThreeWords},
    TxrStyleInfo{42, "stretched-clouds-five", "Clouds drawn out along the rows through a banded five-colour table",
                 kStretchedFiveWords},
    TxrStyleInfo{43, "noisy-clouds", "Fractal clouds through a roughened two-colour table", kNoisyCloudsWords},
    TxrStyleInfo{44, "noisy-clouds-three", "Fractal clouds through a roughened three-colour table",
                 kNoisyCloudsThreeWords},
    TxrStyleInfo{45, "noisy-clouds-five", "Fractal clouds through a roughened five-colour table",
                 kNoisyCloudsFiveWords},
    TxrStyleInfo{46, "banded-noisy-clouds", "Clouds through a banded, roughened two-colour table", kBandedNoisyWords},
    TxrStyleInfo{47, "banded-noisy-clouds-three", "Clouds through a banded, roughened three-colour table",
                 kBandedNoisyThreeWords},
    TxrStyleInfo{48, "banded-noisy-clouds-five", "Clouds through a banded, roughened five-colour table",
                 kBandedNoisyFiveWords},
    TxrStyleInfo{49, "channel-bands", "Plain clouds through a table with its own bands in red, green and blue",
                 kChannelBandsWords},
    TxrStyleInfo{50, "none-50", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{51, "none-51", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{52, "none-52", "Leaves the bitmap as it is", kNoWords},
    TxrStyleInfo{53, "banded-clouds", "Clouds through a two-colour table with bands of their own roughness",
                 kBandedWords},
    TxrStyleInfo{54, "banded-clouds-three", "Clouds through a three-colour table with bands of their own roughness",
                 kBandedThreeWords},
    TxrStyleInfo{55, "banded-clouds-five", "Clouds through a five-colour table with bands of their own roughness",
                 kBandedFiveWords},
    TxrStyleInfo{56, "sine-bands", "Vertical sine bands between two colours", kSineBandsWords},
    TxrStyleInfo{57, "sine-bands-three", "Vertical sine bands through three colours", kSineBandsThreeWords},
    TxrStyleInfo{58, "sine-bands-five", "Vertical sine bands through five colours", kSineBandsFiveWords},
    TxrStyleInfo{59, "relief", "A lit relief of an axis-aligned fractal field between two colours", kReliefWords},
    TxrStyleInfo{60, "grey-grain", "Grain running across the picture between two greys", kGrainGreyWords},
    TxrStyleInfo{61, "grain-rows", "Grain running up the picture between two colours", kGrainRowsWords},
    TxrStyleInfo{16384, "brightness", "Brightens or darkens the bitmap as it is", kBrightnessWords},
};

}  // namespace

std::span<const TxrStyleInfo> txr_style_catalog() { return kCatalog; }

const TxrStyleInfo* txr_style_info(uint16_t number) {
  auto it = std::find_if(kCatalog.begin(), kCatalog.end(), [&](const TxrStyleInfo& s) { return s.number == number; });
  return it == kCatalog.end() ? nullptr : &*it;
}

}  // namespace pnv::texture
