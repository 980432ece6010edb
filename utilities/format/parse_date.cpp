// Reading a typed date and/or time in the user's notation.
#include <ctime>

#include "calendar.h"
#include "format.h"
#include "parse_text.h"
#include "symbol_set.h"

namespace pnv::utl::format {

namespace {

struct Number {
  long value = 0;
  int digits = 0;
};

Number read_number(TextCursor& c) {
  Number n;
  while (is_digit(c.peek())) {
    // Long runs of digits saturate rather than overflow.
    if (n.value < 100000000)
      n.value = n.value * 10 + (c.next() - '0');
    else
      c.next();
    ++n.digits;
  }
  return n;
}

char first_char(std::string_view s) { return s.empty() ? '\0' : s.front(); }

// This year by the host's clock.
long current_year() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

long clamp(long v, long lo, long hi) { return v < lo ? lo : v > hi ? hi : v; }

void read_date(TextCursor& c, DateFields& f) {
  const SymbolSet& d = display_set();
  const char date_sep = first_char(d.date_sep.view());
  const char decimal = first_char(d.decimal.view());
  const char* start = c.position();
  c.skip_spaces();
  if (!is_digit(c.peek())) return c.seek(start);
  const Number a = read_number(c);
  if (date_sep == '\0' || c.peek() != date_sep || !is_digit(c.peek(1))) return c.seek(start);
  c.next();
  const Number b = read_number(c);
  long year = 0, month = 0, day = 0;
  bool long_year = false;
  if (c.peek() == date_sep) {
    c.next();
    const Number third = read_number(c);
    long_year = third.digits > 2;
    if (d.i_date == 0) {
      month = a.value, day = b.value, year = third.value;
    } else if (d.i_date == 2) {
      year = a.value, month = b.value, day = third.value;
      long_year = a.digits > 2;
    } else {
      day = a.value, month = b.value, year = third.value;
    }
  } else {
    if (date_sep == decimal) return c.seek(start);
    year = current_year();
    if (year < 200) year += year < 50 ? 2000 : 1900;
    long_year = true;
    if (d.i_date == 1) {
      month = b.value, day = a.value;
    } else {
      month = a.value, day = b.value;
    }
  }
  if (!long_year && year < 100) year += year < 50 ? 2000 : 1900;
  month = clamp(month, 1, 12);
  const long last = month == 2 ? 29 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
  day = clamp(day, 1, last);
  f.month = static_cast<INT16>(month);
  f.day = static_cast<INT16>(day);
  f.year = static_cast<INT16>(clamp(year, -32768, 32767));
}

// Consumes what matches suffix from its start, letters in either case; true
// when the first character matched.
bool take_suffix(TextCursor& c, std::string_view suffix) {
  if (suffix.empty() || upper_ascii(c.peek()) != upper_ascii(suffix.front())) return false;
  for (char s : suffix) {
    if (c.peek() == '\0' || upper_ascii(c.peek()) != upper_ascii(s)) break;
    c.next();
  }
  return true;
}

void read_time(TextCursor& c, DateFields& f) {
  const SymbolSet& d = display_set();
  const char time_sep = first_char(d.time_sep.view());
  const char decimal = first_char(d.decimal.view());
  const char* start = c.position();
  c.skip_spaces();
  if (!is_digit(c.peek())) return c.seek(start);
  long hour = read_number(c).value;
  if (time_sep == '\0' || c.peek() != time_sep) return c.seek(start);
  c.next();
  const long minute = read_number(c).value;
  long second = 0;
  if (c.peek() == time_sep) {
    c.next();
    second = read_number(c).value;
  } else if (time_sep == decimal) {
    return c.seek(start);
  }
  c.skip_spaces();
  if (take_suffix(c, d.s1159.view())) {
    if (hour == 12) hour = 0;
    hour = clamp(hour, 0, 11);
  } else if (take_suffix(c, d.s2359.view())) {
    if (hour != 12) hour += 12;
    hour = clamp(hour, 12, 23);
  } else {
    hour = clamp(hour, 0, 23);
  }
  f.hour = static_cast<INT16>(hour);
  f.minute = static_cast<INT16>(clamp(minute, 0, 59));
  f.second = static_cast<INT16>(clamp(second, 0, 59));
}

}  // namespace

bool parse_date_time(const char* text, double& result) {
  DateFields f;
  f.year = 1900;
  f.month = 1;
  f.day = 1;
  TextCursor c(text);
  c.skip_spaces();
  if (c.peek() == '\0') return false;
  read_date(c, f);
  read_time(c, f);
  c.skip_spaces();
  if (c.peek() != '\0') return false;
  result = pack_date(f.year, f.month, f.day, f.hour, f.minute, f.second);
  return true;
}

}  // namespace pnv::utl::format

extern "C" {

PNV_API WORD FMTSTRINGTODATETIME(double FAR* result, LPCSTR text) {
  if (result == nullptr || text == nullptr) return 0;
  double v = 0;
  if (!pnv::utl::format::parse_date_time(text, v)) return 0;
  *result = v;
  return 1;
}

}  // extern "C"
