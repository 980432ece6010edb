#include "host_dialog_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "display_input.h"
#include "format.h"
#include "host_dialog_ids.h"
#include "host_dialogs.h"
#include "kernel_files.h"
#include "picture_file_controls.h"
#include "picture_hashes.h"
#include "pnvmem40.h"
#include "test_output.h"
#include "testsupport.h"
#include "testsupport_user.h"
#include "uikit.h"

PNV_DECLARE_RESOURCES(host_dialogs_test);

namespace pnv::test {

namespace {

// A script that never ends its dialogs ends them after this many idle turns.
constexpr size_t kSpareTurns = 20;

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

BOOL CALLBACK update_child(HWND child, LPARAM) {
  UpdateWindow(child);
  return TRUE;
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

BOOL HostDialogTest::idle(void* context, HWND modal) {
  auto* self = static_cast<HostDialogTest*>(context);
  self->m_seen = modal;
  EnumChildWindows(modal, update_child, 0);
  if (self->m_next < self->m_steps.size()) {
    self->m_steps[self->m_next++](modal);
    PnvClockAdvance(1000);  // separate presses are no double click
    return TRUE;
  }
  if (++self->m_next > self->m_steps.size() + kSpareTurns) {
    self->m_ran_out = true;
    key(VK_ESCAPE);
  }
  return TRUE;
}

void HostDialogTest::run(const std::function<void()>& call, std::vector<DialogStep> steps) {
  m_steps = std::move(steps);
  m_next = 0;
  m_ran_out = false;
  PnvSetModalIdleHook(idle, this);
  call();
  PnvSetModalIdleHook(nullptr, nullptr);
  EXPECT_FALSE(m_ran_out) << "a dialog stayed open after the script";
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

std::string HostDialogTest::text_of(HWND dialog, int id) {
  char text[300] = {};
  GetDlgItemText(dialog, id, text, sizeof text);
  return text;
}

std::string HostDialogTest::dos_file_bytes(const char* dos_path) {
  char host[1024] = {};
  if (PnvHostPathOf(dos_path, host, sizeof host) == 0) return {};
  std::ifstream in(host, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void HostDialogTest::check_picture(HWND window, const std::string& name) {
  UpdateWindow(window);
  EnumChildWindows(window, update_child, 0);
  RECT r;
  GetWindowRect(window, &r);
  const auto path = test_output_dir("pnvhost_dialogs") / (name + ".png");
  EXPECT_TRUE(PnvDisplayScreenshotWindow(path.c_str(), window));
  expect_listed_hash(PNV_HOST_DIALOG_HASHES, name, screen_pixels_hash(r), path);
}

}  // namespace pnv::test
