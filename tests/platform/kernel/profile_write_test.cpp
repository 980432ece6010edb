// Writing settings files: what each kind of write does to the file's bytes,
// what is refused, and that a write replaces the file as a whole.
#include <sys/stat.h>

#include <string>

#include "kernel_profile.h"
#include "machine_root_fixture.h"

namespace {

constexpr const char* kFile = "C:\\APP.INI";
constexpr const char* kHostFile = "c/app.ini";

const std::string kBefore =
    "; settings\r\n"
    "[One]\r\n"
    "a=1\r\n"
    "odd line\r\n"
    "b=2\r\n"
    "\r\n"
    "[Two]\n"
    "x=9\n"
    "[one]\r\n"
    "a=duplicate\r\n";

class ProfileWrite : public pnv::test::MachineRootTest {};

TEST_F(ProfileWrite, EachKindOfWriteChangesOnlyItsLines) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  } cases[] = {
      // 0: a new value replaces the line, every other byte stays
      {"ONE", "B", "two",
       "; settings\r\n[One]\r\na=1\r\nodd line\r\nB=two\r\n\r\n[Two]\nx=9\n[one]\r\na=duplicate\r\n"},
      // 1: a new key goes after the section's last key
      {"two", "y", "8",
       "; settings\r\n[One]\r\na=1\r\nodd line\r\nb=2\r\n\r\n[Two]\nx=9\ny=8\r\n[one]\r\na=duplicate\r\n"},
      // 2: a new section goes at the end after a blank line
      {"Three", "k", "v", kBefore + "\r\n[Three]\r\nk=v\r\n"},
      // 3: a null value deletes the key wherever the section repeats it
      {"one", "a", nullptr, "; settings\r\n[One]\r\nodd line\r\nb=2\r\n\r\n[Two]\nx=9\n[one]\r\na=duplicate\r\n"},
      // 4: a null key deletes the section, repeats included
      {"One", nullptr, nullptr, "; settings\r\n[Two]\nx=9\n"},
      // 5: the caller's blanks around names go
      {"  Two ", " x\t", "  spaced  ",
       "; settings\r\n[One]\r\na=1\r\nodd line\r\nb=2\r\n\r\n[Two]\nx=  spaced  \n[one]\r\na=duplicate\r\n"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    put(kHostFile, kBefore);
    EXPECT_TRUE(WritePrivateProfileString(cases[i].section, cases[i].key, cases[i].value, kFile)) << i;
    EXPECT_EQ(host_bytes(kHostFile), cases[i].after) << i;
  }
  char buffer[32];
  EXPECT_EQ(GetPrivateProfileString("Two", "X", "", buffer, sizeof buffer, kFile), 6) << "written values read back";
  EXPECT_STREQ(buffer, "spaced");
}

// Deleting takes every line of the key or section, however often the file
// repeats it, and only those.
TEST_F(ProfileWrite, DeletingTakesEveryRepeat) {
  std::string many = "[S]\r\n";
  for (int i = 0; i < 1000; ++i)
    many += (i % 2 ? "a=" : "A=") + std::to_string(i) + "\r\nb" + std::to_string(i) + "=x\r\n";
  std::string without_a = "[S]\r\n";
  for (int i = 0; i < 1000; ++i) without_a += "b" + std::to_string(i) + "=x\r\n";
  put(kHostFile, many);
  EXPECT_TRUE(WritePrivateProfileString("s", "a", nullptr, kFile));
  EXPECT_EQ(host_bytes(kHostFile), without_a);

  put(kHostFile, "[T]\r\nk=1\r\n[S]\r\nx=1\r\n[s]\r\n; note\r\n[U]\r\n[S]\r\ny=2\r\n");
  EXPECT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, kFile));
  EXPECT_EQ(host_bytes(kHostFile), "[T]\r\nk=1\r\n[U]\r\n");
}

