// Why the engine writes some values otherwise than the spreadsheet
// formatter. Each rule is checked against a computation of its own (the
// stored value's exact decimal digits, the time fields of the value), not
// against the engine's text, so that a rule never covers a fault.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "comparison_cases.h"

namespace pnv::test {

namespace {

bool has(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }
bool scientific(const Comparison& c) { return has(c.format->ours, "e+00"); }
bool is_date(const Comparison& c) { return c.format->kind == ValueKind::kDate; }

std::string digits_only(const std::string& text) {
  std::string digits;
  for (const char ch : text) {
    if (ch >= '0' && ch <= '9') digits += ch;
  }
  return digits;
}

std::string without_minus(std::string text) {
  std::erase(text, '-');
  return text;
}

int decimals_of(const char* format) {
  const char* point = std::strchr(format, '.');
  int decimals = 0;
  while (point && point[1 + decimals] == '0') ++decimals;
  return decimals;
}

// |x| rounded half away from zero at the decimals, from its exact decimal
// expansion (the C library prints a double's exact digits), as digits only.
std::string rounded_digits(double x, int decimals) {
  char exact[512];
  std::snprintf(exact, sizeof exact, "%.100f", std::fabs(x));
  std::string text = exact;
  const size_t point = text.find('.');
  std::string kept = text.substr(0, point) + text.substr(point + 1, static_cast<size_t>(decimals));
  const bool up = text[point + 1 + static_cast<size_t>(decimals)] >= '5';
  if (up) {
    int at = static_cast<int>(kept.size()) - 1;
    while (at >= 0 && kept[static_cast<size_t>(at)] == '9') kept[static_cast<size_t>(at--)] = '0';
    if (at < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[static_cast<size_t>(at)];
  }
  const size_t first = kept.find_first_not_of('0');
  // Leading zeros of the integer part go, but one digit always stays
  // before the decimals.
  const size_t integer_digits = kept.size() - static_cast<size_t>(decimals);
  const size_t drop = std::min(first == std::string::npos ? kept.size() : first, integer_digits - 1);
  return kept.substr(drop);
}

double scaled(const Comparison& c) { return has(c.format->ours, "%") ? c.value * 100.0 : c.value; }

// The digits a plain numeric format shows for the value, as the engine's
// rounding rule gives them.
std::string expected_digits(const Comparison& c) {
  std::string digits = rounded_digits(scaled(c), decimals_of(c.format->ours));
  // Formats with three integer zeros pad to three digits.
  if (has(c.format->ours, "000") && !has(c.format->ours, ".000") && !has(c.format->ours, ",000")) {
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
  }
  return digits;
}

bool sign_right(const Comparison& c) { return (c.ours.find('-') != std::string::npos) == (c.value < 0.0); }

// ---- numbers

bool rounds_stored_value(const Comparison& c) {
  if (is_date(c) || scientific(c) || !sign_right(c)) return false;
  const std::string expected = expected_digits(c);
  return digits_only(c.ours) == expected && digits_only(c.ssf) != expected;
}

bool sign_at_the_digits(const Comparison& c) {
  if (is_date(c) || c.value >= 0.0 || c.ssf.empty() || c.ssf[0] != '-') return false;
  return c.ours[0] != '-' && without_minus(c.ours) == without_minus(c.ssf) && sign_right(c);
}

bool minus_before_zero_digits(const Comparison& c) {
  if (is_date(c) || c.value >= 0.0) return false;
  const std::string magnitude = scientific(c) ? "" : expected_digits(c);
  return magnitude.find_first_not_of('0') == std::string::npos && c.ours == "-" + c.ssf;
}

bool canonical_integer_digit(const Comparison& c) {
  return std::strcmp(c.format->ours, "###") == 0 && digits_only(c.ssf).empty() && sign_right(c) &&
         digits_only(c.ours) == rounded_digits(c.value, 0);
}

// "m e+x" into m and x.
bool split_exponent(const std::string& text, std::string& mantissa, int& exponent) {
  const size_t e = text.find('e');
  if (e == std::string::npos) return false;
  mantissa = text.substr(0, e);
  exponent = std::atoi(text.c_str() + e + 1);
  return true;
}

bool mantissa_up_to_ten(const Comparison& c) {
  std::string ours, theirs;
  int ours_e = 0, theirs_e = 0;
  if (!scientific(c) || !split_exponent(c.ours, ours, ours_e) || !split_exponent(c.ssf, theirs, theirs_e)) return false;
  const bool ten = without_minus(ours).rfind("10", 0) == 0;
  return ten && without_minus(theirs).rfind("1.", 0) == 0 && theirs_e == ours_e + 1;
}

bool mantissa_scaled_in_binary(const Comparison& c) {
  std::string ours, theirs;
  int ours_e = 0, theirs_e = 0;
  if (!scientific(c) || !split_exponent(c.ours, ours, ours_e) || !split_exponent(c.ssf, theirs, theirs_e)) return false;
  if (ours_e != theirs_e || !sign_right(c)) return false;
  const double mantissa = std::fabs(c.value) * std::pow(10.0, -ours_e);
  return digits_only(ours) == rounded_digits(mantissa, decimals_of(c.format->ours));
}

bool too_small_to_scale(const Comparison& c) {
  return scientific(c) && c.value != 0.0 && std::fabs(c.value) <= 2.220446049250313e-16 &&
         c.ours.find("e+00") != std::string::npos &&
         digits_only(c.ours.substr(0, c.ours.find('e'))).find_first_not_of('0') == std::string::npos;
}

// ---- dates and times

double day_fraction(double value) { return value - std::trunc(value); }

bool before_march_1900(const Comparison& c) { return is_date(c) && c.value < 61.0; }

bool odd_year_run(const Comparison& c) {
  return is_date(c) && has(c.format->ours, "yyy") && !has(c.format->ours, "yyyy");
}

// The last 1.8 seconds of an hour count as the next hour, on the same day.
bool hour_raised(const Comparison& c) {
  if (!is_date(c) || (!has(c.format->ours, "h") && !has(c.format->ours, "m"))) return false;
  const double hours = day_fraction(c.value) * 24.0;
  return hours - std::trunc(hours) > 0.9995 && c.ours.find('-') == std::string::npos;
}

// Seconds are cut, not rounded: half a second or more shows as the second
// before where the other rounds to the next.
bool seconds_cut(const Comparison& c) {
  if (!is_date(c) || !has(c.format->ours, "ss") || c.ours.size() != c.ssf.size()) return false;
  const double seconds = day_fraction(c.value) * 86400.0;
  const double part = seconds - std::floor(seconds);
  if (part < 0.5) return false;
  const size_t n = c.ours.size();
  if (n < 2 || c.ours.compare(0, n - 2, c.ssf, 0, n - 2) != 0) return false;
  return std::atoi(c.ssf.c_str() + n - 2) == std::atoi(c.ours.c_str() + n - 2) + 1;
}

}  // namespace

const std::vector<Explanation>& reported_faults() {
  // None at present. A time in the last 1.8 seconds of an hour once showed a
  // negative second ("11:00:-01" for 10:59:58.5); it shows "11:00:00" now,
  // which the rule of the raised hour accounts for.
  static const std::vector<Explanation> list = {};
  return list;
}

const std::vector<Explanation>& explanations() {
  static const std::vector<Explanation> list = {
      {"\"###\" keeps one integer digit",
       "the first group writes n zero digits, n counted as 1 when 0, so \"###\" compiles to \"0\" and zero shows "
       "as \"0\"",
       canonical_integer_digit},
      {"the stored value is rounded half away from zero",
       "the value is written with (decimal zeros) decimals, rounded conventionally (a next digit of 5 or more rounds "
       "the magnitude up), from the digits of the stored double: -2.5 gives -3 and 2.675 (stored as 2.67499...) "
       "gives 2.67",
       rounds_stored_value},
      {"the minus sign stands at the digits",
       "a negative value that no minus token took is written as a minus sign ahead of its magnitude's digits, and "
       "the number text replaces the number placeholder, so literals before it stay in front",
       sign_at_the_digits},
      {"a negative value keeps its sign when its digits round to zero",
       "a negative value that reaches the digits is written as a minus sign ahead of its magnitude's padded digits, "
       "even when they are all zero",
       minus_before_zero_digits},
      {"the mantissa may reach 10",
       "the value is brought into the range 1 <= |v| <= 10: the exponent rises only while |v| > 10, so 1000 is "
       "10.00e+02 and 99.995 rounds to 10.00e+01",
       mantissa_up_to_ten},
      {"the mantissa is the double scaled by a power of ten",
       "each step recomputes v as the value that entered it times 10^(-e), so 1234.5 becomes 1.2344999... and "
       "rounds to 1.234",
       mantissa_scaled_in_binary},
      {"values at or below 2.22e-16 are not scaled",
       "the exponent falls while |v| < 1 only when |v| exceeds 2.220446049250313e-16", too_small_to_scale},
      {"day 1 is 31 December 1899",
       "the whole part counts days from day 0 = 30 December 1899 (1 January 1900 is day 2); the other counts "
       "1 January 1900 as day 1 and has a 29 February 1900",
       before_march_1900},
      {"a run of one or three year letters writes nothing",
       "year runs of 2 write the year modulo 100 and runs of 4 the year; runs of 1 or 3 write nothing", odd_year_run},
      {"the last 1.8 seconds of an hour are the next hour",
       "when the hour's rest exceeds 0.9995 the hour is raised by 1 and an hour of 24 becomes 0, on the same day",
       hour_raised},
      {"seconds are cut, not rounded",
       "the second is taken as the whole part of the minute's rest times 60 and raised only when its rest exceeds "
       "0.9995",
       seconds_cut},
  };
  return list;
}

}  // namespace pnv::test
