#include "file_dialog_fixture.h"

#include <fstream>

#include "dialog_items.h"
#include "picture_hashes.h"
#include "test_output.h"
#include "testsupport.h"
#include "testsupport_user.h"

PNV_DECLARE_RESOURCES(commdlg_tests);

namespace pnv::test {
namespace {

void pump() { PnvPumpMessages(10000); }

}  // namespace

DialogRecord::DialogRecord() {
  ofn.lStructSize = sizeof(OPENFILENAME);
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = sizeof title;
}

void FileDialogTest::SetUp() {
  PnvDisplayConfigure(640, 480, 24);
  PnvClockSetVirtual(1000);
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  m_root = test_output_dir("commdlg_roots") / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(m_root);
  std::filesystem::create_directories(m_root);
  PnvTestSetMachineRoot(m_root.c_str());
  for (const char* name :
       {"c/docs/notes.txt", "c/docs/readme.txt", "c/docs/Report.TXT", "c/docs/picture.bmp", "c/docs/scan.pcx",
        "c/docs/data.dat", "c/docs/A long name.txt", "c/docs/Sub1/deep/x.txt", "c/docs/sub2/y.txt", "d/other.txt"})
    make_file(name);
  ASSERT_EQ(_chdir("C:\\DOCS"), 0);
  PnvSetModalIdleHook(&FileDialogTest::on_idle, this);
  PnvSetMessageBoxResponder(&FileDialogTest::on_box, this);
  m_windows_before = PnvWindowCount();
}

void FileDialogTest::TearDown() {
  PnvSetModalIdleHook(nullptr, nullptr);
  PnvSetMessageBoxResponder(nullptr, nullptr);
  pump();
  EXPECT_EQ(PnvWindowCount(), m_windows_before) << "windows left behind";
  EXPECT_TRUE(m_steps.empty()) << "the dialog ended before the script did";
  PnvTestSetMachineRoot(nullptr);
}

void FileDialogTest::make_file(const std::string& path) {
  const std::filesystem::path host = m_root / path;
  std::filesystem::create_directories(host.parent_path());
  std::ofstream(host) << path;
}

BOOL FileDialogTest::on_idle(void* self, HWND modal) {
  auto* test = static_cast<FileDialogTest*>(self);
  if (test->m_steps.empty()) {
    if (modal != 0) EndDialog(modal, -1000);
    return TRUE;
  }
  auto step = std::move(test->m_steps.front());
  test->m_steps.pop_front();
  step(modal);
  return TRUE;
}

INT16 FileDialogTest::on_box(void* self, HWND, LPCSTR text, LPCSTR caption, UINT style) {
  auto* test = static_cast<FileDialogTest*>(self);
  test->m_boxes.push_back({text, caption, style});
  if (test->m_answers.empty()) return IDOK;
  const INT16 answer = test->m_answers.front();
  test->m_answers.pop_front();
  return answer;
}

void FileDialogTest::click_control(HWND dialog, int id) {
  const POINT p = window_centre(GetDlgItem(dialog, id));
  PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
  pump();
}

void FileDialogTest::click_item(HWND dialog, int id, int index, bool double_click) {
  const HWND list = GetDlgItem(dialog, id);
  RECT r{};
  ASSERT_NE(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)), LB_ERR);
  POINT p{static_cast<INT16>(r.left + 20), static_cast<INT16>((r.top + r.bottom) / 2)};
  ClientToScreen(list, &p);
  PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
  if (double_click) PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
  pump();
}

void FileDialogTest::type_name(HWND dialog, const char* text) {
  const HWND edit = GetDlgItem(dialog, edt1);
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, -1));
  pump();
  PnvInputText(text);
  pump();
}

void FileDialogTest::key(UINT vk) {
  // Left to the dialog's own loop, which gives keys to IsDialogMessage.
  PnvInputKeyPress(vk);
}

std::vector<std::string> FileDialogTest::items(HWND dialog, int id) { return list_items(dialog, id); }

std::string FileDialogTest::text_of(HWND dialog, int id) { return dialog_item_text(dialog, id); }

HINSTANCE test_module() {
  static const HINSTANCE instance = PNV_RESOURCE_HOOK(commdlg_tests)("COMMTEST");
  return instance;
}

void check_dialog_picture(const char* name, HWND dialog) {
  pump();
  const std::filesystem::path picture = test_output_dir("commdlg") / (std::string(name) + ".png");
  PnvDisplayScreenshotWindow(picture.c_str(), dialog);
  RECT r;
  GetWindowRect(dialog, &r);
  expect_listed_hash(std::filesystem::path(__FILE__).parent_path() / "screenshot_hashes.txt", name,
                     screen_pixels_hash(r), picture);
}

}  // namespace pnv::test
