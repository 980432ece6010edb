#include "filedlg_fixture.h"

#include <chrono>
#include <fstream>
#include <ostream>

#include "dialog_items.h"
#include "filedlg_ids.h"
#include "foundation/library_instance.h"
#include "picture_hashes.h"
#include "pnvmem40.h"
#include "settings/settings_state.h"
#include "test_output.h"
#include "uikit.h"

PNV_DECLARE_RESOURCES(open_dialogs);

namespace pnv::test {

namespace {

HostKeeper* g_host = nullptr;

std::string name_of(LPARAM value) {
  const auto* pointer = reinterpret_cast<const char* const*>(value);
  return pointer != nullptr && *pointer != nullptr ? *pointer : "";
}

// The host keeps its texts by name whatever the case it is given in.
std::string key_of(std::string name) {
  AnsiUpperBuff(name.data(), static_cast<UINT>(name.size()));
  return name;
}

void show_texts(HWND dialog, const FileTexts& texts) {
  SetDlgItemText(dialog, OPEDLG_ID_KEYWORDS, texts.keywords.c_str());
  SetDlgItemText(dialog, OPEDLG_ID_NOTES, texts.notes.c_str());
}

std::string control_text(HWND dialog, int id) {
  char text[256] = {};
  GetDlgItemText(dialog, id, text, sizeof text);
  return text;
}

// The same base time for every run, so that dates sort the same way.
constexpr long long kBaseTime = 1700000000;

}  // namespace

std::ostream& operator<<(std::ostream& out, const HostCall& call) {
  return out << "{" << call.message << ", \"" << call.text << "\"}";
}

std::vector<HostCall> HostKeeper::library_calls() const {
  std::vector<HostCall> out;
  for (const HostCall& call : calls)
    if (call.message >= OPEDLG_HOST_OK && call.message <= OPEDLG_HOST_FILE_TYPE) out.push_back(call);
  return out;
}

UINT CALLBACK HostKeeper::hook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  HostKeeper& host = *g_host;
  switch (message) {
    case WM_INITDIALOG:
      host.calls.push_back({message, ""});
      return 1;
    case OPEDLG_HOST_OK:
      host.calls.push_back({message, name_of(lparam)});
      return host.ok_answer;
    case OPEDLG_HOST_CANCEL:
    case OPEDLG_HOST_PREVIEW_INIT:
      host.calls.push_back({message, ""});
      return message == OPEDLG_HOST_PREVIEW_INIT ? host.preview_on : 0;
    case OPEDLG_HOST_PREVIEW_STATE:
      host.calls.push_back({message, std::to_string(lparam)});
      return 0;
    case OPEDLG_HOST_PREVIEW_DRAW: {
      const auto* record = reinterpret_cast<const OPEDLGPREVIEW*>(lparam);
      host.calls.push_back({message, record->lpszFile});
      return 0;
    }
    case OPEDLG_HOST_SHOW_FILE: {
      const std::string name = name_of(lparam);
      host.calls.push_back({message, name});
      show_texts(dialog, host.texts[key_of(name)]);
      return 0;
    }
    case OPEDLG_HOST_SAVE_FILE: {
      const std::string name = name_of(lparam);
      host.calls.push_back({message, name});
      if (host.save_answer != 0)
        host.texts[key_of(name)] = {control_text(dialog, OPEDLG_ID_KEYWORDS), control_text(dialog, OPEDLG_ID_NOTES)};
      return host.save_answer;
    }
    case OPEDLG_HOST_KEYWORDS: {
      auto* request = reinterpret_cast<OPEDLGKEYWORDS*>(lparam);
      host.keyword_requests.push_back(request->lpszFile);
      const auto found = host.texts.find(key_of(request->lpszFile));
      if (found == host.texts.end()) return 0;
      lstrcpyn(request->lpszKeywords, found->second.keywords.c_str(), OPEDLG_KEYWORDS_SIZE);
      return 1;
    }
    case OPEDLG_HOST_FILE_TYPE: {
      char* buffer = *reinterpret_cast<char**>(lparam);
      host.calls.push_back({message, buffer - OPEDLG_FILE_TYPE_TEXT_SIZE});
      lstrcpyn(buffer, host.type_directory.c_str(), OPEDLG_FILE_TYPE_DIR_SIZE);
      return 0;
    }
    default:
      return 0;
  }
}

