#include "host_dialog_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "dialog_items.h"
#include "display_input.h"
#include "format.h"
#include "host_dialog_ids.h"
#include "host_dialogs.h"
#include "kernel_files.h"
#include "picture_file_controls.h"
#include "pnvmem40.h"
#include "testsupport.h"
#include "testsupport_user.h"
#include "uikit.h"
#include "window_picture.h"

PNV_DECLARE_RESOURCES(host_dialogs_test);

namespace pnv::test {

namespace {

HINSTANCE program_instance() {
  static const HINSTANCE instance = PNV_RESOURCE_HOOK(host_dialogs_test)("PNVHOST");
  return instance;
}

POINT centre_of(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  POINT p{static_cast<INT16>(r.right / 2), static_cast<INT16>(r.bottom / 2)};
  ClientToScreen(window, &p);
  return p;
}

void open_keyword_search_once(HINSTANCE instance, const std::string& root) {
  std::filesystem::create_directories(std::filesystem::path(root) / "c" / "windows");
  std::ofstream(std::filesystem::path(root) / "c" / "windows" / "win.ini") << "[VarnoSuite4]\r\nDir=C:\\\r\n";
  std::ofstream(std::filesystem::path(root) / "c" / "varnoapp.ini") << "[Config]\r\n";
  static int turn = 0;
  turn = 0;
  PnvSetModalIdleHook(
      [](void*, HWND modal) -> BOOL {
        const int step = turn++;
        if (step < 2) {
          const POINT p = centre_of(GetDlgItem(modal, step == 0 ? IDC_FILE_OPTIONS : IDC_FILE_SEARCH));
          PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
        } else {
          PnvInputKeyPress(VK_ESCAPE);
        }
        return step < 6;
      },
      nullptr);
  std::string path;
  const HGLOBAL none = host::open_picture(instance, 0, path);
  if (none != 0) GlobalFree(none);
  PnvSetModalIdleHook(nullptr, nullptr);
}

// The dialog manager keeps a template loaded once it made a dialog from it;
// loaded here, before the first test counts handles, they are no test's
// leak. The Format Definition dialog's template (the library's) is loaded
// the same way by opening that dialog once and closing it at once, and so
// is the library's keyword search, from the open dialog's options.
void keep_templates_loaded() {
  static const bool loaded = [] {
    // On a machine root of its own, so that nothing of it stays for a test.
    std::string pattern = (std::filesystem::temp_directory_path() / "pnv-root-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return false;
    PnvTestSetMachineRoot(pattern.c_str());
    const HINSTANCE instance = program_instance();
    for (int id : {IDD_PAGE_SETUP, IDD_STATUS_FORMATS, IDD_OPEN_PICTURE, IDD_SAVE_PICTURE})
      LoadResource(instance, FindResource(instance, MAKEINTRESOURCE(id), RT_DIALOG));
    FMTFORMATINIT();
    FMTDLGREQUEST request{};
    request.hTable = FMTFORMATTABLE_CTOR();
    request.wKind = FMT_KIND_NUMERIC;
    PnvSetModalIdleHook(
        [](void*, HWND) -> BOOL {
          PnvInputKeyPress(VK_ESCAPE);
          return FALSE;
        },
        nullptr);
    FMTINVOKEFORMATDLG(&request);
    PnvSetModalIdleHook(nullptr, nullptr);
    FMTFORMATTABLE_DTOR(request.hTable);
    FMTFORMATSHUTDOWN();
    open_keyword_search_once(instance, pattern);
    PnvPumpMessages(10000);
    PnvTestSetMachineRoot(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return true;
  }();
  (void)loaded;
}

}  // namespace

void HostDialogTest::SetUp() {
  PnvDisplayConfigure(640, 480, 24);
  PnvClockSetVirtual(1000);
  ASSERT_NE(MemStartup(), 0);
  ASSERT_EQ(UI_INIT(), 1);
  m_instance = program_instance();
  ASSERT_NE(m_instance, 0);
  keep_templates_loaded();
  MachineRootTest::SetUp();
  if (HasFatalFailure()) return;
  // The suite as it was installed: its configuration directory named in
  // WIN.INI with the common settings file, and the program's folder.
  put("c/windows/win.ini", "[VarnoSuite4]\r\nDir=C:\\VARNO\r\n");
  put("c/varno/varnoapp.ini", "[Config]\r\n");
  std::filesystem::create_directories(root() / "c" / "pnvhost");
  FMTFORMATINIT();
  m_boxes = std::make_unique<BoxRecorder>();
  m_owner = CreateWindow("STATIC", "Suite", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 0, nullptr);
  ASSERT_NE(m_owner, 0);
  PnvPumpMessages(10000);
}

void HostDialogTest::TearDown() {
  PnvSetModalIdleHook(nullptr, nullptr);
  if (IsWindow(m_owner)) DestroyWindow(m_owner);
  PnvPumpMessages(10000);
  m_boxes.reset();
  FMTFORMATSHUTDOWN();
  MachineRootTest::TearDown();
  UI_SHUTDOWN();
  MemShutdown();
}

void HostDialogTest::run(const std::function<void()>& call, std::vector<DialogStep> steps) {
  EXPECT_TRUE(m_script.run(call, std::move(steps), &m_seen)) << "a dialog stayed open after the script";
}

void HostDialogTest::click(HWND dialog, int id) {
  const POINT p = centre_of(GetDlgItem(dialog, id));
  PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
}

void HostDialogTest::type_into(HWND dialog, int id, const char* text) {
  click(dialog, id);
  PnvPumpMessages(10000);
  SendDlgItemMessage(dialog, id, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  PnvInputText(text);
}

void HostDialogTest::key(UINT virtual_key) { PnvInputKeyPress(virtual_key); }

std::string HostDialogTest::text_of(HWND dialog, int id) { return dialog_item_text(dialog, id); }

std::string HostDialogTest::dos_file_bytes(const char* dos_path) {
  char host[1024] = {};
  if (PnvHostPathOf(dos_path, host, sizeof host) == 0) return {};
  std::ifstream in(host, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void HostDialogTest::check_picture(HWND window, const std::string& name) {
  expect_window_picture(window, "pnvhost_dialogs", PNV_HOST_DIALOG_HASHES, name);
}

}  // namespace pnv::test
