// The drive map: where the machine root is, how DOS paths map onto it, and
// that no path leaves its drive's folder.
#include <cstdlib>
#include <optional>
#include <string>

#include "kernel_files.h"
#include "machine_root_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string host_path_of(const char* dos) {
  char buffer[1024];
  const UINT n = PnvHostPathOf(dos, buffer, sizeof buffer);
  return n ? std::string(buffer, n) : std::string();
}

class DriveMap : public pnv::test::MachineRootTest {};

TEST_F(DriveMap, AFreshRootGetsDriveCWithTheWindowsAndTemporaryFolders) {
  EXPECT_EQ(host_path_of("C:\\"), (root() / "c").string());
  EXPECT_TRUE(fs::is_directory(root() / "c" / "windows"));
  EXPECT_TRUE(fs::is_directory(root() / "c" / "windows" / "system"));
  EXPECT_TRUE(fs::is_directory(root() / "c" / "windows" / "temp"));
}

TEST_F(DriveMap, NamesMatchExistingHostEntriesWithoutRegardToCase) {
  put("c/Suite/Config/App.ini", "x");
  EXPECT_EQ(host_path_of("C:\\SUITE\\CONFIG\\APP.INI"), (root() / "c/Suite/Config/App.ini").string());
  EXPECT_EQ(host_path_of("c:/suite/config/app.ini"), (root() / "c/Suite/Config/App.ini").string());
  // A new name keeps the caller's spelling inside the matched folders.
  EXPECT_EQ(host_path_of("C:\\suite\\CONFIG\\New.Ini"), (root() / "c/Suite/Config/New.Ini").string());
  EXPECT_EQ(host_path_of("C:\\NOWHERE\\APP.INI"), "") << "folders on the way must exist";
}

// Paths spelled as on the disk take a shorter way than those that must be
// looked up folder by folder; both must land on the same entry.
TEST_F(DriveMap, SpellingAsOnTheDiskOrNotFindsTheSameEntries) {
  put("c/Suite/App.ini", "x");
  put("c/Suite/APP.INI", "x");
  put("c/Plain", "x");
  fs::create_directory_symlink(root() / "c" / "Suite", root() / "c" / "Link");
  fs::create_symlink(root() / "c" / "nowhere", root() / "c" / "Dangling");
  const struct {
    const char* dos;
    const char* host;  // under the root; empty when refused
  } cases[] = {
      {"C:\\Suite\\App.ini", "c/Suite/App.ini"},  // 0: the exact spelling wins
      {"C:\\SUITE\\app.ini", "c/Suite/APP.INI"},  // 1: else the first of the spellings
      {"C:\\Link\\App.ini", "c/Link/App.ini"},    // 2: through a linked folder
      {"C:\\link\\APP.ini", "c/Link/APP.INI"},    // 3: the same, looked up
      {"C:\\Dangling", "c/Dangling"},             // 4: a link to nothing is an entry
      {"C:\\Dangling\\X.TXT", ""},                // 5: but no folder
      {"C:\\Plain\\X.TXT", ""},                   // 6: nor is a file
      {"C:\\plain\\X.TXT", ""},                   // 7: in any spelling
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string want = *cases[i].host ? (root() / cases[i].host).string() : std::string();
    EXPECT_EQ(host_path_of(cases[i].dos), want) << i;
  }
}

