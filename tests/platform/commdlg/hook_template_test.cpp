// The caller's hook and templates: the messages the hook sees, in order;
// answers that keep the dialog open; a caller's template with controls of
// its own and without some standard ones.
#include <algorithm>
#include <cstring>

#include "commdlg_test_ids.h"
#include "file_dialog_fixture.h"

namespace pnv::test {
namespace {

struct HookCall {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  bool operator==(const HookCall&) const = default;
};
void PrintTo(const HookCall& c, std::ostream* os) {
  *os << "{0x" << std::hex << c.message << ", " << std::dec << c.wparam << ", 0x" << std::hex << c.lparam << "}";
}

// What the hook saw (the messages that matter here), and its answers.
struct HookLog {
  std::vector<HookCall> calls;
  std::vector<HWND> coloured;  // statics that asked for colours
  LPARAM custom_data_at_init = 0;
  int keep_open_at_file_ok = 0;  // answer non-zero to this many FILEOKs
  int swallow_ok_commands = 0;   // answer non-zero to this many OK commands
  UINT file_ok = RegisterWindowMessage(FILEOKSTRING);
  UINT selection = RegisterWindowMessage(LBSELCHSTRING);
};
HookLog* g_log = nullptr;

UINT CALLBACK recording_hook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  HookLog& log = *g_log;
  if (log.calls.empty() && message != WM_INITDIALOG) {
    log.calls.push_back({0xFFFF, 0, 0});  // something came before WM_INITDIALOG
    return 0;
  }
  if (message == WM_INITDIALOG) {
    log.custom_data_at_init = reinterpret_cast<OPENFILENAME*>(lparam)->lCustData;
    log.calls.push_back({message, 0, lparam});
    return TRUE;
  }
  if (message == WM_CTLCOLOR && HIWORD(lparam) == CTLCOLOR_STATIC) {
    log.coloured.push_back(static_cast<HWND>(LOWORD(lparam)));
    return 0;
  }
  if (message == WM_COMMAND && (wparam == IDOK || wparam == IDCANCEL)) {
    log.calls.push_back({message, wparam, 0});
    if (wparam == IDOK && log.swallow_ok_commands > 0) return log.swallow_ok_commands--;
    return 0;
  }
  if (message == log.file_ok) {
    log.calls.push_back({message, wparam, lparam});
    return log.keep_open_at_file_ok > 0 ? log.keep_open_at_file_ok-- : 0;
  }
  if (message == log.selection) log.calls.push_back({message, wparam, lparam});
  return 0;
}

class HookTest : public FileDialogTest {
 protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    g_log = &m_log;
  }
  void TearDown() override {
    g_log = nullptr;
    FileDialogTest::TearDown();
  }
  HookLog m_log;
};

TEST_F(HookTest, SeesInitDialogWithTheRecordFirstThenEachOkAndFileOk) {
  DialogRecord r;
  r.ofn.lpstrFilter = "Text\0*.txt\0";
  r.ofn.Flags = OFN_ENABLEHOOK;
  r.ofn.lpfnHook = recording_hook;
  r.ofn.lCustData = 0x1234;
  m_log.swallow_ok_commands = 1;
  m_log.keep_open_at_file_ok = 1;
  then([&](HWND d) { click_item(d, lst1, 0); });  // notes.txt
  then([&](HWND d) { click_control(d, IDOK); });  // the hook takes this OK itself
  then([&](HWND d) { click_control(d, IDOK); });  // FILEOK answered non-zero: still open
  then([&](HWND d) {
    EXPECT_TRUE(IsWindowVisible(d));
    click_control(d, IDOK);
  });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  const LPARAM rec = reinterpret_cast<LPARAM>(&r.ofn);
  const std::vector<HookCall> expected = {
      {WM_INITDIALOG, 0, rec}, {m_log.selection, lst1, MAKELPARAM(0, CD_LBSELCHANGE)},
      {WM_COMMAND, IDOK, 0},   {WM_COMMAND, IDOK, 0},
      {m_log.file_ok, 0, rec}, {WM_COMMAND, IDOK, 0},
      {m_log.file_ok, 0, rec},
  };
  EXPECT_EQ(m_log.calls, expected);
  EXPECT_EQ(m_log.custom_data_at_init, 0x1234);
  EXPECT_STREQ(r.file, "c:\\docs\\notes.txt");
}

