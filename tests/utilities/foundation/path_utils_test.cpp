#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel.h"
#include "utils.h"

namespace {

TEST(PathUtils, FullPathNeedsDriveColonAndBackslash) {
  const std::pair<const char*, BOOL> cases[] = {
      /* 0 */ {"C:\\X", 1}, /* 1 */ {"1:\\", 1},    /* 2 */ {"C:", 0},   /* 3 */ {"C:X\\", 0},
      /* 4 */ {"", 0},      /* 5 */ {"\\\\srv", 0}, /* 6 */ {"C\\:", 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(UTLISFULLPATHNAME(cases[i].first), cases[i].second) << "case " << i;
  }
}

TEST(PathUtils, AddSlashAppendsExactlyOne) {
  const std::pair<const char*, const char*> cases[] = {
      /* 0 */ {"", "\\"},
      /* 1 */ {"C:\\", "C:\\"},
      /* 2 */ {"C:\\DIR", "C:\\DIR\\"},
      /* 3 */ {"\\\\", "\\\\"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[16];
    lstrcpy(buffer, cases[i].first);
    UTLADDSLASHTOENDOFSTRING(buffer);
    EXPECT_STREQ(buffer, cases[i].second) << "case " << i;
  }
}

TEST(PathUtils, MakeFileNameJoinsUpperCasesAndPads) {
  struct Case {
    std::string directory;
    std::string name;
    std::string path;
  };
  const std::string long_dir = "c:\\" + std::string(137, 'd');  // 140 characters
  const Case cases[] = {
      /* 0 */ {"c:\\suite", "app.ini", "C:\\SUITE\\APP.INI"},
      /* 1 */ {"c:\\suite\\", "App.Ini", "C:\\SUITE\\APP.INI"},
      /* 2 */ {"", "a.txt", "\\A.TXT"},
      /* 3 */ {"d:\\caf\xE9", "", "D:\\CAF\xC9\\"},
      // Too long together: cut to what the buffer holds.
      /* 4 */ {long_dir, "name.txt", "C:\\" + std::string(137, 'D') + "\\NA"},
      /* 5 */ {std::string(300, 'q'), "x", std::string(143, 'Q')},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<char> buffer(UTL_PATH_BUFFER_SIZE + 4, '#');
    UTLMAKEFILENAME(cases[i].directory.c_str(), cases[i].name.c_str(), buffer.data());
    EXPECT_STREQ(buffer.data(), cases[i].path.c_str()) << "case " << i;
    for (size_t k = cases[i].path.size(); k < UTL_PATH_BUFFER_SIZE; ++k) {
      ASSERT_EQ(buffer[k], '\0') << "case " << i << " byte " << k;
    }
    EXPECT_EQ(std::string(buffer.end() - 4, buffer.end()), "####") << "case " << i;
  }
}

TEST(PathUtils, CorrectPathNameLengthKeepsHeadAndTail) {
  struct Case {
    const char* path;
    INT16 max_length;
    BOOL shortened;
    const char* result;
  };
  const Case cases[] = {
      /* 0 */ {"C:\\A\\BBBB\\CCCC\\D.TXT", 14, 1, "C:\\...\\D.TXT"},
      /* 1 */ {"C:\\A\\BBBB\\CCCC\\D.TXT", 40, 0, "C:\\A\\BBBB\\CCCC\\D.TXT"},
      /* 2 */ {"C:\\A\\BBBB\\CCCC\\D.TXT", 20, 0, "C:\\A\\BBBB\\CCCC\\D.TXT"},
      /* 3 */ {"C:\\A\\BBBB\\CCCC\\D.TXT", 19, 1, "C:\\...\\CCCC\\D.TXT"},
      /* 4 */ {"C:\\A\\BBBB\\CCCC\\D.TXT", 12, 1, "C:\\...\\D.TXT"},
      // The tail alone does not fit: nothing to cut to.
      /* 5 */ {"C:\\A\\BBBB\\CCCC\\D.TXT", 11, 0, "C:\\A\\BBBB\\CCCC\\D.TXT"},
      /* 6 */ {"ABCDEFGHIJ", 5, 0, "ABCDEFGHIJ"},
      /* 7 */ {"C:\\A\\BCDEFGHIJK", 10, 0, "C:\\A\\BCDEFGHIJK"},
      /* 8 */ {"C:\\A\\B", 5, 0, "C:\\A\\B"},
      /* 9 */ {"C:\\A\\BBBB\\CCCC\\D.TXT", 0, 0, "C:\\A\\BBBB\\CCCC\\D.TXT"},
      /* 10 */ {"C:\\A\\BBBB\\CCCC\\D.TXT", -1, 0, "C:\\A\\BBBB\\CCCC\\D.TXT"},
      /* 11 */ {"\\\\SERVER\\SHARE\\DIR\\SUB\\F", 16, 1, "\\...\\DIR\\SUB\\F"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[64];
    lstrcpy(buffer, cases[i].path);
    EXPECT_EQ(UTLCORRECTPATHNAMELENGTH(buffer, cases[i].max_length), cases[i].shortened) << "case " << i;
    EXPECT_STREQ(buffer, cases[i].result) << "case " << i;
    if (cases[i].shortened) {
      EXPECT_LE(lstrlen(buffer), cases[i].max_length) << "case " << i;
    }
  }
}

}  // namespace