// Each C++ allocation of a look-up that must list folders failed in turn:
// the answer is the right entry or none, and no folder stays open.
TEST_F(DriveMap, AFailingCxxAllocatorGivesNoAnswerRatherThanAWrongOne) {
  put("c/Suite/Config/App.ini", "x");
  const std::string want = (root() / "c/Suite/Config/App.ini").string();
  const int descriptors = pnv::test::open_descriptors();
  int failures = 0;
  for (DWORD nth = 1; nth < 5000; ++nth) {
    char buffer[1024];
    PnvFaultArm(PNV_FAULT_CXX_NEW, nth, FALSE);
    const UINT n = PnvHostPathOf("C:\\SUITE\\CONFIG\\APP.INI", buffer, sizeof buffer);
    const bool reached = PnvFaultCount(PNV_FAULT_CXX_NEW) >= nth;
    PnvFaultDisarm();
    if (n) {
      EXPECT_EQ(std::string(buffer, n), want) << nth;
    }
    EXPECT_EQ(pnv::test::open_descriptors(), descriptors) << nth;
    if (!reached) {
      EXPECT_NE(n, 0u) << "no fault, an answer";
      break;
    }
    if (!n) ++failures;
  }
  EXPECT_GT(failures, 0);
}

TEST_F(DriveMap, PathsNeverLeaveTheirDrivesFolder) {
  const std::string inside = (root() / "c" / "etc" / "passwd").string();
  put("c/etc/passwd", "");
  const char* escapes[] = {
      "C:\\..\\..\\etc\\passwd",               // 0: above the root
      "/etc/passwd",                           // 1: a host path
      "C:\\WINDOWS\\..\\..\\..\\etc\\passwd",  // 2: climbing out of a folder
      "\\.\\..\\etc\\.\\passwd",               // 3: dots mixed in
  };
  for (size_t i = 0; i < std::size(escapes); ++i) EXPECT_EQ(host_path_of(escapes[i]), inside) << i;
}

TEST_F(DriveMap, OtherDrivesExistOnlyAsFoldersOfTheRoot) {
  EXPECT_EQ(host_path_of("D:\\X.TXT"), "");
  fs::create_directories(root() / "d");
  EXPECT_EQ(host_path_of("D:\\X.TXT"), (root() / "d" / "X.TXT").string());
  EXPECT_EQ(host_path_of("1:\\X.TXT"), "");
}

// Environment variables the root depends on, restored after each case.
class RootChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::string pattern = (fs::temp_directory_path() / "pnv-choice-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_base = pattern;
    PnvTestSetMachineRoot(nullptr);
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(kNames); ++i) {
      if (m_saved[i])
        setenv(kNames[i], m_saved[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
    PnvTestSetMachineRoot(nullptr);
    std::error_code ec;
    fs::remove_all(m_base, ec);
  }
  static constexpr const char* kNames[] = {"PNV_ROOT", "XDG_DATA_HOME", "HOME"};
  std::vector<std::optional<std::string>> m_saved;
  fs::path m_base;
};

TEST_F(RootChoice, EnvironmentWinsOverTheHostsChoiceWhichWinsOverTheDataDirectory) {
  unsetenv("PNV_ROOT");
  setenv("XDG_DATA_HOME", (m_base / "data").c_str(), 1);
  PnvTestSetMachineRoot(nullptr);
  EXPECT_EQ(host_path_of("C:\\"), (m_base / "data" / "pnv" / "machine" / "c").string());

  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (m_base / "home").c_str(), 1);
  PnvTestSetMachineRoot(nullptr);
  EXPECT_EQ(host_path_of("C:\\"), (m_base / "home" / ".local" / "share" / "pnv" / "machine" / "c").string());

  ASSERT_TRUE(PnvSetMachineRoot((m_base / "host" / "missing" / "root").c_str())) << "a missing root is created";
  EXPECT_EQ(host_path_of("C:\\"), (m_base / "host" / "missing" / "root" / "c").string());

  setenv("PNV_ROOT", (m_base / "env").c_str(), 1);
  EXPECT_FALSE(PnvSetMachineRoot((m_base / "other").c_str())) << "PNV_ROOT decides";
  PnvTestSetMachineRoot(nullptr);
  EXPECT_EQ(host_path_of("C:\\"), (m_base / "env" / "c").string());
  EXPECT_TRUE(fs::is_directory(m_base / "env" / "c" / "windows" / "temp"));
}

}  // namespace
