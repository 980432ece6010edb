#include "number_render.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace pnv::utl::format {

namespace {

constexpr size_t kDigitBuffer = 700;

// The number of binary digits after the point of |v|: a value with b of them
// has exactly b decimals, the last being 5.
int binary_fraction_digits(double v) {
  if (v == 0.0) return 0;
  int e = 0;
  const double f = std::frexp(std::fabs(v), &e);
  const uint64_t mantissa = static_cast<uint64_t>(std::ldexp(f, 53));
  const int lowest = e - 53 + std::countr_zero(mantissa);
  return lowest < 0 ? -lowest : 0;
}

// Adds one unit in the last place of a digit string (digits and one point).
void increment_last_place(char* begin, char*& end) {
  char* p = end;
  while (p != begin) {
    --p;
    if (*p == '.') continue;
    if (*p != '9') {
      ++*p;
      return;
    }
    *p = '0';
  }
  std::memmove(begin + 1, begin, static_cast<size_t>(end - begin));
  *begin = '1';
  ++end;
}

// The powers of ten that the exponent search multiplies by, each taken once
// from the library's pow so that every product is the one pow gives.
constexpr int kPowerRange = 310;

class PowersOfTen {
 public:
  PowersOfTen() {
    for (int k = -kPowerRange; k <= kPowerRange; ++k) m_values[k + kPowerRange] = std::pow(10.0, k);
  }
  double operator()(int k) const {
    return k >= -kPowerRange && k <= kPowerRange ? m_values[k + kPowerRange] : std::pow(10.0, k);
  }

 private:
  double m_values[2 * kPowerRange + 1];
};

double power_of_ten(int k) {
  static const PowersOfTen powers;
  return powers(k);
}

double scale_by_power_of_ten(double v, int k) {
  if (k > 300 || k < -300) return v * power_of_ten(k / 2) * power_of_ten(k - k / 2);
  return v * power_of_ten(k);
}

constexpr uint64_t kPowers[20] = {1ull,
                                  10ull,
                                  100ull,
                                  1000ull,
                                  10000ull,
                                  100000ull,
                                  1000000ull,
                                  10000000ull,
                                  100000000ull,
                                  1000000000ull,
                                  10000000000ull,
                                  100000000000ull,
                                  1000000000000ull,
                                  10000000000000ull,
                                  100000000000000ull,
                                  1000000000000000ull,
                                  10000000000000000ull,
                                  100000000000000000ull,
                                  1000000000000000000ull,
                                  10000000000000000000ull};

// The digits of |v| to decimals places from its exact binary value, for the
// values whose scaled magnitude fits 64 bits: m = mantissa * 2^e, and
// mantissa * 10^decimals / 2^-e is the scaled value, its rest saying the
// rounding. A rest of a half or more rounds up, which is this notation's
// rule for exact halves. Answers false where the general conversion must do.
bool small_fixed_digits(double m, int decimals, char* buffer, char*& begin) {
  if (decimals < 0 || decimals > 19) return false;
  const uint64_t bits = std::bit_cast<uint64_t>(m);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0x7FF) return false;
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int e = biased == 0 ? -1074 : biased - 1075;
  uint64_t scaled = 0;
  if (e >= 0) {
    if (e > 10) return false;
    const unsigned __int128 whole = static_cast<unsigned __int128>(mantissa << e) * kPowers[decimals];
    if (whole >> 64) return false;
    scaled = static_cast<uint64_t>(whole);
  } else {
    const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * kPowers[decimals];
    const int k = -e;
    if (k < 120) {
      const unsigned __int128 q = product >> k;
      if (q >> 64) return false;
      const unsigned __int128 rest = product - (q << k);
      scaled = static_cast<uint64_t>(q);
      if (rest >= (static_cast<unsigned __int128>(1) << (k - 1))) {
        if (scaled == UINT64_MAX) return false;
        ++scaled;
      }
    }
    // From 2^-120 on, the product (below 2^117) is less than half a unit
    // of the last place: the digits are all zeros.
  }
  // Written from the last digit back, at the buffer's end: decimals digits,
  // the point, then the whole part (at least one digit).
  char* const last = buffer + kDigitBuffer;
  char* p = last;
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  }
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  } while (scaled != 0);
  begin = p;
  return true;
}

std::string_view integer_text(unsigned value, char* buffer) {
  auto r = std::to_chars(buffer, buffer + 12, value);
  return std::string_view(buffer, static_cast<size_t>(r.ptr - buffer));
}

}  // namespace

