// The open dialog through the input driver: what it lists, what a click and
// OK give back in the record, and Cancel.
#include <algorithm>
#include <cstring>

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

TEST_F(OpenDialogTest, ListsTheNamesTheDosServicesFindInLowerCase) {
  make_file("c/docs/NOTES.TXT");        // a second host name for one DOS name
  make_file("c/docs/caf\xC3\xA9.txt");  // bytes past the ASCII range
  make_file("c/docs/abcdefghij.txt");   // a name too long for DOS
  // What the DOS search finds for the pattern, the way the list shows it.
  Items found;
  find_t info{};
  for (UINT e = _dos_findfirst("C:\\DOCS\\*.TXT", 0, &info); e == 0; e = _dos_findnext(&info)) {
    std::string name(info.name);
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
  }
  std::sort(found.begin(), found.end(),
            [](const std::string& a, const std::string& b) { return lstrcmpi(a.c_str(), b.c_str()) < 0; });
  ASSERT_FALSE(found.empty());
  for (const std::string& n : found)
    EXPECT_TRUE(n.find("long") == std::string::npos && n.find("abcdefghij") == std::string::npos) << n;

  DialogRecord r;
  r.ofn.lpstrFilter = kFilters;
  r.ofn.nFilterIndex = 1;
  r.ofn.Flags = OFN_FILEMUSTEXIST;
  std::string last;
  then([&](HWND d) {
    EXPECT_EQ(items(d, lst1), found);
    last = found.back();
    click_item(d, lst1, static_cast<int>(found.size()) - 1, true);
  });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  EXPECT_EQ(std::string(r.file), "c:\\docs\\" + last);
  EXPECT_TRUE(boxes().empty()) << "the chosen file exists";
}

TEST_F(OpenDialogTest, CancelLeavesTheRecordAlone) {
  DialogRecord r;
  std::strcpy(r.file, "readme.txt");
  then([&](HWND d) {
    EXPECT_EQ(text_of(d, edt1), "readme.txt");
    click_control(d, IDCANCEL);
  });
  EXPECT_FALSE(GetOpenFileName(&r.ofn));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_STREQ(r.file, "readme.txt");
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
    // Enter on a folder of the path goes back up to it.
    click_item(d, lst2, 1);
    key(VK_RETURN);
  });
  then([&](HWND d) {
    EXPECT_EQ(text_of(d, stc1), "c:\\docs");
    click_item(d, lst2, 2, true);
  });
  then([&](HWND d) { click_item(d, lst2, 3, true); });
  then([&](HWND d) {
    EXPECT_EQ(GetFocus(), GetDlgItem(d, lst2));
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

namespace pnv::test {
namespace {

std::vector<std::pair<UINT, LPARAM>> g_owner_heard;

LRESULT CALLBACK owner_proc(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message >= 0xC000) g_owner_heard.emplace_back(message, lparam);
  return DefWindowProc(w, message, wparam, lparam);
}

TEST_F(OpenDialogTest, HelpTellsTheOwnerWithTheRecord) {
  WNDCLASS wc{};
  wc.lpfnWndProc = owner_proc;
  wc.lpszClassName = "CommdlgTestOwner";
  RegisterClass(&wc);
  const HWND owner =
      CreateWindow("CommdlgTestOwner", "Owner", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0, nullptr);
  g_owner_heard.clear();
  DialogRecord r;
  r.ofn.hwndOwner = owner;
  r.ofn.Flags = OFN_SHOWHELP;
  then([&](HWND d) {
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, psh15)));
    click_control(d, psh15);
    click_control(d, IDCANCEL);
  });
  EXPECT_FALSE(GetOpenFileName(&r.ofn));
  ASSERT_EQ(g_owner_heard.size(), 1u);
  EXPECT_EQ(g_owner_heard[0].first, RegisterWindowMessage(HELPMSGSTRING));
  EXPECT_EQ(g_owner_heard[0].second, reinterpret_cast<LPARAM>(&r.ofn));
  DestroyWindow(owner);
}

}  // namespace
}  // namespace pnv::test
