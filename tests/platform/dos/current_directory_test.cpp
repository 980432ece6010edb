// Drives and current directories.
#include <string>

#include "../kernel/machine_root_fixture.h"
#include "dos.h"

namespace {

class CurrentDirectory : public pnv::test::MachineRootTest {
 protected:
  std::string cwd() {
    char buffer[144];
    return _getcwd(buffer, sizeof buffer) ? buffer : "<null>";
  }
};

TEST_F(CurrentDirectory, RelativePathsFollowTheCurrentDirectoryOfTheirDrive) {
  put("c/work/sub/here.txt", "c");
  put("d/other/there.txt", "d");
  EXPECT_EQ(_getdrive(), 3);
  EXPECT_EQ(cwd(), "C:\\");
  EXPECT_EQ(_chdir("work"), 0);
  EXPECT_EQ(_chdir("SUB"), 0);
  EXPECT_EQ(cwd(), "C:\\WORK\\SUB");
  EXPECT_EQ(_chdir(".."), 0);
  EXPECT_EQ(cwd(), "C:\\WORK");
  OFSTRUCT record{};
  EXPECT_NE(OpenFile("sub\\here.txt", &record, OF_EXIST), HFILE_ERROR);
  EXPECT_STREQ(record.szPathName, "C:\\WORK\\SUB\\HERE.TXT");

  // Another drive's directory changes without changing the current drive.
  EXPECT_EQ(_chdir("D:\\OTHER"), 0);
  EXPECT_EQ(_getdrive(), 3);
  char buffer[144];
  ASSERT_NE(_getdcwd(4, buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "D:\\OTHER");
  EXPECT_NE(OpenFile("D:THERE.TXT", &record, OF_EXIST), HFILE_ERROR);
  EXPECT_STREQ(record.szPathName, "D:\\OTHER\\THERE.TXT");
  EXPECT_EQ(_chdrive(4), 0);
  EXPECT_EQ(cwd(), "D:\\OTHER");
  EXPECT_EQ(_getdcwd(3, buffer, sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "C:\\WORK");
}

TEST_F(CurrentDirectory, Failures) {
  put("c/file.txt", "");
  EXPECT_EQ(_chdir("C:\\NOWHERE"), -1);
  EXPECT_EQ(_chdir("C:\\FILE.TXT"), -1) << "a file is no directory";
  EXPECT_EQ(_chdrive(5), -1) << "no drive E";
  EXPECT_EQ(_chdrive(27), -1);
  char buffer[16];
  EXPECT_EQ(_getdcwd(5, buffer, sizeof buffer), nullptr);
  EXPECT_EQ(cwd(), "C:\\");
}

TEST_F(CurrentDirectory, BufferBoundaries) {
  put("c/abcd/x", "");
  ASSERT_EQ(_chdir("C:\\ABCD"), 0);  // "C:\ABCD" is 7 characters
  struct Case {
    INT16 size;
    bool fits;
  } cases[] = {{7, false}, {8, true}, {9, true}};  // one short, exact, one longer
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[16] = {};
    char* result = _getcwd(buffer, cases[i].size);
    EXPECT_EQ(result != nullptr, cases[i].fits) << i;
    if (result) {
      EXPECT_STREQ(buffer, "C:\\ABCD") << i;
    }
  }
}

}  // namespace