std::string_view fixed_digits(double v, int decimals, char* buffer) {
  const double m = std::fabs(v);
  char* end = buffer + kDigitBuffer;
  char* begin = buffer;
  if (small_fixed_digits(m, decimals, buffer, begin)) return std::string_view(begin, static_cast<size_t>(end - begin));
  if (binary_fraction_digits(m) == decimals + 1) {
    // An exact half at the last place: the standard conversion rounds it to
    // even, this notation rounds it up.
    end = std::to_chars(buffer, end, m, std::chars_format::fixed, decimals + 1).ptr;
    --end;                     // the 5
    if (decimals == 0) --end;  // the point
    increment_last_place(buffer, end);
  } else {
    end = std::to_chars(buffer, end, m, std::chars_format::fixed, decimals).ptr;
  }
  return std::string_view(buffer, static_cast<size_t>(end - buffer));
}

void render_fraction(double& v, WORD denominator, const DisplayTokens& d, WorkText& out) {
  char text[40];
  size_t length = 0;
  if (std::isfinite(v)) {
    const bool negative = v < 0;
    double whole = std::floor(std::fabs(v));
    const double fraction = std::fabs(v) - whole;
    WORD n = static_cast<WORD>(static_cast<int32_t>(fraction * denominator + 0.5));
    WORD den = denominator;
    if (n == den) {
      whole += 1;
    } else if (n != 0) {
      for (WORD k = 2; k <= n && k <= den;) {
        if (n % k == 0 && den % k == 0) {
          n = static_cast<WORD>(n / k);
          den = static_cast<WORD>(den / k);
        } else {
          ++k;
        }
      }
      const std::string_view a = integer_text(n, text);
      const std::string_view bar = d.fraction_bar;
      length = a.size();
      std::memcpy(text + length, bar.data(), bar.size());
      length += bar.size();
      length += integer_text(den, text + length).size();
    }
    v = negative ? -whole : whole;
  }
  const size_t at = out.view().find(d.fraction_bar);
  if (at != std::string_view::npos) out.replace(at, d.fraction_bar.size(), std::string_view(text, length));
}

int normalise_exponent(double& v) {
  const double original = v;
  if (!std::isfinite(v) || v == 0.0) return 0;
  const double m = std::fabs(v);
  // The exponent is the first of the steps up (or down) that brings the
  // value into range; start next to it instead of at 0.
  int e = 0;
  if (m > 10) {
    e = static_cast<int>(std::log10(m)) - 1;
    if (e < 0) e = 0;
    while (e > 0 && std::fabs(scale_by_power_of_ten(original, -(e - 1))) <= 10) --e;
    while (std::fabs(scale_by_power_of_ten(original, -e)) > 10) ++e;
  } else if (m < 1 && m > 2.220446049250313e-16) {
    e = static_cast<int>(std::floor(std::log10(m))) + 1;
    if (e > 0) e = 0;
    while (e < 0 && std::fabs(scale_by_power_of_ten(original, -(e + 1))) < 1) ++e;
    while (std::fabs(scale_by_power_of_ten(original, -e)) < 1) --e;
  }
  if (e != 0) v = scale_by_power_of_ten(original, -e);
  return e;
}

void render_exponent(int exponent, const DisplayTokens& d, WorkText& out) {
  const size_t at = out.view().find(d.exponent);
  if (at == std::string_view::npos) return;
  char text[16] = {'e', exponent < 0 ? '-' : '+'};
  const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  size_t length = 2;
  if (magnitude < 10) text[length++] = '0';
  length += integer_text(magnitude, text + length).size();
  out.replace(at, d.exponent.size(), std::string_view(text, length));
}

namespace {

// The first c in text, or npos: a loop over the few characters of a format
// costs less than the library's search set up for long texts.
size_t find_char(std::string_view text, char c) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == c) return i;
  }
  return std::string_view::npos;
}

}  // namespace

void render_number(double v, bool negative, const GroupCounts& counts, bool grouping, char placeholder,
                   const DisplayTokens& d, WorkText& out) {
  const size_t at = find_char(out.view(), placeholder);
  if (at == std::string_view::npos) return;
  if (!std::isfinite(v)) {
    out.replace(at, 1, std::isnan(v) ? "nan" : negative ? "-inf" : "inf");
    return;
  }
  char buffer[kDigitBuffer];
  const std::string_view digits = fixed_digits(v, counts.decimal_zeros, buffer);
  const size_t point = counts.decimal_zeros > 0 ? digits.size() - counts.decimal_zeros - 1 : find_char(digits, '.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  BoundedText number;
  if (negative) number.append(d.minus);
  const size_t padded = whole.size() < counts.integer_zeros ? counts.integer_zeros : whole.size();
  const size_t pad = padded - whole.size();
  const std::string_view thousands = grouping ? d.thousands : std::string_view();
  for (size_t i = 0; i < padded; ++i) {
    if (grouping && i > 0 && (padded - i) % 3 == 0) number.append(thousands);
    number.append(i < pad ? '0' : whole[i - pad]);
  }
  if (counts.has_decimal) {
    number.append(d.decimal);
    number.append(decimals);
  }
  out.replace(at, 1, number.view());
}

}  // namespace pnv::utl::format
