#include "number_render.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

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

double scale_by_power_of_ten(double v, int k) {
  if (k > 300 || k < -300) return v * std::pow(10.0, k / 2) * std::pow(10.0, k - k / 2);
  return v * std::pow(10.0, k);
}

std::string_view integer_text(unsigned value, char* buffer) {
  auto r = std::to_chars(buffer, buffer + 12, value);
  return std::string_view(buffer, static_cast<size_t>(r.ptr - buffer));
}

}  // namespace

std::string_view fixed_digits(double v, int decimals, char* buffer) {
  const double m = std::fabs(v);
  char* end = buffer + kDigitBuffer;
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

void render_fraction(double& v, WORD denominator, const SymbolSet& d, WorkText& out) {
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
      const std::string_view bar = d.fraction_bar.view();
      length = a.size();
      std::memcpy(text + length, bar.data(), bar.size());
      length += bar.size();
      length += integer_text(den, text + length).size();
    }
    v = negative ? -whole : whole;
  }
  const size_t at = out.view().find(d.fraction_bar.view());
  if (at != std::string_view::npos) out.replace(at, d.fraction_bar.view().size(), std::string_view(text, length));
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

void render_exponent(int exponent, const SymbolSet& d, WorkText& out) {
  const size_t at = out.view().find(d.exponent.view());
  if (at == std::string_view::npos) return;
  char text[16] = {'e', exponent < 0 ? '-' : '+'};
  const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  size_t length = 2;
  if (magnitude < 10) text[length++] = '0';
  length += integer_text(magnitude, text + length).size();
  out.replace(at, d.exponent.view().size(), std::string_view(text, length));
}

void render_number(double v, bool negative, const GroupCounts& counts, bool grouping, char placeholder,
                   const SymbolSet& d, WorkText& out) {
  const size_t at = out.view().find(placeholder);
  if (at == std::string_view::npos) return;
  WorkText number;
  if (!std::isfinite(v)) {
    number.append(std::isnan(v) ? "nan" : negative ? "-inf" : "inf");
    out.replace(at, 1, number.view());
    return;
  }
  char buffer[kDigitBuffer];
  const std::string_view digits = fixed_digits(v, counts.decimal_zeros, buffer);
  const size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  if (negative) number.append(d.minus.view());
  const size_t padded = whole.size() < counts.integer_zeros ? counts.integer_zeros : whole.size();
  for (size_t i = 0; i < padded; ++i) {
    if (grouping && i > 0 && (padded - i) % 3 == 0) number.append(d.thousands.view());
    const size_t pad = padded - whole.size();
    number.append(i < pad ? '0' : whole[i - pad]);
  }
  if (counts.has_decimal) {
    number.append(d.decimal.view());
    number.append(decimals);
  }
  out.replace(at, 1, number.view());
}

}  // namespace pnv::utl::format
