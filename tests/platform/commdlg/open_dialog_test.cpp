// The open dialog through the input driver: what it lists, what a click and
// OK give back in the record, and Cancel.
#include "file_dialog_fixture.h"

namespace pnv::test {
namespace {

constexpr char kFilters[] = "Text Files (*.txt)\0*.txt\0Pictures\0*.bmp;*.pcx\0All Files (*.*)\0*.*\0";

using Items = std::vector<std::string>;

class OpenDialogTest : public FileDialogTest {};

TEST_F(OpenDialogTest, ShowsTheFilterOfTheIndexAndTheCurrentDirectory) {
  DialogRecord r;
  r.ofn.lpstrFilter = kFilters;
  r.ofn.nFilterIndex = 2;
  then([&](HWND d) {
    char caption[32];
    GetWindowText(d, caption, sizeof caption);
    EXPECT_STREQ(caption, "Open");
    EXPECT_EQ(items(d, cmb1), (Items{"Text Files (*.txt)", "Pictures", "All Files (*.*)"}));
    EXPECT_EQ(SendDlgItemMessage(d, cmb1, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(text_of(d, edt1), "*.bmp;*.pcx");
    EXPECT_EQ(items(d, lst1), (Items{"picture.bmp", "scan.pcx"}));
    EXPECT_EQ(text_of(d, stc1), "c:\\docs");
    // The root, the path, then the folders below, in name order.
    EXPECT_EQ(items(d, lst2), (Items{"c:\\", "docs", "sub1", "sub2"}));
    EXPECT_EQ(SendDlgItemMessage(d, lst2, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(items(d, cmb2), (Items{"c:", "d:"}));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, psh15))) << "Help without OFN_SHOWHELP";
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, chx1)));
    EXPECT_EQ(GetFocus(), GetDlgItem(d, edt1));
  });
  then([&](HWND d) { click_item(d, lst1, 1); });
  then([&](HWND d) {
    EXPECT_EQ(text_of(d, edt1), "scan.pcx");
    click_control(d, IDOK);
  });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_STREQ(r.file, "c:\\docs\\scan.pcx");
  EXPECT_EQ(r.ofn.nFileOffset, 8u);
  EXPECT_EQ(r.ofn.nFileExtension, 13u);
  EXPECT_STREQ(r.title, "scan.pcx");
  EXPECT_EQ(r.ofn.nFilterIndex, 2u);
}

TEST_F(OpenDialogTest, ListsOnlyNamesTheDosServicesCanShowInLowerCase) {
  DialogRecord r;
  r.ofn.lpstrFilter = kFilters;
  r.ofn.nFilterIndex = 1;
  then([&](HWND d) {
    // "A long name.txt" is no 8.3 name: the DOS search does not see it.
    EXPECT_EQ(items(d, lst1), (Items{"notes.txt", "readme.txt", "report.txt"}));
    click_control(d, IDCANCEL);
  });
  EXPECT_FALSE(GetOpenFileName(&r.ofn));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_STREQ(r.file, "");
}

TEST_F(OpenDialogTest, DoubleClicksOpenFoldersAndChooseFiles) {
  DialogRecord r;
  r.ofn.lpstrFilter = kFilters;
  r.ofn.nFilterIndex = 1;
  then([&](HWND d) { click_item(d, lst2, 2, true); });  // sub1
  then([&](HWND d) {
    EXPECT_EQ(text_of(d, stc1), "c:\\docs\\sub1");
    EXPECT_EQ(items(d, lst2), (Items{"c:\\", "docs", "sub1", "deep"}));
    EXPECT_TRUE(items(d, lst1).empty());
    click_item(d, lst2, 3, true);  // deep
  });
  then([&](HWND d) {
    EXPECT_EQ(items(d, lst1), (Items{"x.txt"}));
    click_item(d, lst1, 0, true);
  });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  EXPECT_STREQ(r.file, "c:\\docs\\sub1\\deep\\x.txt");
  // The dialog leaves the directory it ended in current.
  char current[64];
  EXPECT_STREQ(_getcwd(current, sizeof current), "C:\\DOCS\\SUB1\\DEEP");
}

}  // namespace
}  // namespace pnv::test
