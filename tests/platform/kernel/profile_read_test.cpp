// Reading settings files: lookups, key lists, integers and exact buffer
// boundaries, on a small file with the usual oddities.
#include <cstring>
#include <string>

#include "kernel_profile.h"
#include "machine_root_fixture.h"

namespace {

constexpr const char* kFile = "C:\\SUITE\\APP.INI";
constexpr const char* kHostFile = "c/suite/app.ini";

const char* const kSample =
    "; a comment before any section\r\n"
    "orphan=before any section\r\n"
    "[Config]\r\n"
    "  Width =  640  \r\n"
    "Title=\tHello World\t\r\n"
    "Empty=\r\n"
    "; Hidden=comment\r\n"
    "just text\r\n"
    "Digits=102abc\r\n"
    "Negative=-5\r\n"
    "Big=70000\r\n"
    "Quoted=\" kept \"\r\n"
    "Single=' one'\r\n"
    "Doubled=''two''\r\n"
    "Unmatched=\"three'\r\n"
    "Opened=\"four\r\n"
    "Lone=\"\r\n"
    "width=second\r\n"
    "\r\n"
    "[ Spaced Name ]\n"
    "A=1\n"
    "B=2\n"
    "[config]\r\n"
    "Late=from a second section of the same name\r\n"
    "[]\r\n"
    "nameless=1\r\n"
    "[Bare]\r\n"
    "[Last]\r\n"
    "NoNewLine=end";

class ProfileRead : public pnv::test::MachineRootTest {
 protected:
  void SetUp() override {
    MachineRootTest::SetUp();
    put(kHostFile, kSample);
  }
  std::string get(const char* section, const char* key, const char* fallback = "<default>") {
    char buffer[256];
    const INT16 n = GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, kFile);
    return std::string(buffer, static_cast<size_t>(n));
  }
};

TEST_F(ProfileRead, Lookups) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Config", "Width", "640"},            // 0: surrounding blanks go
      {"CONFIG", "wIDTH", "640"},            // 1: without regard to case, first line wins
      {"Config", "Title", "Hello World"},    // 2: tabs are blanks too, inner space stays
      {"Config", "Empty", ""},               // 3: present but empty
      {"Config", "Hidden", "<default>"},     // 4: commented out
      {"Config", "just text", "<default>"},  // 5: a line without '='
      {"Config", "Quoted", " kept "},        // 6: a quoted value loses its quotes, keeps its blanks
      {"Config", "Single", " one"},          // 7: single quotes as well
      {"Config", "Doubled", "'two'"},        // 8: only the outer pair goes
      {"Config", "Unmatched", "\"three'"},   // 9: the two ends must match
      {"Config", "Opened", "\"four"},        // 10
      {"Config", "Lone", "\""},              // 11: one quote is no pair
      {"Config", "Late", "<default>"},       // 12: only the first section of a name counts
      {"Spaced Name", "B", "2"},             // 13: LF line ends and a spaced header
      {"  spaced name ", "A", "1"},          // 14: the caller's blanks go too
      {"Last", "NoNewLine", "end"},          // 15: no line end at the end of the file
      {"Missing", "Width", "<default>"},     // 16
      {"orphan", "orphan", "<default>"},     // 17: lines before any section belong to none
      {"", "nameless", "1"},                 // 18: "[]" names a section too
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(get(cases[i].section, cases[i].key), cases[i].value) << i;
  EXPECT_EQ(get("Config", "Missing", nullptr), "") << "a null default reads as empty";
}

TEST_F(ProfileRead, ValueBufferBoundaries) {
  // "Hello World" is 11 characters.
  struct Case {
    INT16 size;
    INT16 result;
    const char* text;
  } cases[] = {
      {11, 10, "Hello Worl"},   // 0: one byte short
      {12, 11, "Hello World"},  // 1: exactly long enough
      {13, 11, "Hello World"},  // 2: one longer
      {1, 0, ""},               // 3: room for the terminator only
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(GetPrivateProfileString("Config", "Title", "", buffer, cases[i].size, kFile), cases[i].result) << i;
    EXPECT_STREQ(buffer, cases[i].text) << i;
    EXPECT_EQ(buffer[cases[i].size], '#') << i << ": nothing past the buffer";
  }
  char untouched = '#';
  EXPECT_EQ(GetPrivateProfileString("Config", "Title", "", &untouched, 0, kFile), 0);
  EXPECT_EQ(untouched, '#');
  // The default is cut the same way.
  char buffer[8];
  EXPECT_EQ(GetPrivateProfileString("Config", "None", "defaults", buffer, 8, kFile), 7);
  EXPECT_STREQ(buffer, "default");
}

std::string list_of(const char* buffer, INT16 n) { return std::string(buffer, static_cast<size_t>(n) + 1); }

