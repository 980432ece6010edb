// Pixel operations over areas of 24-bit pixels and over colour tables.
//
// Colours come in red, green, blue order (as in the parameter block) and are
// written blue to byte 0, green to byte 1, red to byte 2. Byte 0 is the field
// byte. Random draws go pixel by pixel, rows in memory order.
#pragma once

#include <cstdint>
#include <utility>

#include "core_types.h"

namespace pnv::texture {

void txr_fill_colour(const Area& area, Colour c);
void txr_fill_field(const Area& area, uint8_t value);
void txr_fill_noise(const Area& area);
void txr_tint_average(const Area& area, Colour c);
void txr_tint_multiply(const Area& area, Colour c);
void txr_average_colour(const Area& area, Colour c);
void txr_multiply_colour(const Area& area, Colour c);
// Weights in thousandths, 0..1000 per channel.
void txr_grey_blend(const Area& area, uint16_t red_weight, uint16_t green_weight, uint16_t blue_weight);
// Signed percentages -100..100 per channel.
void txr_brightness(const Area& area, int16_t red, int16_t green, int16_t blue);
void txr_channel_ramp(const Area& area, Colour a, Colour b);
void txr_difference_blend(const Area& area, Colour c);
// Amounts 0..100.
void txr_field_noise(const Area& area, uint16_t amount);
void txr_colour_noise(const Area& area, uint16_t red, uint16_t green, uint16_t blue);
void txr_stretch_field(const Area& area);
void txr_linear_field(const Area& area, uint8_t from, uint8_t to);
void txr_map_two_colours(const Area& area, Colour a, Colour b);
void txr_ramp_modulated(const Area& area, Colour a, Colour b);
void txr_ramp_segment(const Area& area, Colour a, Colour b);
void txr_ramp_table(const Area& area, Colour a, Colour b);
void txr_map_table(const Area& area, const uint8_t* table);
void txr_map_table_shaded(const Area& area, const uint8_t* table, uint16_t percentage);
void txr_random_from_table(const Area& area, const uint8_t* table);
void txr_corner_gradient(const Area& area, Colour c1, Colour c2, Colour c3, Colour c4);
void txr_corner_gradient_sum(const Area& area, Colour c1, Colour c2, Colour c3, Colour c4);
// Lowest and highest field byte.
std::pair<uint8_t, uint8_t> txr_field_range(const Area& area);

}  // namespace pnv::texture
