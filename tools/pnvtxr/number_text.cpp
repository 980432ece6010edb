#include "number_text.h"

#include <charconv>

namespace pnv::tool {

std::optional<int64_t> parse_integer(std::string_view text, int64_t min, int64_t max) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // from_chars would accept a second sign here; only digits may follow.
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (magnitude > (static_cast<uint64_t>(1) << 62)) return std::nullopt;
  const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<uint16_t> parse_word(std::string_view text) {
  const auto v = parse_integer(text, -32768, 65535);
  if (!v) return std::nullopt;
  return static_cast<uint16_t>(*v & 0xFFFF);
}

std::optional<Size> parse_size(std::string_view text) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = parse_integer(text.substr(0, x), 1, 65535);
  const auto h = parse_integer(text.substr(x + 1), 1, 65535);
  if (!w || !h || text[0] == '+' || text[x + 1] == '+') return std::nullopt;
  return Size{static_cast<uint32_t>(*w), static_cast<uint32_t>(*h)};
}

}  // namespace pnv::tool
