// Moving about at OK and through the lists: typed patterns and directories,
// the drive combo (by the keyboard and by a hook's close-up), several
// selections, the custom filter and OFN_NOCHANGEDIR.
#include <cstring>

#include "file_dialog_fixture.h"

namespace pnv::test {
namespace {

using Items = std::vector<std::string>;

class NavigationTest : public FileDialogTest {};

TEST_F(NavigationTest, TypedPatternsAndDirectoriesChangeTheListsInsteadOfEnding) {
  struct Case {
    const char* typed;
    const char* directory;  // stc1 afterwards
    const char* edit;       // edt1 afterwards
    Items files;
    size_t boxes;
  };
  const Case cases[] = {
      {"*.bmp", "c:\\docs", "*.bmp", {"picture.bmp"}, 0},
      {"*.TXT;*.bmp", "c:\\docs", "*.txt;*.bmp", {"notes.txt", "picture.bmp", "readme.txt", "report.txt"}, 0},
      {"c:\\docs\\sub1\\deep\\*.txt", "c:\\docs\\sub1\\deep", "*.txt", {"x.txt"}, 0},
      {"sub2", "c:\\docs\\sub2", "*.txt", {"y.txt"}, 0},
      {"..", "c:\\", "*.txt", {}, 0},
      {"d:", "d:\\", "*.txt", {"other.txt"}, 0},
      {"*.abcd", "c:\\docs", "*.abcd", {"notes.txt", "readme.txt", "report.txt"}, 1},  // no 8.3 pattern
      {"c:\\nowhere\\*.txt", "c:\\docs", "c:\\nowhere\\*.txt", {"notes.txt", "readme.txt", "report.txt"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DialogRecord r;
    r.ofn.lpstrFilter = "Text\0*.txt\0";
    const size_t boxes_before = boxes().size();
    then([&](HWND d) {
      type_name(d, c.typed);
      key(VK_RETURN);
    });
    then([&](HWND d) {
      EXPECT_TRUE(IsWindowVisible(d));
      EXPECT_EQ(text_of(d, stc1), c.directory);
      EXPECT_EQ(text_of(d, edt1), c.edit);
      EXPECT_EQ(items(d, lst1), c.files);
      EXPECT_EQ(boxes().size() - boxes_before, c.boxes);
      click_control(d, IDCANCEL);
    });
    EXPECT_FALSE(GetOpenFileName(&r.ofn));
    _chdrive(3);
    _chdir("C:\\DOCS");
  }
}

TEST_F(NavigationTest, ATypedPatternBecomesTheCustomFilter) {
  DialogRecord r;
  char custom[32] = "Mine\0*.dat\0";
  r.ofn.lpstrFilter = "Text\0*.txt\0Pictures\0*.bmp\0";
  r.ofn.lpstrCustomFilter = custom;
  r.ofn.nMaxCustFilter = sizeof custom;
  r.ofn.nFilterIndex = 0;  // the custom filter's pattern first
  then([&](HWND d) {
    EXPECT_EQ(items(d, lst1), (Items{"data.dat"}));
    type_name(d, "*.pcx");
    key(VK_RETURN);
  });
  then([&](HWND d) { click_item(d, lst1, 0, true); });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  EXPECT_STREQ(r.file, "c:\\docs\\scan.pcx");
  EXPECT_EQ(r.ofn.nFilterIndex, 0u);
  EXPECT_STREQ(custom, "Mine");
  EXPECT_STREQ(custom + 5, "*.pcx");
}

TEST_F(NavigationTest, ChoosingAFileTypeShowsItsPattern) {
  DialogRecord r;
  r.ofn.lpstrFilter = "Text\0*.txt\0Pictures\0*.bmp;*.pcx\0";
  then([&](HWND d) {
    SetFocus(GetDlgItem(d, cmb1));
    key(VK_DOWN);
  });
  then([&](HWND d) {
    EXPECT_EQ(text_of(d, edt1), "*.bmp;*.pcx");
    EXPECT_EQ(items(d, lst1), (Items{"picture.bmp", "scan.pcx"}));
    click_item(d, lst1, 0, true);
  });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  EXPECT_EQ(r.ofn.nFilterIndex, 2u);
}

TEST_F(NavigationTest, TheDriveComboChangesDriveAndFollowsAHooksCloseUp) {
  make_file("d/work/plan.txt");
  DialogRecord r;
  r.ofn.lpstrFilter = "Text\0*.txt\0";
  then([&](HWND d) {
    SetFocus(GetDlgItem(d, cmb2));
    key(VK_DOWN);  // c: to d:
  });
  then([&](HWND d) {
    EXPECT_EQ(text_of(d, stc1), "d:\\");
    EXPECT_EQ(items(d, lst2), (Items{"d:\\", "work"}));
    EXPECT_EQ(items(d, lst1), (Items{"other.txt"}));
    // What a hook does after it changed a drive's directory itself.
    ASSERT_EQ(_chdir("C:\\DOCS\\SUB2"), 0);
    const HWND drives = GetDlgItem(d, cmb2);
    SendMessage(drives, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("c:"));
    SendMessage(d, WM_COMMAND, cmb2, MAKELPARAM(drives, CBN_CLOSEUP));
    EXPECT_EQ(text_of(d, stc1), "c:\\docs\\sub2");
    EXPECT_EQ(items(d, lst1), (Items{"y.txt"}));
    ASSERT_EQ(_chdir("D:\\WORK"), 0);
    SendMessage(drives, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("d:"));
    SendMessage(d, WM_COMMAND, cmb2, MAKELPARAM(drives, CBN_CLOSEUP));
    EXPECT_EQ(text_of(d, stc1), "d:\\work");
    EXPECT_EQ(items(d, lst1), (Items{"plan.txt"}));
    EXPECT_EQ(items(d, lst2), (Items{"d:\\", "work"}));
    click_item(d, lst1, 0, true);
  });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  EXPECT_STREQ(r.file, "d:\\work\\plan.txt");
}

TEST_F(NavigationTest, SeveralSelectionsGiveTheDirectoryAndTheNames) {
  DialogRecord r;
  r.ofn.lpstrFilter = "Text\0*.txt\0";
  r.ofn.Flags = OFN_ALLOWMULTISELECT;
  then([&](HWND d) {
    click_item(d, lst1, 0);
    PnvInputKey(VK_CONTROL, TRUE);
    click_item(d, lst1, 2);
    PnvInputKey(VK_CONTROL, FALSE);
    EXPECT_EQ(text_of(d, edt1), "notes.txt report.txt");
    click_control(d, IDOK);
  });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  EXPECT_STREQ(r.file, "c:\\docs notes.txt report.txt");
  EXPECT_EQ(r.ofn.nFileOffset, 8u);
}

TEST_F(NavigationTest, SeveralNamesThatDoNotFitSayWhatTheyNeed) {
  DialogRecord r;
  r.ofn.lpstrFilter = "Text\0*.txt\0";
  r.ofn.Flags = OFN_ALLOWMULTISELECT;
  r.ofn.nMaxFile = 20;
  then([&](HWND d) {
    type_name(d, "notes.txt readme.txt");
    key(VK_RETURN);
  });
  EXPECT_FALSE(GetOpenFileName(&r.ofn));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
  EXPECT_EQ(static_cast<unsigned char>(r.file[0]), sizeof "c:\\docs notes.txt readme.txt");
  EXPECT_EQ(r.file[1], 0);
}

TEST_F(NavigationTest, NoChangeDirPutsTheDirectoriesBack) {
  for (const DWORD flags : {DWORD{0}, DWORD{OFN_NOCHANGEDIR}}) {
    SCOPED_TRACE(flags);
    ASSERT_EQ(_chdir("C:\\DOCS"), 0);
    DialogRecord r;
    r.ofn.Flags = flags;
    r.ofn.lpstrInitialDir = "c:\\docs\\sub2";
    then([&](HWND d) {
      EXPECT_EQ(text_of(d, stc1), "c:\\docs\\sub2");
      type_name(d, "d:other.txt");
      key(VK_RETURN);
    });
    ASSERT_TRUE(GetOpenFileName(&r.ofn));
    EXPECT_STREQ(r.file, "d:\\other.txt");
    char current[64];
    EXPECT_STREQ(_getcwd(current, sizeof current), flags ? "C:\\DOCS" : "C:\\DOCS\\SUB2");
  }
}

}  // namespace
}  // namespace pnv::test

namespace pnv::test {
namespace {

TEST_F(NavigationTest, APathTooWideForTheDirectoryTextKeepsItsDriveAndLastFolders) {
  make_file("c/docs/sub1/deep/longer12/longer34/longer56/last.txt");
  DialogRecord r;
  r.ofn.lpstrInitialDir = "c:\\docs\\sub1\\deep\\longer12\\longer34\\longer56";
  then([&](HWND d) {
    const std::string shown = text_of(d, stc1);
    EXPECT_TRUE(shown.starts_with("c:\\...\\")) << shown;
    EXPECT_TRUE(shown.ends_with("\\longer56")) << shown;
    // The list still has the whole path, one folder an item.
    EXPECT_EQ(items(d, lst2).size(), 7u);
    click_control(d, IDCANCEL);
  });
  EXPECT_FALSE(GetOpenFileName(&r.ofn));
}

}  // namespace
}  // namespace pnv::test