// The keyword search dialog's template, once loaded, stays for the whole
// process, as it would in a program that searches.
void FileDialogTest::SetUpTestSuite() {
  const HINSTANCE library = utl::library_instance();
  LoadResource(library, FindResource(library, MAKEINTRESOURCE(IDD_KEYWORD_SEARCH), RT_DIALOG));
}

void FileDialogTest::SetUp() {
  MachineRootTest::SetUp();
  PnvDisplayConfigure(640, 480, 24);
  PnvClockSetVirtual(1000);
  ASSERT_NE(MemStartup(), 0);
  ASSERT_EQ(UI_INIT(), 1);
  m_instance = PNV_RESOURCE_HOOK(open_dialogs)("OPENTEST");
  ASSERT_NE(m_instance, 0);
  // A suite installed on drive C: its settings name the programs folder,
  // where a test may put the file browser.
  utl::settings::forget_settings_files();
  put("c/windows/win.ini", "[VarnoSuite4]\r\nDir=C:\\SUITE\\CONFIG\r\n");
  put("c/suite/config/varnoapp.ini", "[Config]\r\nProgramsDir=C:\\SUITE\\PROGRAMS\r\n");
  char drive_c[512] = {};
  ASSERT_NE(PnvHostPathOf("C:\\", drive_c, sizeof drive_c), 0u);
  m_drive_c = drive_c;
  g_host = &m_host;
  PnvSetModalIdleHook(&FileDialogTest::on_idle, this);
  PnvSetMessageBoxResponder(&FileDialogTest::on_box, this);
  m_windows_before = PnvWindowCount();
}

void FileDialogTest::TearDown() {
  pump();
  EXPECT_EQ(PnvWindowCount(), m_windows_before) << "windows left behind";
  EXPECT_TRUE(m_steps.empty()) << "the dialog ended before the script did";
  g_host = nullptr;
  PnvSetModalIdleHook(nullptr, nullptr);
  PnvSetMessageBoxResponder(nullptr, nullptr);
  UI_SHUTDOWN();
  MemShutdown();
  utl::settings::forget_settings_files();
  MachineRootTest::TearDown();
}

std::filesystem::path FileDialogTest::host_path(const std::string& dos_path) const {
  std::string relative = dos_path.substr(3);  // after "C:\"
  for (char& c : relative)
    if (c == '\\') c = '/';
  return m_drive_c / relative;
}

void FileDialogTest::make_file(const std::string& dos_path, long age_seconds) {
  const auto path = host_path(dos_path);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << dos_path << '\n';
  const auto when = std::chrono::sys_seconds(std::chrono::seconds(kBaseTime - age_seconds));
  std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(when));
}

void FileDialogTest::make_tree() {
  // Ages in seconds: the newest pictures come first by date.
  make_file("C:\\PICTURES\\b.bmp", 300);
  make_file("C:\\PICTURES\\A.BMP", 100);
  make_file("C:\\PICTURES\\c.bmp", 200);
  make_file("C:\\PICTURES\\scan.pcx", 400);
  make_file("C:\\PICTURES\\logo.tif", 500);
  make_file("C:\\PICTURES\\readme.txt", 600);
  make_file("C:\\PICTURES\\Holiday Picture Of Us.bmp", 50);  // not an 8.3 name
  make_file("C:\\PICTURES\\ART\\red.bmp", 700);
  make_file("C:\\PICTURES\\ART\\DEEP\\blue.bmp", 800);
  make_file("C:\\PICTURES\\Old Stuff\\gone.bmp", 900);  // a folder DOS cannot show
  make_file("C:\\DOCS\\letter.txt", 1000);
  make_file("C:\\B\\same.bmp", 1100);
  make_file("C:\\A\\same.bmp", 1200);
  ASSERT_EQ(_chdir("C:\\PICTURES"), 0);
}

