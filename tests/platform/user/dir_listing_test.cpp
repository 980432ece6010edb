// Directory listings over a machine root made for each test: the entries
// LB_DIR and CB_DIR add for each kind of attributes, DlgDirList's change of
// directory and path, and DlgDirSelect's reading of entries.
#include <cctype>
#include <string>
#include <vector>

#include "../kernel/machine_root_fixture.h"
#include "dir_listing.h"
#include "dos.h"
#include "user_dir_list.h"

namespace {

using pnv::user::apply_dir_spec;
using pnv::user::list_directory;
using pnv::user::read_dir_entry;
using Entries = std::vector<std::string>;

class DirListing : public pnv::test::MachineRootTest {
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

TEST_F(DirListing, ListsFilesFoldersAndDrivesAsTheAttributesAsk) {
  char drives[8];
  ASSERT_NE(_getdcwd(4, drives, sizeof drives), nullptr) << "drive D exists";
  const ListCase cases[] = {
      // The search's order: "..", then the host's names in byte order ("Read.Me" before "app.ini").
      /* 0: files only, read-only ones too */ {DDL_READWRITE, "*.*", {"read.me", "app.ini", "notes.txt"}},
      /* 1: folders in brackets, ".." but not "." */
      {DDL_DIRECTORY, "*.*", {"[..]", "[art.dir]", "read.me", "app.ini", "[data]", "notes.txt"}},
      /* 2: only folders */ {DDL_DIRECTORY | DDL_EXCLUSIVE, "*.*", {"[..]", "[art.dir]", "[data]"}},
      /* 3: drives alone, as DDL_DRIVES implies DDL_EXCLUSIVE */ {DDL_DRIVES, "*.*", {"[-c-]", "[-d-]"}},
      /* 4 */ {DDL_DRIVES | DDL_DIRECTORY, "*.*", {"[..]", "[art.dir]", "[data]", "[-c-]", "[-d-]"}},
      /* 5: only read-only files */ {DDL_READONLY | DDL_EXCLUSIVE, "*.*", {"notes.txt"}},
      /* 6: folders must match the pattern too */ {DDL_DIRECTORY, "*.TXT", {"notes.txt"}},
      /* 7: another folder, by relative path */ {DDL_READWRITE, "DATA\\*.*", {"one.txt"}},
      /* 8: another drive, its root has no ".." */ {DDL_DIRECTORY, "D:\\*.*", {"disk.txt"}},
      /* 9: an empty pattern is "*.*" */ {DDL_READWRITE, "", {"read.me", "app.ini", "notes.txt"}},
      /* 10: nothing matches */ {DDL_DIRECTORY, "*.XYZ", {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto listing = list_directory(cases[i].attributes, cases[i].pattern);
    EXPECT_TRUE(listing.ok) << "case " << i;
    EXPECT_EQ(listing.entries, cases[i].expected) << "case " << i;
  }
  EXPECT_FALSE(list_directory(DDL_READWRITE, "C:\\NOWHERE\\*.*").ok) << "a missing folder is an error";
  EXPECT_FALSE(list_directory(DDL_DRIVES, "Q:\\*.*").ok) << "so is a missing drive";
}

struct SpecCase {
  const char* path;
  bool ok;
  const char* pattern;
  const char* current;
};

TEST_F(DirListing, DirListPathsChangeTheCurrentDirectoryAndLeaveThePattern) {
  const SpecCase cases[] = {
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
    const auto spec = apply_dir_spec(cases[i].path);
    EXPECT_EQ(spec.ok, cases[i].ok) << "case " << i;
    EXPECT_EQ(spec.pattern, cases[i].pattern) << "case " << i;
    EXPECT_EQ(spec.current, cases[i].current) << "case " << i;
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
