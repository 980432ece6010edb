// GetTempFileName and the Windows and system directory calls.
#include <cstring>
#include <regex>
#include <set>
#include <string>

#include "kernel_files.h"
#include "machine_root_fixture.h"

namespace {

class TempFile : public pnv::test::MachineRootTest {};

TEST_F(TempFile, ChosenNumbersNameNewEmptyFilesInTheTemporaryDirectory) {
  std::set<std::string> names;
  for (int i = 0; i < 5; ++i) {
    char name[144];
    const UINT number = GetTempFileName(0, "WALRUS", 0, name);
    ASSERT_NE(number, 0u);
    char expected[144];
    std::snprintf(expected, sizeof expected, "C:\\WINDOWS\\TEMP\\~WAL%04X.TMP", number);
    EXPECT_STREQ(name, expected);
    names.insert(name);
    char host[512];
    ASSERT_NE(PnvHostPathOf(name, host, sizeof host), 0u);
    EXPECT_TRUE(std::filesystem::is_regular_file(host));
    EXPECT_EQ(std::filesystem::file_size(host), 0u);
  }
  EXPECT_EQ(names.size(), 5u);
}

TEST_F(TempFile, AGivenNumberOnlyMakesTheName) {
  char name[144];
  EXPECT_EQ(GetTempFileName(0, "ab", 0x1a2b, name), 0x1a2b);
  EXPECT_STREQ(name, "C:\\WINDOWS\\TEMP\\~AB1A2B.TMP");
  EXPECT_FALSE(host_exists("c/windows/temp/~ab1a2b.tmp"));
  EXPECT_FALSE(host_exists("c/windows/temp/~AB1A2B.TMP"));
}

TEST_F(TempFile, ATakenNameIsSkipped) {
  // Fill every name but one, half of them spelled in lower case: the search
  // must find the one that is left.
  for (unsigned n = 1; n <= 0xFFFF; ++n) {
    if (n == 0x0BAD) continue;
    char name[32];
    std::snprintf(name, sizeof name, n % 2 ? "c/windows/temp/~X%04X.TMP" : "c/windows/temp/~x%04x.tmp", n);
    std::ofstream(root() / name);
  }
  char name[144];
  EXPECT_EQ(GetTempFileName(0, "X", 0, name), 0x0BADu);
  EXPECT_EQ(GetTempFileName(0, "X", 0, name), 0u) << "every name taken";
}

// Each C++ allocation of a call failed in turn: the call makes a file and
// names it, or answers 0 and makes none; no folder stays open.
TEST_F(TempFile, AFailingCxxAllocatorMakesAFileOrNone) {
  put("c/windows/temp/other.txt", "");
  const auto files = [&] { return std::distance(std::filesystem::directory_iterator(root() / "c/windows/temp"), {}); };
  const int descriptors = pnv::test::open_descriptors();
  int failures = 0;
  for (DWORD nth = 1; nth < 5000; ++nth) {
    const auto before = files();
    char name[144] = "";
    PnvFaultArm(PNV_FAULT_CXX_NEW, nth, FALSE);
    const UINT number = GetTempFileName(0, "F", 0, name);
    const bool reached = PnvFaultCount(PNV_FAULT_CXX_NEW) >= nth;
    PnvFaultDisarm();
    EXPECT_EQ(files(), before + (number ? 1 : 0)) << nth;
    if (number) {
      EXPECT_EQ(std::strncmp(name, "C:\\WINDOWS\\TEMP\\~F", 18), 0) << nth << ": " << name;
    }
    EXPECT_EQ(pnv::test::open_descriptors(), descriptors) << nth;
    if (!reached) {
      EXPECT_NE(number, 0u) << "no fault, a file";
      break;
    }
    if (!number) ++failures;
  }
  EXPECT_GT(failures, 0);
}

TEST_F(TempFile, ForcingADriveUsesItsCurrentDirectory) {
  std::filesystem::create_directories(root() / "d");
  char name[144];
  ASSERT_NE(GetTempFileName(TF_FORCEDRIVE | 'D', "Q", 0, name), 0u);
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(D:\\~Q[0-9A-F]{4}\.TMP)"))) << name;
  ASSERT_NE(GetTempFileName('D', "Q", 0, name), 0u);
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(C:\\WINDOWS\\TEMP\\~Q[0-9A-F]{4}\.TMP)"))) << name;
}

TEST(SystemFolders, BufferBoundaries) {
  struct Case {
    UINT size;
    UINT result;
    const char* text;  // nullptr: buffer untouched
  } cases[] = {
      {0, 11, nullptr},         // 0
      {10, 11, nullptr},        // 1: one byte short
      {11, 10, "C:\\WINDOWS"},  // 2: exactly long enough
      {12, 10, "C:\\WINDOWS"},  // 3: one longer
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(GetWindowsDirectory(buffer, cases[i].size), cases[i].result) << i;
    if (cases[i].text)
      EXPECT_STREQ(buffer, cases[i].text) << i;
    else
      EXPECT_EQ(buffer[0], '#') << i;
  }
  char buffer[32];
  EXPECT_EQ(GetSystemDirectory(buffer, sizeof buffer), 17u);
  EXPECT_STREQ(buffer, "C:\\WINDOWS\\SYSTEM");
}

}  // namespace
