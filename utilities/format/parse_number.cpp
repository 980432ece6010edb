// Reading a typed number in the user's notation.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "format.h"
#include "format_guard.h"
#include "foundation/library_instance.h"
#include "parse_text.h"
#include "pnvutl40_ids.h"
#include "symbol_set.h"

namespace pnv::utl::format {

bool parse_number(const char* text, double& result) {
  TextCursor c(text);
  c.skip_spaces();
  bool negative = false;
  if (c.peek() == '+') {
    c.next();
  } else if (c.peek() == '-') {
    c.next();
    negative = true;
  }
  if (!is_digit(c.peek())) return false;
  double v = 0;
  while (is_digit(c.peek())) v = v * 10 + (c.next() - '0');
  const std::string_view decimal = display_set().decimal.view();
  if (!decimal.empty() && c.starts_with(decimal)) {
    c.next();  // one character, as the user's separator has always been read
    double factor = 1;
    while (is_digit(c.peek())) {
      factor *= 0.1;
      v += (c.next() - '0') * factor;
    }
  }
  c.skip_spaces();
  const std::string_view letters = UtlLoadText1(IDS_FMT_EXPONENT_LETTERS);
  if (c.peek() != '\0' && letters.find(c.peek()) != std::string_view::npos) {
    c.next();
    c.skip_spaces();
    bool negative_exponent = false;
    if (c.peek() == '+') {
      c.next();
    } else if (c.peek() == '-') {
      c.next();
      negative_exponent = true;
    }
    int16_t e = 0;
    while (is_digit(c.peek())) e = static_cast<int16_t>(e * 10 + (c.next() - '0'));
    if (negative_exponent) e = static_cast<int16_t>(-e);
    // In two halves, so that a power of ten beyond the reals' range does
    // not turn 0e400 into NaN or 0.001e310 into infinity.
    if (v != 0) v = v * std::pow(10.0, e / 2) * std::pow(10.0, e - e / 2);
  }
  c.skip_spaces();
  if (c.peek() != '\0') return false;
  result = negative ? -v : v;
  return true;
}

}  // namespace pnv::utl::format

using namespace pnv::utl::format;

extern "C" {

PNV_API WORD FMTSTRINGTODOUBLE(double FAR* result, LPCSTR text) {
  if (result == nullptr || text == nullptr) return 0;
  double v = 0;
  if (!parse_number(text, v)) return 0;
  *result = v;
  return 1;
}

}  // extern "C"
