#include "host_main.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "about_box.h"
#include "fill_job.h"
#include "format.h"
#include "host_state.h"
#include "main_window.h"
#include "menu_bar.h"
#include "script/script_player.h"
#include "slider.h"
#include "status_bar.h"
#include "testsupport_user.h"
#include "texture_rollup.h"
#include "uikit.h"
#include "welcome.h"
#include "welcome_screen.h"

namespace pnv::host {
namespace {

constexpr const char* kSizeFormat = "0.00 in";
constexpr const char* kSuiteSection = "VarnoSuite4";
constexpr const char* kSuiteDirKey = "Dir";
constexpr const char* kProgramFolderDir = "C:\\PNVHOST\\";
constexpr const char* kSuiteSettingsFile = "C:\\PNVHOST\\VARNOAPP.INI";

std::vector<HWND> g_modeless;

bool is_modeless_message(MSG& msg) {
  return std::any_of(g_modeless.begin(), g_modeless.end(),
                     [&](HWND d) { return IsWindow(d) && IsDialogMessage(d, &msg); });
}

// With a person at the live window and no script, the loops wait here: the
// window is shown and its events taken, and closing it ends the program.
BOOL live_idle(void*, HWND) {
  if (!PnvLivePoll()) {
    PostQuitMessage(0);
    return FALSE;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return TRUE;
}

bool register_classes(HINSTANCE instance) {
  return register_main_window(instance) && register_status_bar(instance) && register_about_picture(instance) &&
         SLDREGISTER("HostSlider", instance) != 0;
}

int run_loop() {
  ROLLUPSET* set = &host().rollup_set;
  MSG msg{};
  while (GetMessage(&msg, 0, 0, 0)) {
    if (ROLISROLLUPMESSAGE(set, &msg)) continue;
    if (is_modeless_message(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return static_cast<int>(static_cast<INT16>(msg.wParam));
}

// What an installation leaves behind, made at the first start on a fresh
// machine: the program's folder on drive C for its settings and the
// pictures' keywords and notes, and the suite's entry in WIN.INI naming its
// configuration directory (the file dialogs ask it where the file browser
// is), which the program's folder serves as when no other program of the
// suite is installed.
void install_on_first_start() {
  char host_path[512] = "";
  if (PnvHostPathOf(kProgramFolder, host_path, sizeof host_path) != 0) {
    std::error_code ec;
    std::filesystem::create_directories(host_path, ec);
  }
  char suite_dir[146] = "";
  GetProfileString(kSuiteSection, kSuiteDirKey, "", suite_dir, sizeof suite_dir);
  if (suite_dir[0] != '\0') return;
  WriteProfileString(kSuiteSection, kSuiteDirKey, kProgramFolderDir);
  // The suite's common settings file, with the program's folder for data.
  PNV_FILE_STATUS status{};
  if (PnvGetFileStatus(kSuiteSettingsFile, &status) != 0)
    WritePrivateProfileString("Config", "DataDir", kProgramFolderDir, kSuiteSettingsFile);
}

// The program's format table with the standard formats, and the status
// bar's two formats from the settings file (or the table's first ones).
bool open_format_table() {
  StatusFormats& f = host().status_formats;
  f.table = FMTFORMATTABLE_CTOR();
  if (f.table == 0 || FMTADDDEFAULTFORMATS(f.table, 0) != 1) return false;
  load_status_formats(f, kHostSettingsFile, kStatusSection);
  // Inches with two decimals read better for a picture than the table's
  // first measurement format (miles and feet).
  if (f.size_format == 0) f.size_format = FMTLOADFORMATSTRING(f.table, kSizeFormat);
  default_status_formats(f);
  return true;
}

void close_format_table() {
  StatusFormats& f = host().status_formats;
  if (f.table != 0) FMTFORMATTABLE_DTOR(f.table);
  f = StatusFormats{};
}

// Opens the main window with its menu bar and welcome screen, prepares the
// first picture while the welcome screen shows, and ends it.
bool open_main_window(HINSTANCE instance, int show, ScriptPlayer* player) {
  HostState& s = host();
  s.main_window = create_main_window(instance);
  if (s.main_window == 0) return false;
  if (!install_menu_bar(s.main_window)) return false;
  init_rollup_set(s.main_window);
  ShowWindow(s.main_window, show);
  UpdateWindow(s.main_window);
  if (player != nullptr) {
    player->start(s.main_window);
  } else if (PnvLiveIsOpen()) {
    PnvSetModalIdleHook(live_idle, nullptr);
  }
  show_welcome(s.main_window, show);
  start_picture(s.main_window);
  refresh_status_bar();
  WLCENDWELCOMEWINDOW();
  return true;
}

}  // namespace

void add_modeless_dialog(HWND dialog) { g_modeless.push_back(dialog); }

void remove_modeless_dialog(HWND dialog) { std::erase(g_modeless, dialog); }

int host_main(HINSTANCE instance, int show, ScriptPlayer* player) {
  HostState& s = host();
  s.instance = instance;
  if (UI_INIT() == 0) return 1;
  int status = 1;
  if (FMTFORMATINIT() != 0) {
    install_on_first_start();
    if (open_format_table() && register_classes(instance) && open_main_window(instance, show, player))
      status = run_loop();
    if (IsWindow(s.main_window)) DestroyWindow(s.main_window);
    remove_menu_bar(s.main_window);
    s.picture.clear();
    close_format_table();
    FMTFORMATSHUTDOWN();
  }
  UI_SHUTDOWN();
  PnvSetModalIdleHook(nullptr, nullptr);
  return status;
}

}  // namespace pnv::host
