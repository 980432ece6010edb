// The grammar, with spaces meaning any run of blanks, possibly none:
//
//   number := spaces [ "+" | "-" ] spaces digits [ "." digits ]
//   picas  := spaces [ "+" | "-" ] spaces digits spaces [ "," ] spaces [ [ "+" | "-" ] digits ]
//
// A number needs a digit before or after its point. A point ends in a blank
// or the end of the text, and so do picas and points; whatever follows the
// integer digits of a number without a point is left unread, so "1,5" reads
// 1 and a unit name typed after the number ("2.5 in") is passed over.
#include "unit_parse.h"

#include <charconv>
#include <string_view>

#include "unit_table.h"

namespace pnv::utl::walctl {

namespace {

class Cursor {
 public:
  explicit Cursor(const char* text) : m_text(text ? text : "") {}

  char peek() const { return m_at < kLongestTypedText ? m_text[m_at] : '\0'; }
  bool at_end() const { return peek() == '\0'; }
  bool at_blank_or_end() const { return peek() == ' ' || at_end(); }
  int position() const { return m_at; }
  std::string_view since(int start) const {
    return std::string_view(m_text + start, static_cast<size_t>(m_at - start));
  }

  void skip_blanks() {
    while (peek() == ' ') ++m_at;
  }
  bool take(char c) {
    if (peek() != c) return false;
    ++m_at;
    return true;
  }
  // -1 for "-", 1 for "+" or none.
  int take_sign() {
    if (take('-')) return -1;
    take('+');
    return 1;
  }
  int take_digits() {
    const int start = m_at;
    while (peek() >= '0' && peek() <= '9') ++m_at;
    return m_at - start;
  }

 private:
  const char* m_text;
  int m_at = 0;
};

// Digits read as a whole number; long runs stay finite.
double whole_number(std::string_view digits) {
  double value = 0.0;
  for (const char c : digits) {
    if (value < 1e300) value = value * 10.0 + (c - '0');
  }
  return value;
}

std::optional<double> parse_decimal(Cursor& in) {
  in.skip_blanks();
  const int sign = in.take_sign();
  in.skip_blanks();
  const int start = in.position();
  const int integer_digits = in.take_digits();
  if (in.take('.')) {
    const int fraction_digits = in.take_digits();
    if (integer_digits == 0 && fraction_digits == 0) return std::nullopt;
    if (!in.at_blank_or_end()) return std::nullopt;
  } else if (integer_digits == 0) {
    return std::nullopt;
  }
  const std::string_view number = in.since(start);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Only a value beyond every real gives an error; it is refused later as
  // out of range anyway.
  if (error == std::errc::result_out_of_range)
    value = 1e308;
  else if (error != std::errc() || end != number.data() + number.size())
    return std::nullopt;
  return sign * value;
}

std::optional<double> parse_picas_points(Cursor& in) {
  in.skip_blanks();
  const int sign = in.take_sign();
  in.skip_blanks();
  const int picas_start = in.position();
  if (in.take_digits() == 0) return std::nullopt;
  const double picas = sign * whole_number(in.since(picas_start));
  in.skip_blanks();
  in.take(',');
  in.skip_blanks();
  // The points may be left out: a field that shows its picas alone ("3")
  // must read back what it shows.
  double points = 0.0;
  const int points_start = in.position();
  const int points_sign = in.take_sign();
  const int digits_start = in.position();
  if (in.take_digits() > 0) {
    points = points_sign * whole_number(in.since(digits_start));
  } else if (in.position() != points_start) {
    return std::nullopt;  // a sign with no points after it
  }
  if (!in.at_blank_or_end()) return std::nullopt;
  // The points count away from zero on the side of the picas; "-0,3" is
  // three points below zero.
  if (picas > 0.0) return picas + points / 12.0;
  if (picas < 0.0) return picas - points / 12.0;
  return sign < 0 ? -points / 12.0 : points / 12.0;
}

}  // namespace

std::optional<double> parse_unit_text(const char* text, INT16 unit) {
  Cursor in(text);
  return unit == kPicasUnit ? parse_picas_points(in) : parse_decimal(in);
}

}  // namespace pnv::utl::walctl
