// OpenFile: styles, the record it fills, the search for bare names, errors.
#include <cstring>
#include <string>

#include "kernel_files.h"
#include "machine_root_fixture.h"

namespace {

class OpenFileTest : public pnv::test::MachineRootTest {
 protected:
  OFSTRUCT record{};
};

TEST_F(OpenFileTest, ParseFillsTheRecordWithTheFullUpperCaseNameAndTouchesNothing) {
  EXPECT_EQ(OpenFile("c:\\suite\\..\\app.ini", &record, OF_PARSE), 0);
  EXPECT_EQ(record.cBytes, sizeof(OFSTRUCT));
  EXPECT_NE(record.fFixedDisk, 0);
  EXPECT_EQ(record.nErrCode, 0);
  EXPECT_STREQ(record.szPathName, "C:\\APP.INI");
  EXPECT_FALSE(host_exists("c/app.ini"));
}

TEST_F(OpenFileTest, CreateThenExistThenReopenThenDelete) {
  const HFILE created = OpenFile("C:\\WORK.DAT", &record, OF_CREATE | OF_WRITE);
  ASSERT_NE(created, HFILE_ERROR);
  EXPECT_EQ(_lwrite(created, "12345", 5), 5u);
  _lclose(created);
  EXPECT_STREQ(record.szPathName, "C:\\WORK.DAT");
  EXPECT_NE(record.reserved[0] | record.reserved[1], 0) << "the file's date word is kept";

  OFSTRUCT probe{};
  EXPECT_NE(OpenFile("c:\\work.dat", &probe, OF_EXIST), HFILE_ERROR);
  EXPECT_EQ(PnvOpenFileCount(), 0u) << "OF_EXIST closes what it opened";

  // OF_REOPEN takes the name from the record, not from the argument.
  const HFILE again = OpenFile("C:\\IGNORED.DAT", &record, OF_REOPEN | OF_READ);
  ASSERT_NE(again, HFILE_ERROR);
  char text[8] = {};
  EXPECT_EQ(_lread(again, text, 8), 5u);
  EXPECT_STREQ(text, "12345");
  _lclose(again);

  EXPECT_EQ(OpenFile("C:\\WORK.DAT", &probe, OF_DELETE), 1);
  EXPECT_FALSE(host_exists("c/WORK.DAT"));
  EXPECT_EQ(OpenFile("C:\\WORK.DAT", &probe, OF_EXIST), HFILE_ERROR);
  EXPECT_EQ(probe.nErrCode, PNV_DOS_FILE_NOT_FOUND);
}

TEST_F(OpenFileTest, CreateTruncatesAnExistingFile) {
  put("c/old.txt", "old contents");
  const HFILE h = OpenFile("C:\\OLD.TXT", &record, OF_CREATE);
  ASSERT_NE(h, HFILE_ERROR);
  EXPECT_EQ(_lwrite(h, "new", 3), 3u) << "a created file is open for writing";
  _lclose(h);
  EXPECT_EQ(host_bytes("c/old.txt"), "new");
}

TEST_F(OpenFileTest, ABareNameIsFoundInTheCurrentThenWindowsThenSystemDirectory) {
  put("c/windows/system/drv.ini", "system");
  put("c/windows/both.ini", "windows");
  put("c/windows/system/both.ini", "system");
  put("c/here.ini", "current");
  put("c/windows/here.ini", "windows");
  struct Case {
    const char* name;
    const char* found;
  } cases[] = {
      {"DRV.INI", "C:\\WINDOWS\\SYSTEM\\DRV.INI"},  // 0: only in the system directory
      {"BOTH.INI", "C:\\WINDOWS\\BOTH.INI"},        // 1: the Windows directory first
      {"HERE.INI", "C:\\HERE.INI"},                 // 2: the current directory first
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NE(OpenFile(cases[i].name, &record, OF_EXIST), HFILE_ERROR) << i;
    EXPECT_STREQ(record.szPathName, cases[i].found) << i;
  }
  EXPECT_EQ(OpenFile("NONE.INI", &record, OF_EXIST), HFILE_ERROR);
  EXPECT_STREQ(record.szPathName, "C:\\NONE.INI");
  EXPECT_EQ(OpenFile(".\\DRV.INI", &record, OF_EXIST), HFILE_ERROR) << "a path is not searched";
}

TEST_F(OpenFileTest, FailuresLeaveTheDosErrorInTheRecord) {
  const std::string long_name = "C:\\" + std::string(130, 'A');
  put("c/ro.txt", "");
  std::filesystem::permissions(root() / "c/ro.txt", std::filesystem::perms::owner_read);
  struct Case {
    const char* name;
    UINT style;
    UINT error;
  } cases[] = {
      {"C:\\MISSING.TXT", OF_READ, PNV_DOS_FILE_NOT_FOUND},        // 0
      {"C:\\NO\\SUCH\\X.TXT", OF_READ, PNV_DOS_PATH_NOT_FOUND},    // 1
      {"C:\\NO\\SUCH\\X.TXT", OF_CREATE, PNV_DOS_PATH_NOT_FOUND},  // 2
      {"E:\\X.TXT", OF_READ, PNV_DOS_INVALID_DRIVE},               // 3
      {"C:\\RO.TXT", OF_READWRITE, PNV_DOS_ACCESS_DENIED},         // 4
      {"C:\\RO.TXT", OF_CREATE, PNV_DOS_ACCESS_DENIED},            // 5
      {"C:\\MISSING.TXT", OF_DELETE, PNV_DOS_FILE_NOT_FOUND},      // 6
      {"C:\\WINDOWS", OF_DELETE, PNV_DOS_ACCESS_DENIED},           // 7: not a file
      {long_name.c_str(), OF_PARSE, PNV_DOS_PATH_NOT_FOUND},       // 8: no room in the record
      {"", OF_READ, PNV_DOS_FILE_NOT_FOUND},                       // 9
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    record = OFSTRUCT{};
    EXPECT_EQ(OpenFile(cases[i].name, &record, cases[i].style), HFILE_ERROR) << i;
    EXPECT_EQ(record.nErrCode, cases[i].error) << i;
  }
  EXPECT_EQ(host_bytes("c/ro.txt"), "");
  EXPECT_TRUE(host_exists("c/ro.txt"));
}

TEST_F(OpenFileTest, APathOfExactlyTheRecordsRoomIsRefusedOneShorterFits) {
  // szPathName holds 127 characters and the terminator.
  const std::string fits = "C:\\" + std::string(124, 'B');
  const std::string too_long = "C:\\" + std::string(125, 'B');
  EXPECT_EQ(OpenFile(fits.c_str(), &record, OF_PARSE), 0);
  EXPECT_EQ(std::strlen(record.szPathName), 127u);
  EXPECT_EQ(OpenFile(too_long.c_str(), &record, OF_PARSE), HFILE_ERROR);
}

}  // namespace
