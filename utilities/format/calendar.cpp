// Packing and unpacking date values: day numbers from 30 December 1899,
// Julian before 15 October 1582, and the DOS date and time words.
#include "calendar.h"

#include <cmath>
#include <cstdint>

#include "format.h"

namespace pnv::utl::format {

namespace {

constexpr double kSecondDay = 1.0 / 86400;
constexpr double kMinuteDay = 1.0 / 1440;
constexpr double kHourDay = 1.0 / 24;

int32_t trunc32(double v) { return static_cast<int32_t>(v); }
// Before 1 January 4713 BC the day counts of the unpacking turn negative,
// where truncating toward zero would land a day or a year off; rounding
// down gives the same results wherever they are positive.
// Every day count here lies well inside 32 bits, so the truncation, one
// down for negative fractions, is the floor without a call to the library.
int32_t floor32(double v) {
  const int32_t t = static_cast<int32_t>(v);
  return static_cast<double>(t) > v ? t - 1 : t;
}

// n / d rounded down (d positive).
int32_t floor_div(int32_t n, int32_t d) {
  const int32_t q = n / d;
  return n % d != 0 && n < 0 ? q - 1 : q;
}

// The time of day from a fraction: each field rises by one when its rest is
// within 0.0005 of the next, without carrying further.
void split_time(double fraction, DateFields& f) {
  const double h = fraction * 24;
  int32_t hour = trunc32(h);
  double rest = h - hour;
  if (rest > 0.9995) {
    ++hour;
    rest -= 1;
  }
  if (hour == 24) hour = 0;
  // A raised field has taken the little that was missing; what is left is
  // no time at all, not a negative minute or second.
  if (rest < 0) rest = 0;
  const double m = rest * 60;
  int32_t minute = trunc32(m);
  rest = m - minute;
  if (rest > 0.9995) {
    ++minute;
    rest -= 1;
  }
  if (rest < 0) rest = 0;
  const double s = rest * 60;
  int32_t second = trunc32(s);
  if (s - second > 0.9995) ++second;
  f.hour = static_cast<INT16>(hour);
  f.minute = static_cast<INT16>(minute);
  f.second = static_cast<INT16>(second);
}

// The day numbers of 1 January -9999 and 1 January 10000.
double first_valid_day() {
  static const double d = pack_date(-9999, 1, 1, 0, 0, 0);
  return d;
}
double end_of_valid_days() {
  static const double d = pack_date(9999, 12, 31, 0, 0, 0) + 1;
  return d;
}

}  // namespace

double pack_date(INT16 year_in, INT16 month_in, INT16 day, INT16 hour, INT16 minute, INT16 second) {
  int32_t year = year_in;
  int32_t month = month_in;
  if (year < 0) ++year;
  if (month == 1 || month == 2) {
    --year;
    month += 12;
  }
  int32_t b = 0;
  if ((static_cast<double>(year) * 100 + month) * 100 + day >= 15821015.0) {
    const int32_t a = year / 100;
    b = 2 - a + a / 4;
  }
  const int32_t days = trunc32(30.6001 * (month + 1)) + trunc32(365.25 * year) + b + day - 694024;
  return days + second * kSecondDay + minute * kMinuteDay + hour * kHourDay;
}

bool unpack_date(double value, DateFields& f) {
  if (!std::isfinite(value) || value < first_valid_day() || value >= end_of_valid_days()) return false;
  const int32_t z = floor32(value + 2415019);
  // The day number's calendar fields in whole numbers: over every day from
  // -9999 to 9999 these give exactly what the same steps in floating point
  // give (each fraction written as a ratio of integers), without a chain of
  // conversions and a division in floating point.
  int32_t a = z;
  if (z >= 2299161) {
    const int32_t alpha = (4 * z - 7468865) / 146097;  // (z - 1867216.25) / 36524.25
    a = z + 1 + alpha - alpha / 4;
  }
  const int32_t b = a > 1721423 ? a + 1524 : a + 1158;
  const int32_t c = floor_div(20 * b - 2442, 7305);  // (b - 122.1) / 365.25
  const int32_t d = (1461 * c) >> 2;                 // 365.25 c, rounded down
  const int32_t e = (b - d) * 10000 / 306001;        // (b - d) / 30.6001
  const int32_t day = b - d - e * 306001 / 10000;
  const int32_t month = e > 13 ? e - 13 : e - 1;
  const int32_t year = month > 2 ? c - 4716 : c - 4715;
  f.year = static_cast<INT16>(year);
  f.month = static_cast<INT16>(month);
  f.day = static_cast<INT16>(day);
  f.unpacked = true;
  f.day_number = z - 2415019;
  // The whole days of a value in the valid range, toward zero, sign kept.
  const double n = std::copysign(static_cast<double>(static_cast<int64_t>(value)), value);
  split_time(n >= 0 ? value - n : value + (1 - n), f);
  return true;
}

int weekday_of(const DateFields& f) {
  // Packing the fields of an unpacked value gives back its day number for
  // every day from -9999 to 9999, so that number serves as it stands.
  const int32_t n = f.unpacked ? f.day_number : trunc32(pack_date(f.year, f.month, f.day, 0, 0, 0));
  const int32_t r = (n + 5) % 7;
  const int32_t w = r + 1;
  return w < 1 ? w + 7 : w;
}

}  // namespace pnv::utl::format

using namespace pnv::utl::format;

extern "C" {

PNV_API INT16 FMTPACKDATETIME(double FAR* date_value, INT16 year, INT16 month, INT16 day, INT16 hour, INT16 minute,
                              INT16 second) {
  if (date_value) *date_value = pack_date(year, month, day, hour, minute, second);
  return day;
}

PNV_API WORD FMTUNPACKDATETIME(const double FAR* date_value, INT16 FAR* year, INT16 FAR* month, INT16 FAR* day,
                               INT16 FAR* hour, INT16 FAR* minute, INT16 FAR* second) {
  DateFields f;
  const bool ok = date_value != nullptr && unpack_date(*date_value, f);
  if (year) *year = f.year;
  if (month) *month = f.month;
  if (day) *day = f.day;
  if (hour) *hour = f.hour;
  if (minute) *minute = f.minute;
  if (second) *second = f.second;
  return ok ? 1 : 0;
}

PNV_API WORD FMTPACKTIME(INT16 hour, INT16 minute, INT16 second) {
  return static_cast<WORD>((hour * 64 + minute) * 32 + (second >> 1));
}

PNV_API WORD FMTUNPACKTIME(WORD dos_time, INT16 FAR* hour, INT16 FAR* minute, INT16 FAR* second) {
  INT16 h = static_cast<INT16>(dos_time >> 11);
  INT16 m = static_cast<INT16>((dos_time >> 5) & 0x3F);
  INT16 s = static_cast<INT16>((dos_time & 0x1F) * 2);
  const bool valid = h <= 24 && m <= 60 && s <= 60;
  if (!valid) h = m = s = 0;
  if (hour) *hour = h;
  if (minute) *minute = m;
  if (second) *second = s;
  return valid ? 1 : 0;
}

}  // extern "C"
