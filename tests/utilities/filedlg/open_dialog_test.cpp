// The open dialog as a person uses it: the library's file list beside the
// platform's directory list, sorting, the current file's keywords and notes
// kept by the host, the options section, and the host messages in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filedlg_fixture.h"

namespace pnv::test {
namespace {

constexpr int kFiles = OPEDLG_ID_FILES;

// The host calls without the preview drawings, which follow every painting
// of the preview frame.
std::vector<HostCall> without_previews(const std::vector<HostCall>& calls) {
  std::vector<HostCall> out;
  for (const HostCall& call : calls)
    if (call.message != OPEDLG_HOST_PREVIEW_DRAW) out.push_back(call);
  return out;
}

bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
bool visible(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != 0; }

class OpenDialogTest : public FileDialogTest {
 protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    make_tree();
  }
};

TEST_F(OpenDialogTest, StartsCollapsedWithItsOwnListSortedByNameAndExpandsOnTheOptionsButton) {
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  then([&](HWND dialog) {
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp", "scan.pcx"}));
    EXPECT_FALSE(visible(dialog, lst1));
    EXPECT_EQ(items(dialog, OPEDLG_ID_SORT), (std::vector<std::string>{"Name", "Date"}));
    EXPECT_EQ(text_of(dialog, OPEDLG_ID_OPTIONS), "&Options>>");
    for (int id : {OPEDLG_ID_SORT, OPEDLG_ID_SEARCH, OPEDLG_ID_BROWSER, OPEDLG_ID_KEYWORDS, OPEDLG_ID_NOTES})
      EXPECT_FALSE(enabled(dialog, id)) << id;
    RECT frame{}, button{};
    GetWindowRect(dialog, &frame);
    GetWindowRect(GetDlgItem(dialog, OPEDLG_ID_OPTIONS), &button);
    EXPECT_EQ(frame.bottom, button.bottom + 3 * GetSystemMetrics(SM_CYDLGFRAME));
    EXPECT_EQ(IsDlgButtonChecked(dialog, OPEDLG_ID_PREVIEW_ON), 1u);
    expect_picture(dialog, "open_collapsed");
    click_control(dialog, OPEDLG_ID_OPTIONS);
  });
  then([&](HWND dialog) {
    EXPECT_EQ(text_of(dialog, OPEDLG_ID_OPTIONS), "&Options<<");
    for (int id : {OPEDLG_ID_SORT, OPEDLG_ID_SEARCH, OPEDLG_ID_KEYWORDS, OPEDLG_ID_NOTES})
      EXPECT_TRUE(enabled(dialog, id)) << id;
    // No file browser is installed.
    EXPECT_FALSE(enabled(dialog, OPEDLG_ID_BROWSER));
    click_item(dialog, kFiles, 1);
  });
  then([&](HWND dialog) {
    EXPECT_EQ(text_of(dialog, edt1), "b.bmp");
    expect_picture(dialog, "open_expanded");
    click_control(dialog, IDOK);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 2);
  EXPECT_STREQ(m_file, "c:\\pictures\\b.bmp");
  const std::vector<HostCall> expected = {
      {OPEDLG_HOST_PREVIEW_INIT, ""},
      {OPEDLG_HOST_SHOW_FILE, ""},  // the options section was opened, no file named yet
      {OPEDLG_HOST_SHOW_FILE, "C:\\PICTURES\\B.BMP"},
      {OPEDLG_HOST_PREVIEW_STATE, "1"},
      {OPEDLG_HOST_OK, "C:\\PICTURES\\B.BMP"},
  };
  EXPECT_EQ(without_previews(m_host.library_calls()), expected);
  bool previewed = false;
  for (const HostCall& call : m_host.calls)
    previewed |= call == HostCall{OPEDLG_HOST_PREVIEW_DRAW, "C:\\PICTURES\\B.BMP"};
  EXPECT_TRUE(previewed);
  // The record is the caller's again.
  EXPECT_EQ(record.lpfnHook, &HostKeeper::hook);
  EXPECT_EQ(record.lCustData, 0x1234);
  EXPECT_EQ(record.lpstrDefExt, nullptr);
}

TEST_F(OpenDialogTest, SortsByDateNewestFirstAndBackByName) {
  OPENFILENAME record = make_record(IDD_HOST_OPEN);
  then([&](HWND dialog) { click_control(dialog, OPEDLG_ID_OPTIONS); });
  // Enter with the sort list open closes the list; the dialog stays.
  then([&](HWND dialog) { choose_in_combo(dialog, OPEDLG_ID_SORT, 1, true); });
  then([&](HWND dialog) {
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"a.bmp", "c.bmp", "b.bmp", "scan.pcx"}));
    choose_in_combo(dialog, OPEDLG_ID_SORT, 0);
  });
  then([&](HWND dialog) {
    EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp", "scan.pcx"}));
    click_control(dialog, IDCANCEL);
  });
  EXPECT_EQ(UI_GETOPENFILENAME(&record, 1), 1);
  EXPECT_EQ(without_previews(m_host.library_calls()).back(), (HostCall{OPEDLG_HOST_CANCEL, ""}));
}

TEST_F(OpenDialogTest, TheListFollowsTheDirectoryWithOrWithoutTheKitsLook) {
  for (WORD kit_look : {WORD{0}, WORD{1}}) {
    ASSERT_EQ(_chdir("C:\\PICTURES"), 0);
    OPENFILENAME record = make_record(IDD_HOST_OPEN);
    then([&](HWND dialog) {
      const std::vector<std::string> folders = items(dialog, lst2);
      const auto art = std::find_if(folders.begin(), folders.end(),
                                    [](const std::string& f) { return f.find("art") != std::string::npos; });
      ASSERT_NE(art, folders.end());
      const HWND list = GetDlgItem(dialog, lst2);
      RECT r{};
      SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(art - folders.begin()), reinterpret_cast<LPARAM>(&r));
      POINT p{static_cast<INT16>(r.left + 30), static_cast<INT16>((r.top + r.bottom) / 2)};
      ClientToScreen(list, &p);
      PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
      PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
      pump_now();
    });
    then([&](HWND dialog) {
      EXPECT_EQ(text_of(dialog, stc1), "c:\\pictures\\art") << kit_look;
      EXPECT_EQ(items(dialog, kFiles), (std::vector<std::string>{"red.bmp"})) << kit_look;
      click_control(dialog, IDCANCEL);
    });
    EXPECT_EQ(UI_GETOPENFILENAME(&record, kit_look), 1);
    PnvClockAdvance(1000);
  }
}

}  // namespace
}  // namespace pnv::test
