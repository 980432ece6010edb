// Host file times as DOS date and time words (local time, two-second steps).
#pragma once

#include <ctime>

#include "wintypes.h"

namespace pnv::kernel {

struct DosDateTime {
  WORD date = 0;  // (year - 1980) << 9 | month << 5 | day
  WORD time = 0;  // hour << 11 | minute << 5 | second / 2
};

// Times before 1980 read as 1 January 1980, times after 2107 as its last
// moment: the words cannot say more.
DosDateTime dos_date_time_from_host(std::time_t seconds);
// The host time of a pair of words, -1 when they name no valid moment.
std::time_t host_time_from_dos(DosDateTime words);

}  // namespace pnv::kernel