TEST_F(ProfileWrite, TheFileIsCreatedOnTheFirstWriteAndALastLineWithoutEndIsEnded) {
  EXPECT_TRUE(WritePrivateProfileString("Sec", "Key", "Value", "C:\\NEW.INI"));
  EXPECT_EQ(host_bytes("c/NEW.INI"), "[Sec]\r\nKey=Value\r\n");
  put("c/open.ini", "[Sec]\r\nk=v");
  EXPECT_TRUE(WritePrivateProfileString("Sec", "k2", "w", "C:\\OPEN.INI"));
  EXPECT_EQ(host_bytes("c/open.ini"), "[Sec]\r\nk=v\r\nk2=w\r\n");
  EXPECT_TRUE(WriteProfileString("Suite", "Dir", "C:\\SUITE"));
  EXPECT_EQ(host_bytes("c/windows/WIN.INI"), "[Suite]\r\nDir=C:\\SUITE\r\n");
}

TEST_F(ProfileWrite, DeletingWhatIsNotThereWritesNothing) {
  const char* deletions[][2] = {{"One", "missing"}, {"Missing", "a"}, {"Missing", nullptr}};
  put(kHostFile, kBefore);
  struct stat before {};
  ASSERT_EQ(stat((root() / kHostFile).c_str(), &before), 0);
  for (size_t i = 0; i < std::size(deletions); ++i)
    EXPECT_TRUE(WritePrivateProfileString(deletions[i][0], deletions[i][1], nullptr, kFile)) << i;
  struct stat after {};
  ASSERT_EQ(stat((root() / kHostFile).c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "not even rewritten";
  EXPECT_TRUE(WritePrivateProfileString("S", "k", nullptr, "C:\\NEVER.INI"));
  EXPECT_FALSE(host_exists("c/NEVER.INI"));
}

TEST_F(ProfileWrite, WritesThatWouldNotReadBackAreRefused) {
  put(kHostFile, kBefore);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    const char* file;
  } cases[] = {
      {"One", "a", "line\r\n[Injected]\r\nk=v", kFile},  // 0: a line break in a value
      {"One", "a\nb", "v", kFile},                       // 1: in a key
      {"On\ne", "a", "v", kFile},                        // 2: in a section
      {"One", "a=b", "v", kFile},                        // 3: '=' in a key
      {"One", ";a", "v", kFile},                         // 4: a key that reads as a comment
      {"One", "[a", "v", kFile},                         // 5: or as a header
      {"One", "  ", "v", kFile},                         // 6: an empty key
      {"On]e", "a", "v", kFile},                         // 7: ']' in a section
      {nullptr, "a", "v", kFile},                        // 8: no section
      {"One", "a", "v", ""},                             // 9: no file
      {"One", "a", "v", "C:\\NO\\DIR\\X.INI"},           // 10: no folder
      {"One", "a", "v", "C:\\WINDOWS"},                  // 11: a folder, not a file
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_FALSE(WritePrivateProfileString(cases[i].section, cases[i].key, cases[i].value, cases[i].file)) << i;
  EXPECT_EQ(host_bytes(kHostFile), kBefore);
  EXPECT_TRUE(std::filesystem::is_directory(root() / "c/windows"));
  EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kFile)) << "all null: a flush, nothing to do";
}

TEST_F(ProfileWrite, AWriteReplacesTheFileKeepsItsPermissionsAndLeavesNoScratch) {
  put(kHostFile, kBefore);
  std::filesystem::permissions(root() / kHostFile, std::filesystem::perms(0640));
  struct stat before {};
  ASSERT_EQ(stat((root() / kHostFile).c_str(), &before), 0);
  EXPECT_TRUE(WritePrivateProfileString("One", "a", "changed", kFile));
  struct stat after {};
  ASSERT_EQ(stat((root() / kHostFile).c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file renamed over the old one";
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(root() / "c")) ++entries;
  EXPECT_EQ(entries, 2u) << "only the windows folder and the file";
}

TEST_F(ProfileWrite, ReadingWhatWasJustWrittenNeedsNoParse) {
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "v1", kFile));
  const DWORD parses = PnvProfileParseCount();
  char buffer[8];
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, sizeof buffer, kFile), 2);
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "v2", kFile));
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, sizeof buffer, kFile), 2);
  EXPECT_STREQ(buffer, "v2");
  EXPECT_EQ(PnvProfileParseCount(), parses);
}

}  // namespace
