// Date values and their calendar fields.
#pragma once

#include <cstdint>

#include "wintypes.h"

namespace pnv::utl::format {

struct DateFields {
  INT16 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Set by unpack_date: the day number the fields came from, which gives
  // the weekday without packing the date again.
  bool unpacked = false;
  int32_t day_number = 0;
};

double pack_date(INT16 year, INT16 month, INT16 day, INT16 hour, INT16 minute, INT16 second);
// False (fields untouched) for a value that is not finite or lies outside
// the years -9999 to 9999.
bool unpack_date(double value, DateFields& fields);
// 1 for Monday ... 7 for Sunday.
int weekday_of(const DateFields& fields);

}  // namespace pnv::utl::format
