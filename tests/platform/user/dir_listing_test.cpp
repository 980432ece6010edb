// Directory listings over a machine root made for each test: the entries
// LB_DIR and CB_DIR add for each kind of attributes, DlgDirList's change of
// directory and path, and DlgDirSelect's reading of entries.
#include <cctype>
#include <string>
#include <vector>

#include "../kernel/machine_root_fixture.h"
#include "dir_listing.h"
#include "dos.h"

namespace {

using pnv::user::change_to_dir_path;
using pnv::user::kDdlDirectory;
using pnv::user::kDdlDrives;
using pnv::user::kDdlExclusive;
using pnv::user::kDdlReadOnly;
using pnv::user::kDdlReadWrite;
using pnv::user::list_directory;
using pnv::user::read_dir_entry;
using Entries = std::vector<std::string>;

class DirectoryListing : public pnv::test::MachineRootTest {
 protected:
  void SetUp() override {
    MachineRootTest::SetUp();
    put("c/suite/app.ini", "x");
    put("c/suite/Read.Me", "x");
    put("c/suite/notes.txt", "x");
    put("c/suite/data/one.txt", "x");
    put("c/suite/Art.Dir/pic.bmp", "x");
    put("c/suite/long_host_name.text", "x");  // no 8.3 name: DOS does not see it
    put("d/disk.txt", "x");
    std::filesystem::permissions(root() / "c/suite/notes.txt", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    ASSERT_EQ(_chdir("C:\\SUITE"), 0);
  }
};

struct ListCase {
  UINT attributes;
  const char* pattern;
  Entries expected;
};

TEST_F(DirectoryListing, ListsFilesFoldersAndDrivesAsTheAttributesAsk) {
  char drives[8];
  ASSERT_NE(_getdcwd(4, drives, sizeof drives), nullptr) << "drive D exists";
  // Files, then folders, then drives; files and folders in the search's
  // order, the host's names in byte order ("Read.Me" before "app.ini").
  const ListCase cases[] = {
      /* 0: files only, read-only ones too */ {kDdlReadWrite, "*.*", {"read.me", "app.ini", "notes.txt"}},
      /* 1: folders in brackets, ".." but not "." */
      {kDdlDirectory, "*.*", {"read.me", "app.ini", "notes.txt", "[..]", "[art.dir]", "[data]"}},
      /* 2: only folders */ {kDdlDirectory | kDdlExclusive, "*.*", {"[..]", "[art.dir]", "[data]"}},
      /* 3: drives too */
      {kDdlDrives | kDdlDirectory, "*.INI", {"app.ini", "[..]", "[art.dir]", "[data]", "[-c-]", "[-d-]"}},
      /* 4: drives alone */ {kDdlDrives | kDdlExclusive, "*.*", {"[-c-]", "[-d-]"}},
      /* 5: only read-only files */ {kDdlReadOnly | kDdlExclusive, "*.*", {"notes.txt"}},
      /* 6: the pattern picks files, not folders */
      {kDdlDirectory, "*.TXT", {"notes.txt", "[..]", "[art.dir]", "[data]"}},
      /* 7: another folder, by relative path */ {kDdlDirectory, "DATA\\*.*", {"one.txt", "[..]"}},
      /* 8: another drive, its root has no ".." */ {kDdlDirectory, "D:\\*.*", {"disk.txt"}},
      /* 9: an empty pattern is "*.*" */ {kDdlReadWrite, "", {"read.me", "app.ini", "notes.txt"}},
      /* 10: nothing matches */ {kDdlExclusive | kDdlReadOnly, "*.INI", {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto listing = list_directory(cases[i].attributes, cases[i].pattern);
    EXPECT_TRUE(listing.ok) << "case " << i;
    EXPECT_EQ(listing.entries, cases[i].expected) << "case " << i;
  }
  EXPECT_FALSE(list_directory(kDdlReadWrite, "C:\\NOWHERE\\*.*").ok) << "a missing folder is an error";
  EXPECT_FALSE(list_directory(kDdlDrives | kDdlExclusive, "Q:\\*.*").ok) << "so is a missing drive";
}

struct ChangeCase {
  const char* path;
  bool ok;
  const char* pattern;
  const char* current;
};

TEST_F(DirectoryListing, DirListPathsChangeTheCurrentDirectoryAndLeaveThePattern) {
  const ChangeCase cases[] = {
      /* 0 */ {"*.TXT", true, "*.TXT", "c:\\suite"},
      /* 1 */ {"", true, "*.*", "c:\\suite"},
      /* 2 */ {"DATA", true, "*.*", "c:\\suite\\data"},
      /* 3 */ {"..\\*.INI", true, "*.INI", "c:\\"},
      /* 4 */ {"C:\\SUITE\\ART.DIR\\", true, "*.*", "c:\\suite\\art.dir"},
      /* 5 */ {"D:*.TXT", true, "*.TXT", "d:\\"},
      /* 6 */ {"C:\\", true, "*.*", "c:\\"},
      /* 7: a file name without a wildcard */ {"C:\\SUITE\\APP.INI", false, "", ""},
      /* 8 */ {"C:\\NOWHERE\\*.*", false, "", ""},
      /* 9 */ {"Q:*.*", false, "", ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_EQ(_chdrive(3), 0);
    ASSERT_EQ(_chdir("C:\\SUITE"), 0);
    const auto change = change_to_dir_path(cases[i].path);
    EXPECT_EQ(change.ok, cases[i].ok) << "case " << i;
    EXPECT_EQ(change.pattern, cases[i].pattern) << "case " << i;
    EXPECT_EQ(change.current, cases[i].current) << "case " << i;
    char now[128];
    ASSERT_NE(_getcwd(now, sizeof now), nullptr);
    std::string expected_now = cases[i].ok ? cases[i].current : "c:\\suite";  // a failed path changes nothing
    for (char& c : expected_now) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(now, expected_now) << "case " << i;
  }
  _chdrive(3);
}

TEST(DirSelection, EntriesReadBackReadyForAPath) {
  struct Case {
    const char* entry;
    const char* text;
    bool is_directory;
  };
  const Case cases[] = {
      {"[-c-]", "c:", true},         {"[data]", "data\\", true}, {"[..]", "..\\", true},
      {"app.ini", "app.ini", false}, {"[x", "[x", false},        {"", "", false},
  };
  for (const Case& c : cases) {
    const auto selection = read_dir_entry(c.entry);
    EXPECT_EQ(selection.text, c.text) << c.entry;
    EXPECT_EQ(selection.is_directory, c.is_directory) << c.entry;
  }
}

}  // namespace