OPENFILENAME FileDialogTest::make_record(UINT template_id, DWORD flags) {
  static const char kFilter[] =
      "Pictures (*.bmp;*.pcx)\0*.bmp;*.pcx\0Tagged (*.tif)\0*.tif\0"
      "Text (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
  m_filter.assign(kFilter, sizeof kFilter);
  OPENFILENAME record{};
  record.lStructSize = sizeof record;
  record.hInstance = m_instance;
  record.lpstrFilter = m_filter.c_str();
  record.nFilterIndex = 1;
  record.lpstrFile = m_file;
  record.nMaxFile = sizeof m_file;
  record.lpstrTitle = "Open Picture";
  record.Flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY | flags;
  record.lpfnHook = HostKeeper::hook;
  record.lpTemplateName = MAKEINTRESOURCE(template_id);
  record.lCustData = 0x1234;
  return record;
}

BOOL FileDialogTest::on_idle(void* self, HWND modal) {
  auto* test = static_cast<FileDialogTest*>(self);
  if (test->m_steps.empty()) {
    ADD_FAILURE() << "a dialog is still open after the script";
    if (modal != 0) EndDialog(modal, 0);
    return TRUE;
  }
  auto step = std::move(test->m_steps.front());
  test->m_steps.pop_front();
  step(modal);
  return TRUE;
}

INT16 FileDialogTest::on_box(void* self, HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  auto* test = static_cast<FileDialogTest*>(self);
  test->m_boxes.push_back({owner, text, caption != nullptr ? caption : "", style});
  if (test->m_answers.empty()) return 0;
  const INT16 answer = test->m_answers.front();
  test->m_answers.pop_front();
  return answer;
}

void FileDialogTest::click_control(HWND dialog, int id) {
  const HWND control = GetDlgItem(dialog, id);
  ASSERT_NE(control, 0) << id;
  const POINT p = window_centre(control);
  PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
  PnvClockAdvance(1000);  // the next press is no double click
  pump_now();
}

void FileDialogTest::click_item(HWND dialog, int id, int index) {
  const HWND list = GetDlgItem(dialog, id);
  RECT r{};
  ASSERT_NE(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)), LB_ERR);
  POINT p{static_cast<INT16>(r.left + 10), static_cast<INT16>((r.top + r.bottom) / 2)};
  ClientToScreen(list, &p);
  PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
  PnvClockAdvance(1000);
  pump_now();
}

void FileDialogTest::type_into(HWND dialog, int id, const char* text) {
  click_control(dialog, id);
  const HWND edit = GetDlgItem(dialog, id);
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, -1));
  PnvInputText(text);
  pump_now();
}

void FileDialogTest::choose_in_combo(HWND dialog, int id, int index, bool enter) {
  const HWND combo = GetDlgItem(dialog, id);
  SetFocus(combo);
  pump_now();
  PnvInputKeyPress(VK_DOWN);
  pump_now();
  const LRESULT at = SendMessage(combo, CB_GETCURSEL, 0, 0);
  for (LRESULT i = at; i < index; ++i) PnvInputKeyPress(VK_DOWN);
  for (LRESULT i = at; i > index; --i) PnvInputKeyPress(VK_UP);
  pump_now();
  if (!enter) {
    PnvInputKeyPress(VK_F4);
    pump_now();
    return;
  }
  // Enter goes to the dialog's own loop, which hands it to the dialog as OK.
  PnvInputKeyPress(VK_RETURN);
}

std::vector<std::string> FileDialogTest::items(HWND dialog, int id) { return list_items(dialog, id); }

std::string FileDialogTest::text_of(HWND dialog, int id) { return dialog_item_text(dialog, id); }

void FileDialogTest::expect_picture(HWND window, const char* name) {
  pump_now();
  UpdateWindow(window);
  const auto path = test_output_dir("filedlg") / (std::string(name) + ".png");
  EXPECT_TRUE(PnvDisplayScreenshotWindow(path.c_str(), window));
  RECT r{};
  GetWindowRect(window, &r);
  expect_listed_hash(PNV_FILEDLG_HASHES, name, screen_pixels_hash(r), path);
}

}  // namespace pnv::test
