// File date and time words, and the file status of a path.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include "../kernel/machine_root_fixture.h"
#include "dos.h"

namespace {

class FileTimes : public pnv::test::MachineRootTest {};

WORD date_word(int year, int month, int day) { return static_cast<WORD>(((year - 1980) << 9) | (month << 5) | day); }
WORD time_word(int hour, int minute, int second) {
  return static_cast<WORD>((hour << 11) | (minute << 5) | second / 2);
}

TEST_F(FileTimes, WordsSetOnAHandleReadBackThroughHandleFindAndStatus) {
  struct Case {
    WORD date;
    WORD time;
  } cases[] = {
      {date_word(1980, 1, 1), time_word(0, 0, 0)},       // 0: the first moment DOS knows
      {date_word(1994, 2, 28), time_word(13, 37, 58)},   // 1
      {date_word(2026, 12, 20), time_word(23, 59, 58)},  // 2
      {date_word(2000, 2, 29), time_word(6, 5, 4)},      // 3: a leap day
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const HFILE h = _lcreat("C:\\STAMP.TXT", 0);
    ASSERT_NE(h, HFILE_ERROR);
    ASSERT_EQ(_dos_setftime(h, cases[i].date, cases[i].time), 0u) << i;
    WORD date = 0, time = 0;
    ASSERT_EQ(_dos_getftime(h, &date, &time), 0u) << i;
    EXPECT_EQ(date, cases[i].date) << i;
    EXPECT_EQ(time, cases[i].time) << i;
    _lclose(h);
    find_t info{};
    ASSERT_EQ(_dos_findfirst("C:\\STAMP.TXT", _A_NORMAL, &info), 0u) << i;
    EXPECT_EQ(WORD{info.wr_date}, cases[i].date) << i;
    EXPECT_EQ(WORD{info.wr_time}, cases[i].time) << i;
  }
}

TEST_F(FileTimes, WordsThatNameNoMomentAreRefused) {
  const HFILE h = _lcreat("C:\\STAMP.TXT", 0);
  EXPECT_NE(_dos_setftime(h, date_word(1995, 2, 30), 0), 0u) << "30 February";
  EXPECT_NE(_dos_setftime(h, date_word(1995, 13, 1), 0), 0u) << "month 13";
  EXPECT_NE(_dos_setftime(h, date_word(1995, 1, 1), time_word(24, 0, 0)), 0u) << "hour 24";
  _lclose(h);
  WORD date, time;
  EXPECT_EQ(_dos_getftime(h, &date, &time), static_cast<UINT>(PNV_DOS_INVALID_HANDLE));
  EXPECT_EQ(_dos_setftime(h, date_word(1995, 1, 1), 0), static_cast<UINT>(PNV_DOS_INVALID_HANDLE));
}

TEST_F(FileTimes, StatusGivesSecondsAndClampsTimesBeforeNineteenEighty) {
  put("c/old.txt", "12345");
  const std::time_t when = 100000000;  // 1973
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (root() / "c/old.txt").c_str(), times, 0), 0);
  PNV_FILE_STATUS status{};
  ASSERT_EQ(PnvGetFileStatus("C:\\OLD.TXT", &status), 0u);
  EXPECT_EQ(status.modified, static_cast<DWORD>(when));
  EXPECT_EQ(status.size, 5u);
  EXPECT_EQ(status.attributes, _A_ARCH);
  EXPECT_EQ(status.date, date_word(1980, 1, 1));
  EXPECT_EQ(status.time, 0);
  EXPECT_EQ(PnvGetFileStatus("C:\\WINDOWS", &status), 0u);
  EXPECT_EQ(status.attributes, _A_SUBDIR);
  EXPECT_EQ(PnvGetFileStatus("C:\\MISSING.TXT", &status), static_cast<UINT>(PNV_DOS_FILE_NOT_FOUND));
}

}  // namespace
