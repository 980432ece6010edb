// The open dialog's other ways out and choices: the browser button, several
// selections, a file type whose directory the host keeps, typed patterns,
// and a state or buffer that cannot be had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filedlg_fixture.h"
#include "inifiles.h"
#include "pnvmem40.h"

namespace pnv::test {
namespace {

constexpr int kFiles = OPEDLG_ID_FILES;

class DialogChoicesTest : public FileDialogTest {
 protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    make_tree();
  }
};

TEST_F(DialogChoicesTest, TheBrowserButtonEndsTheOpenDialogWithZero) {
  char browser[260] = {};
  INIGETLUMETEXEPATH(browser, sizeof browser);
  ASSERT_STREQ(browser, "C:\\SUITE\\PROGRAMS\\VARNOLUM.EXE");
  // Under the folder the settings files made, spelled as they spelled it.
  make_file("C:\\suite\\programs\\varnolum.exe", 10);
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  then([&](HWND dialog) {
    // Collapsed, the browser button waits with the other options.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, OPEDLG_ID_BROWSER)));
    click_control(dialog, OPEDLG_ID_OPTIONS);
  });
  then([&](HWND dialog) {
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, OPEDLG_ID_BROWSER)));
    click_control(dialog, OPEDLG_ID_BROWSER);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 0);
  EXPECT_EQ(m_host.library_calls().back(), (HostCall{OPEDLG_HOST_CANCEL, ""}));
}

TEST_F(DialogChoicesTest, SeveralSelectedFilesAreJoinedWithSpacesAndTheFirstIsCurrent) {
  OPENFILENAME record = make_record(IDD_HOST_MULTI, OFN_ALLOWMULTISELECT);
  then([&](HWND dialog) { click_item(dialog, kFiles, 0); });
  then([&](HWND dialog) {
    PnvInputKey(VK_SHIFT, TRUE);
    click_item(dialog, kFiles, 2);
    PnvInputKey(VK_SHIFT, FALSE);
    pump_now();
  });
  then([&](HWND dialog) {
    EXPECT_EQ(text_of(dialog, edt1), "a.bmp b.bmp c.bmp");
    click_control(dialog, IDCANCEL);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
  std::vector<std::string> shown;
  for (const HostCall& call : m_host.library_calls())
    if (call.message == OPEDLG_HOST_SHOW_FILE) shown.push_back(call.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"C:\\PICTURES\\A.BMP"}));
}

TEST_F(DialogChoicesTest, AFileTypeTakesTheDirectoryTheHostKeepsForIt) {
  m_host.type_directory = "C:\\DOCS\\";
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  then([&](HWND dialog) { choose_in_combo(dialog, cmb1, 2); });
  then([&](HWND dialog) {
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"letter.txt"}));
    EXPECT_EQ(text_of(dialog, stc1), "c:\\docs");
    // A directory the host names that cannot be made current changes
    // nothing; one longer than the buffer is cut at its end.
    m_host.type_directory = "C:\\NOWHERE\\" + std::string(400, 'X');
    choose_in_combo(dialog, cmb1, 0);
  });
  then([&](HWND dialog) {
    EXPECT_EQ(text_of(dialog, stc1), "c:\\docs");
    EXPECT_TRUE(items(dialog, kFiles).empty());
    click_control(dialog, IDCANCEL);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
  std::vector<HostCall> types;
  for (const HostCall& call : m_host.calls)
    if (call.message == OPEDLG_HOST_FILE_TYPE) types.push_back(call);
  EXPECT_EQ(types, (std::vector<HostCall>{{OPEDLG_HOST_FILE_TYPE, "Text (*.txt)"},
                                          {OPEDLG_HOST_FILE_TYPE, "Pictures (*.bmp;*.pcx)"}}));
}

TEST_F(DialogChoicesTest, ATypedPatternOfShortNamesBecomesTheListsPattern) {
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  then([&](HWND dialog) {
    type_into(dialog, edt1, "C:\\PICTURES\\*.tif; *.pcx");
    PnvInputKeyPress(VK_RETURN);
  });
  then([&](HWND dialog) {
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"logo.tif", "scan.pcx"}));
    type_into(dialog, edt1, "*.abcd");
    PnvInputKeyPress(VK_RETURN);
  });
  then([&](HWND dialog) {
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"logo.tif", "scan.pcx"}));
    click_control(dialog, IDCANCEL);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
}

