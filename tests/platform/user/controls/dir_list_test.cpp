#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "control_fixture.h"

namespace pnv::test {
namespace {

class DirListTest : public ControlTest {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pnv-root-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    PnvTestSetMachineRoot(m_root.c_str());
    for (const char* f : {"c/data/notes.txt", "c/data/read.txt", "c/data/setup.ini"}) {
      std::filesystem::create_directories((m_root / f).parent_path());
      std::ofstream(m_root / f) << "x";
    }
    std::filesystem::create_directories(m_root / "c/data/sub");
    ControlTest::SetUp();
  }
  void TearDown() override {
    ControlTest::TearDown();
    PnvTestSetMachineRoot(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }

 private:
  std::filesystem::path m_root;
};

std::vector<std::string> entries(HWND list) {
  std::vector<std::string> out;
  const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[64] = {};
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    out.emplace_back(text);
  }
  return out;
}

TEST_F(DirListTest, DlgDirListFillsTheListAndSelectReadsAnEntryBack) {
  HWND list = make("ListBox", "", 0, 10, 10, 150, 150, 60);
  HWND path_label = make("Static", "", SS_LEFT, 170, 10, 200, 20, 61);
  char path[128] = "C:\\DATA\\*.*";
  ASSERT_TRUE(DlgDirList(parent(), path, 60, 61, DDL_DIRECTORY));
  EXPECT_STREQ(path, "*.*");
  char label[64] = {};
  GetWindowText(path_label, label, sizeof label);
  EXPECT_STREQ(label, "c:\\data");
  // The order is the folder's own; what is listed is what counts here.
  std::vector<std::string> got = entries(list);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"[..]", "[sub]", "notes.txt", "read.txt", "setup.ini"}));
  SendMessage(list, LB_SETCURSEL,
              static_cast<WPARAM>(
                  SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("[sub]"))),
              0);
  char picked[64] = {};
  EXPECT_TRUE(DlgDirSelect(parent(), picked, 60));
  EXPECT_STREQ(picked, "sub\\");
  SendMessage(list, LB_SETCURSEL,
              static_cast<WPARAM>(
                  SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("read.txt"))),
              0);
  EXPECT_FALSE(DlgDirSelect(parent(), picked, 60));
  EXPECT_STREQ(picked, "read.txt");
  EXPECT_EQ(SendMessage(list, LB_DIR, 0, reinterpret_cast<LPARAM>("C:\\NOWHERE\\*.*")), LB_ERR);
}

}  // namespace
}  // namespace pnv::test