TEST_F(HookTest, TheDirectoryTextAsksTheHookForColoursWhenItPaints) {
  DialogRecord r;
  r.ofn.Flags = OFN_ENABLEHOOK;
  r.ofn.lpfnHook = recording_hook;
  HWND directory_text = 0;
  then([&](HWND d) {
    directory_text = GetDlgItem(d, stc1);
    UpdateWindow(d);
    m_log.coloured.clear();
    click_item(d, lst2, 2, true);  // into sub1: the text changes and paints again
    UpdateWindow(d);
  });
  then([&](HWND d) {
    EXPECT_NE(std::find(m_log.coloured.begin(), m_log.coloured.end(), directory_text), m_log.coloured.end());
    click_control(d, IDCANCEL);
  });
  EXPECT_FALSE(GetOpenFileName(&r.ofn));
}

class TemplateTest : public HookTest {
 protected:
  static HINSTANCE module() { return test_module(); }
};

TEST_F(TemplateTest, FillsTheStandardControlsItFindsAndLeavesTheCallersOwn) {
  DialogRecord r;
  r.ofn.lpstrFilter = "Pictures\0*.bmp;*.pcx\0";
  r.ofn.Flags = OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
  r.ofn.hInstance = module();
  r.ofn.lpTemplateName = MAKEINTRESOURCE(IDD_CALLER_OPEN);
  r.ofn.lpfnHook = recording_hook;
  then([&](HWND d) {
    char caption[32];
    GetWindowText(d, caption, sizeof caption);
    EXPECT_STREQ(caption, "Pick a Picture");
    EXPECT_EQ(items(d, lst1), (std::vector<std::string>{"picture.bmp", "scan.pcx"}));
    // A plain list shows the levels by indentation.
    EXPECT_EQ(items(d, lst2), (std::vector<std::string>{"c:\\", "  docs", "    sub1", "    sub2"}));
    EXPECT_EQ(GetDlgItem(d, cmb2), 0);
    EXPECT_NE(GetDlgItem(d, IDC_EXTRA), 0);
    click_control(d, IDC_EXTRA);
    type_name(d, "picture.bmp");
    click_control(d, IDOK);
  });
  ASSERT_TRUE(GetOpenFileName(&r.ofn));
  EXPECT_STREQ(r.file, "c:\\docs\\picture.bmp");
}

TEST_F(TemplateTest, TakesACompiledTemplateFromAGlobalBlock) {
  const HRSRC found = FindResource(module(), MAKEINTRESOURCE(IDD_CALLER_OPEN), RT_DIALOG);
  ASSERT_NE(found, 0);
  const DWORD size = SizeofResource(module(), found);
  const HGLOBAL loaded = LoadResource(module(), found);
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(block), LockResource(loaded), size);
  GlobalUnlock(block);
  FreeResource(loaded);

  DialogRecord r;
  r.ofn.Flags = OFN_ENABLETEMPLATEHANDLE;
  r.ofn.hInstance = block;
  then([&](HWND d) {
    EXPECT_NE(GetDlgItem(d, IDC_EXTRA), 0);
    click_control(d, IDCANCEL);
  });
  EXPECT_FALSE(GetOpenFileName(&r.ofn));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  GlobalFree(block);
}

}  // namespace
}  // namespace pnv::test

namespace pnv::test {
namespace {

TEST(RegisterWindowMessage, OneNumberPerNameWithoutRegardToCase) {
  const UINT ok = RegisterWindowMessage(FILEOKSTRING);
  EXPECT_GE(ok, 0xC000u);
  EXPECT_EQ(RegisterWindowMessage("COMMDLG_FILENAMEOK"), ok);
  EXPECT_NE(RegisterWindowMessage(LBSELCHSTRING), ok);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
  EXPECT_EQ(RegisterWindowMessage("#123"), 0u) << "an integer atom is no message";
}

}  // namespace
}  // namespace pnv::test