TEST_F(DialogChoicesTest, WithoutItsStateTheCallAnswersZeroAndWithoutItsBufferTheDialogDoesNotOpen) {
  const struct {
    DWORD nth;
    bool open;
    INT16 result;
    const char* condition;
  } cases[] = {
      {1, true, 0, "Condition #1000-OPENDLG1-0164"},
      {2, true, 1, "Condition #1000-OPENDLG1-0191"},
      {1, false, 0, "Condition #1000-OPENDLG1-0164"},
      {2, false, 0, "Condition #1000-OPENDLG1-0191"},
  };
  for (const auto& c : cases) {
    m_boxes.clear();
    m_host.calls.clear();
    OPENFILENAME record = make_record(IDD_HOST_OPEN);
    PnvFaultArm(PNV_FAULT_MEM_ALLOC, c.nth, FALSE);
    const INT16 result = c.open ? UI_GETOPENFILENAME(&record, 1) : UI_GETSAVEFILENAME(&record, 1);
    PnvFaultDisarm();
    EXPECT_EQ(result, c.result) << c.condition;
    EXPECT_TRUE(m_host.calls.empty()) << "the dialog opened";
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].caption.find(c.condition), std::string::npos) << m_boxes[0].caption;
    EXPECT_EQ(record.lpfnHook, &HostKeeper::hook);
    EXPECT_EQ(record.lCustData, 0x1234);
  }
}

TEST_F(DialogChoicesTest, NamesTheDosServicesCannotShowNeverReachTheLists) {
  make_file("C:\\PICTURES\\a;b.bmp", 70);  // no DOS name holds ';'
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  search_with([](HWND search) {
    click_control(search, 3402);
    click_control(search, IDOK);
  });
  then([&](HWND dialog) {
    // Every .bmp of the drive that has a DOS name: not the long-named
    // picture, nothing from the folder "Old Stuff".
    EXPECT_EQ(items(dialog, kFiles),
              (std::vector<std::string>{"c:\\pictures\\a.bmp", "c:\\pictures\\b.bmp",
                                        "c:\\pictures\\art\\deep\\blue.bmp", "c:\\pictures\\c.bmp",
                                        "c:\\pictures\\art\\red.bmp", "c:\\a\\same.bmp", "c:\\b\\same.bmp"}));
    // A typed long name is cut to the name buffer, not past it.
    type_into(dialog, edt1, std::string(300, 'q').c_str());
    click_control(dialog, IDCANCEL);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
  std::string longest;
  for (const HostCall& call : m_host.library_calls())
    if (call.message == OPEDLG_HOST_SHOW_FILE && call.text.size() > longest.size()) longest = call.text;
  EXPECT_EQ(longest, "C:\\PICTURES\\" + std::string(259, 'Q') + ".BMP");
}

TEST_F(DialogChoicesTest, AHostNameInAnotherCharacterSetIsListedAsDosShowsIt) {
  make_file("C:\\PICTURES\\\xc3\xa9t\xc3\xa9.bmp", 60);  // UTF-8 bytes of an accented name
  make_file("C:\\PICTURES\\ART\\\xe2\x82\xac\xe2\x82\xac.bmp", 60);
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  search_with([](HWND search) {
    click_control(search, 3402);
    click_control(search, IDOK);
  });
  then([&](HWND dialog) {
    const std::vector<std::string> shown = items(dialog, kFiles);
    EXPECT_EQ(shown.size(), 9u);
    // Whatever the bytes, every name fits the record's 8.3 field.
    for (const std::string& item : shown) EXPECT_LE(item.size() - item.rfind('\\') - 1, 12u) << item;
    click_control(dialog, IDCANCEL);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
}

}  // namespace
}  // namespace pnv::test
