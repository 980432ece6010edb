// The keyword search: the files of the current directory or of every
// directory of the drive whose keywords the expression wants, the wide
// layout of all-directories results and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filedlg_fixture.h"

namespace pnv::test {
namespace {

constexpr int kFiles = OPEDLG_ID_FILES;

class KeywordSearchTest : public FileDialogTest {
 protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    make_tree();
    m_host.texts["C:\\PICTURES\\A.BMP"] = {"green, red", ""};
    m_host.texts["C:\\PICTURES\\B.BMP"] = {"red", ""};
    m_host.texts["C:\\PICTURES\\C.BMP"] = {"blue", ""};
    m_host.texts["C:\\PICTURES\\SCAN.PCX"] = {"blue", ""};
    m_host.texts["C:\\PICTURES\\ART\\RED.BMP"] = {"reddish,blue", ""};
    m_host.texts["C:\\PICTURES\\ART\\DEEP\\BLUE.BMP"] = {"red,green", ""};
    m_host.texts["C:\\A\\SAME.BMP"] = {"Blue", ""};
    m_host.texts["C:\\B\\SAME.BMP"] = {" blue ", ""};
  }
};

TEST_F(KeywordSearchTest, FindsTheCurrentDirectorysFilesWhoseKeywordsMatch) {
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  search_with([&](HWND search) {
    char caption[64] = {};
    GetWindowText(search, caption, sizeof caption);
    EXPECT_STREQ(caption, "Keyword Search");
    type_into(search, 3401, "RED+GREEN,BLUE");
    click_control(search, IDOK);
  });
  then([&](HWND dialog) {
    // Only files with the type's first extension are candidates.
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"a.bmp", "c.bmp"}));
    EXPECT_EQ(m_host.keyword_requests,
              (std::vector<std::string>{"C:\\PICTURES\\A.BMP", "C:\\PICTURES\\B.BMP", "C:\\PICTURES\\C.BMP"}));
    // Search results stay while the directory label repaints.
    InvalidateRect(GetDlgItem(dialog, stc1), nullptr, TRUE);
    UpdateWindow(GetDlgItem(dialog, stc1));
    EXPECT_EQ(items(dialog, kFiles).size(), 2u);
    // The search dialog shows the last keywords again.
    click_control(dialog, OPEDLG_ID_SEARCH);
  });
  then([&](HWND search) {
    char text[64] = {};
    GetDlgItemText(search, 3401, text, sizeof text);
    EXPECT_STREQ(text, "RED+GREEN,BLUE");
    click_control(search, IDCANCEL);
  });
  then([&](HWND dialog) {
    // Cancelled: the list is made from the directory again at the next
    // painting of the directory label.
    InvalidateRect(GetDlgItem(dialog, stc1), nullptr, TRUE);
    UpdateWindow(GetDlgItem(dialog, stc1));
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp", "scan.pcx"}));
    click_control(dialog, IDCANCEL);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
}

TEST_F(KeywordSearchTest, WithoutKeywordsListsEveryFileWithTheExtensionAndAsksNothing) {
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  search_with([&](HWND search) { click_control(search, IDOK); });
  then([&](HWND dialog) {
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp"}));
    EXPECT_TRUE(m_host.keyword_requests.empty());
    click_control(dialog, IDCANCEL);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
}

TEST_F(KeywordSearchTest, SearchesEveryDirectoryOfTheDriveAndWidensTheList) {
  make_file("C:\\PICTURES\\ART\\LEVEL1\\LEVEL2\\LEVEL3\\LEVEL4\\x.bmp", 10);
  m_host.texts["C:\\PICTURES\\ART\\LEVEL1\\LEVEL2\\LEVEL3\\LEVEL4\\X.BMP"] = {"blue", ""};
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  RECT narrow_list{};
  search_with([&](HWND search) {
    GetWindowRect(GetDlgItem(GetParent(search), kFiles), &narrow_list);
    type_into(search, 3401, "blue, red + green");
    click_control(search, 3402);
    expect_picture(search, "keyword_search");
    click_control(search, IDOK);
  });
  then([&](HWND dialog) {
    const std::vector<std::string> shown = items(dialog, kFiles);
    ASSERT_EQ(shown.size(), 7u);
    const std::vector<std::string> first(shown.begin(), shown.begin() + 6);
    // By name, then by the directories' order; the same name in c:\a\ first.
    EXPECT_EQ(first, (std::vector<std::string>{"c:\\pictures\\a.bmp", "c:\\pictures\\art\\deep\\blue.bmp",
                                               "c:\\pictures\\c.bmp", "c:\\pictures\\art\\red.bmp", "c:\\a\\same.bmp",
                                               "c:\\b\\same.bmp"}));
    // The deep path is cut to the list's width: its first part, "...", its
    // last parts.
    EXPECT_EQ(shown[6].substr(0, 7), "c:\\...\\");
    EXPECT_EQ(shown[6].substr(shown[6].size() - 13), "\\level4\\x.bmp");
    EXPECT_LT(shown[6].size(), std::string("c:\\pictures\\art\\level1\\level2\\level3\\level4\\x.bmp").size());
    // Wide layout: the directory controls give their room to the list.
    for (int id : {100, stc1, lst2}) EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, id))) << id;
    RECT list{}, directories{}, edit{};
    GetWindowRect(GetDlgItem(dialog, kFiles), &list);
    GetWindowRect(GetDlgItem(dialog, lst2), &directories);
    GetWindowRect(GetDlgItem(dialog, edt1), &edit);
    EXPECT_EQ(list.right, directories.right);
    EXPECT_EQ(edit.right, directories.right);
    EXPECT_EQ(list.left, narrow_list.left);
    EXPECT_EQ(list.bottom - list.top, narrow_list.bottom - narrow_list.top);
    expect_picture(dialog, "search_results_wide");
    // A result's name goes to the file-name edit with its directory.
    click_item(dialog, kFiles, 4);
  });
  then([&](HWND dialog) {
    EXPECT_EQ(text_of(dialog, edt1), "c:\\a\\same.bmp");
    // Choosing the drive again goes back to the directory's files.
    choose_in_combo(dialog, cmb2, 0);
  });
  then([&](HWND dialog) {
    for (int id : {100, stc1, lst2}) EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, id))) << id;
    RECT list{};
    GetWindowRect(GetDlgItem(dialog, kFiles), &list);
    EXPECT_EQ(list.right, narrow_list.right);
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp", "scan.pcx"}));
    click_control(dialog, IDCANCEL);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
}

