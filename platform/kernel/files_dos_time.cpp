// Host file times as DOS date and time words.
#include "files_dos_time.h"

namespace pnv::kernel {
namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = kFirstYear + 127;

WORD pack_date(int year, int month, int day) {
  return static_cast<WORD>(((year - kFirstYear) << 9) | (month << 5) | day);
}
WORD pack_time(int hour, int minute, int second) {
  return static_cast<WORD>((hour << 11) | (minute << 5) | (second / 2));
}

}  // namespace

DosDateTime dos_date_time_from_host(std::time_t seconds) {
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {pack_date(kFirstYear, 1, 1), 0};
  const int year = local.tm_year + 1900;
  if (year < kFirstYear) return {pack_date(kFirstYear, 1, 1), 0};
  if (year > kLastYear) return {pack_date(kLastYear, 12, 31), pack_time(23, 59, 58)};
  // A leap second reads as second 59, which still fits in two-second steps.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return {pack_date(year, local.tm_mon + 1, local.tm_mday), pack_time(local.tm_hour, local.tm_min, second)};
}

std::time_t host_time_from_dos(DosDateTime words) {
  std::tm local{};
  local.tm_year = kFirstYear + (words.date >> 9) - 1900;
  local.tm_mon = ((words.date >> 5) & 0x0F) - 1;
  local.tm_mday = words.date & 0x1F;
  local.tm_hour = words.time >> 11;
  local.tm_min = (words.time >> 5) & 0x3F;
  local.tm_sec = (words.time & 0x1F) * 2;
  local.tm_isdst = -1;
  if (local.tm_mon < 0 || local.tm_mon > 11 || local.tm_mday < 1 || local.tm_hour > 23 || local.tm_min > 59 ||
      local.tm_sec > 59)
    return -1;
  const int wanted_day = local.tm_mday;
  const std::time_t t = std::mktime(&local);
  if (t == -1 || local.tm_mday != wanted_day) return -1;  // 31 February and the like
  return t;
}

}  // namespace pnv::kernel