TEST_F(ProfileRead, KeyListsAndTheirBoundaries) {
  char buffer[256];
  INT16 n = GetPrivateProfileString("config", nullptr, "", buffer, sizeof buffer, kFile);
  EXPECT_EQ(list_of(buffer, n),
            std::string(
                "Width\0Title\0Empty\0Digits\0Negative\0Big\0Quoted\0Single\0Doubled\0Unmatched\0Opened\0Lone\0", 82) +
                std::string(1, '\0'))
      << "each key once, in file order, then a second zero";
  EXPECT_EQ(GetPrivateProfileString("Bare", nullptr, "", buffer, sizeof buffer, kFile), 0);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(GetPrivateProfileString("Missing", nullptr, "x", buffer, sizeof buffer, kFile), 0);
  EXPECT_EQ(buffer[0], '\0');

  // "A\0B\0\0" needs 5 bytes.
  struct Case {
    INT16 size;
    INT16 result;
    std::string bytes;
  } cases[] = {
      {4, 2, std::string("A\0\0\0", 4)},   // 0: one byte short: cut, two zeros
      {5, 4, std::string("A\0B\0\0", 5)},  // 1: exactly long enough
      {6, 4, std::string("A\0B\0\0", 5)},  // 2: one longer
      {3, 1, std::string("A\0\0", 3)},     // 3: the first name cut after one character
      {2, 0, std::string("\0\0", 2)},      // 4
      {1, 0, std::string("\0", 1)},        // 5
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(GetPrivateProfileString("Spaced Name", nullptr, "", buffer, cases[i].size, kFile), cases[i].result) << i;
    EXPECT_EQ(std::string(buffer, cases[i].bytes.size()), cases[i].bytes) << i;
    EXPECT_EQ(buffer[cases[i].size], '#') << i;
  }
}

TEST_F(ProfileRead, SectionListWithANullSection) {
  char buffer[256];
  const INT16 n = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, kFile);
  EXPECT_EQ(list_of(buffer, n), std::string("Config\0Spaced Name\0Bare\0Last\0\0", 30))
      << "the nameless section cannot be listed";
}

TEST_F(ProfileRead, Integers) {
  struct Case {
    const char* key;
    INT16 fallback;
    UINT value;
  } cases[] = {
      {"Width", 7, 640},       // 0
      {"Digits", 7, 102},      // 1: leading digits only
      {"Negative", 7, 0},      // 2: below zero reads as 0
      {"Title", 7, 0},         // 3: no digits at all
      {"Empty", 7, 7},         // 4: an empty value takes the default
      {"Missing", 7, 7},       // 5
      {"Missing", -1, 65535},  // 6: the default as a 16-bit word
      {"Big", 7, 4464},        // 7: 70000 in 16 bits
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(GetPrivateProfileInt("Config", cases[i].key, cases[i].fallback, kFile), cases[i].value) << i;
}

TEST_F(ProfileRead, WinIniAndBareNamesLiveInTheWindowsDirectory) {
  put("c/windows/win.ini", "[Intl]\r\nsDecimal=,\r\niDate=1\r\n");
  put("c/windows/private.ini", "[S]\r\nK=windows\r\n");
  put("c/private.ini", "[S]\r\nK=current\r\n");
  char buffer[16];
  EXPECT_EQ(GetProfileString("intl", "sdecimal", ".", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, ",");
  EXPECT_EQ(GetProfileInt("Intl", "iDate", 0), 1u);
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", buffer, sizeof buffer, "PRIVATE.INI"), 7);
  EXPECT_STREQ(buffer, "windows");
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", buffer, sizeof buffer, ".\\PRIVATE.INI"), 7);
  EXPECT_STREQ(buffer, "current");
}

TEST_F(ProfileRead, NoFileGivesDefaults) {
  const char* files[] = {"", nullptr, "C:\\NOT\\THERE.INI", "C:\\ABSENT.INI", "Z:\\X.INI"};
  for (size_t i = 0; i < std::size(files); ++i) {
    char buffer[16];
    EXPECT_EQ(GetPrivateProfileString("Config", "Width", "dflt", buffer, sizeof buffer, files[i]), 4) << i;
    EXPECT_STREQ(buffer, "dflt") << i;
    EXPECT_EQ(GetPrivateProfileInt("Config", "Width", 9, files[i]), 9u) << i;
  }
}

TEST_F(ProfileRead, AnUnchangedFileIsParsedOnce) {
  get("Config", "Width");
  const DWORD parses = PnvProfileParseCount();
  for (int i = 0; i < 5; ++i) get("Config", "Title");
  EXPECT_EQ(PnvProfileParseCount(), parses);
  put(kHostFile, "[Config]\r\nTitle=changed by someone else, size differs\r\n");
  EXPECT_EQ(get("Config", "Title"), "changed by someone else, size differs");
  EXPECT_EQ(PnvProfileParseCount(), parses + 1);
  // Same size, another file in its place: the identity tells them apart.
  const std::string same_size = "[Config]\r\nTitle=CHANGED BY SOMEONE ELSE, SIZE DIFFERS\r\n";
  put("c/suite/other.ini", same_size);
  std::filesystem::rename(root() / "c/suite/other.ini", root() / kHostFile);
  EXPECT_EQ(get("Config", "Title"), "CHANGED BY SOMEONE ELSE, SIZE DIFFERS");
}

}  // namespace