TEST_F(KeywordSearchTest, AWalkWithoutItsPathBufferIsReportedAndWarnedAbout) {
  const struct {
    unsigned kind;
    const char* condition;
  } cases[] = {{PNV_FAULT_LOCAL_ALLOC, "Condition #1000-OPENDLG3-0535"},
               {PNV_FAULT_LOCAL_LOCK, "Condition #1001-OPENDLG3-0543"}};
  for (const auto& c : cases) {
    m_boxes.clear();
    OPENFILENAME record = make_record(IDD_HOST_OPEN);
    search_with([&](HWND search) {
      click_control(search, 3402);
      PnvFaultArm(c.kind, 1, TRUE);
      click_control(search, IDOK);
    });
    then([&](HWND dialog) {
      PnvFaultDisarm();
      EXPECT_TRUE(items(dialog, kFiles).empty());
      click_control(dialog, IDCANCEL);
    });
    EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
    ASSERT_EQ(m_boxes.size(), 2u) << c.condition;
    EXPECT_NE(m_boxes[0].caption.find(c.condition), std::string::npos) << m_boxes[0].caption;
    EXPECT_EQ(m_boxes[1].text, "There are too many files for the Files listbox.  Some will not be shown.");
    EXPECT_EQ(m_boxes[1].caption, "Open Picture");
  }
}

}  // namespace
}  // namespace pnv::test
