// Whole numbers typed on the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pnv::tool {

// Decimal with an optional sign, or hexadecimal after "0x"; the whole text
// must be the number and it must lie in [min, max].
std::optional<int64_t> parse_integer(std::string_view text, int64_t min, int64_t max);

// A parameter word: -32768..65535, negative values as their 16-bit two's
// complement (brightness words are signed).
std::optional<uint16_t> parse_word(std::string_view text);

// "WxH" with both sides 1..65535.
struct Size {
  uint32_t width = 0;
  uint32_t height = 0;
};
std::optional<Size> parse_size(std::string_view text);

}  // namespace pnv::tool
