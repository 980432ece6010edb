// The dialog manager: a modal dialog from the test program's resource
// script driven with the keyboard and the mouse through the input driver;
// modal and modeless dialogs from templates in memory; the helpers.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "dialog_fixture.h"
#include "test_controls.h"
#include "test_output.h"
#include "user_dialog_ids.h"

PNV_DECLARE_RESOURCES(user_dialogs);

namespace pnv::test {
namespace {

struct Seen {
  std::vector<std::pair<WORD, WORD>> commands;  // id, notification
  LPARAM init_param = 0;
  HWND init_focus = 0;
  int mouse_downs = 0;
  HBRUSH background = 0;
  bool keep_own_focus = false;
};

Seen g_seen;

BOOL CALLBACK sample_proc(HWND dialog, UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG:
      g_seen.init_param = lp;
      g_seen.init_focus = static_cast<HWND>(wp);
      if (g_seen.keep_own_focus) {
        SetFocus(GetDlgItem(dialog, IDC_THIRD));
        return FALSE;
      }
      return TRUE;
    case WM_LBUTTONDOWN:
      ++g_seen.mouse_downs;
      return TRUE;
    case WM_CTLCOLOR:
      if (HIWORD(lp) == CTLCOLOR_DLG && g_seen.background != 0) return static_cast<BOOL>(g_seen.background);
      return FALSE;
    case WM_COMMAND:
      g_seen.commands.push_back({wp, HIWORD(lp)});
      if (wp == IDOK) EndDialog(dialog, -7);
      if (wp == IDCANCEL) EndDialog(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

class Dialogs : public UserTest {
 protected:
  void SetUp() override {
    // The module and its loaded dialog live for the whole process.
    static const HINSTANCE instance = [] {
      const HINSTANCE i = PNV_RESOURCE_HOOK(user_dialogs)("USERTEST");
      LoadResource(i, FindResource(i, MAKEINTRESOURCE(IDD_SAMPLE), RT_DIALOG));
      return i;
    }();
    m_instance = instance;
    UserTest::SetUp();
    register_test_controls();
    g_seen = Seen{};
    m_owner = make_window(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 30, 520, 380, 0, 0, "Owner");
    pump();
  }
  void TearDown() override {
    DestroyWindow(m_owner);
    UserTest::TearDown();
  }
  HINSTANCE m_instance = 0;
  HWND m_owner = 0;
};

// The modal loop gives its input one step at a time: keys and clicks go
// through the input driver as a person's would.
void key(InputScript& s, UINT vk) {
  s.then([vk](HWND) { PnvInputKeyPress(vk); });
}

void expect_focus(InputScript& s, int id, const char* why) {
  s.then([id, why](HWND d) { EXPECT_EQ(GetDlgCtrlID(GetFocus()), id) << why; });
}

TEST_F(Dialogs, ADialogFromTheResourceScriptIsDrivenWithKeysAndTheMouse) {
  InputScript s;
  s.then([&](HWND d) {
    EXPECT_FALSE(IsWindowEnabled(m_owner)) << "the owner is disabled while the dialog runs";
    EXPECT_EQ(GetActiveWindow(), d);
    EXPECT_EQ(g_seen.init_param, 1234);
    EXPECT_EQ(g_seen.init_focus, GetDlgItem(d, IDC_SWATCH));
    // The picture for people to look at, and its hash for the tests.
    const std::filesystem::path path = test_output_dir("user_dialogs") / "sample_dialog.png";
    EXPECT_TRUE(PnvDisplayScreenshotWindow(path.c_str(), d));
    const std::string hash = window_pixels_hash(d);
    if (const char* out = std::getenv("PNV_USER_HASHES_OUT")) {
      std::ofstream(out) << "# Screen pixels of the windowing tests' pictures: name, SHA-256.\n"
                         << "sample_dialog " << hash << '\n';
    } else {
      EXPECT_EQ(hash, listed_hash("sample_dialog"));
    }
  });
  expect_focus(s, IDC_SWATCH, "the first tab stop");
  key(s, VK_TAB);
  expect_focus(s, IDC_FIRST, "Tab");
  key(s, VK_RIGHT);
  expect_focus(s, IDC_SECOND, "an arrow within the group");
  key(s, VK_RIGHT);
  key(s, VK_RIGHT);
  expect_focus(s, IDC_FIRST, "the group wraps");
  key(s, VK_TAB);
  expect_focus(s, IDOK, "Tab to the next group");
  s.then([](HWND) {
    PnvInputKey(VK_SHIFT, TRUE);
    PnvInputKeyPress(VK_TAB);
    PnvInputKey(VK_SHIFT, FALSE);
  });
  expect_focus(s, IDC_FIRST, "Shift+Tab");
  // Alt and a mnemonic press the button; a label's mnemonic focuses the
  // control after it.
  s.then([](HWND) {
    PnvInputKey(VK_MENU, TRUE);
    PnvInputKeyPress('A');
    PnvInputKey(VK_MENU, FALSE);
  });
  expect_focus(s, IDC_APPLY, "Alt+A");
  s.then([](HWND) { PnvInputText("n"); });
  expect_focus(s, IDC_SWATCH, "the label's mnemonic");
  // A click on the label is the dialog's: statics are transparent.
  s.then([](HWND d) {
    const POINT p = control_centre(d, IDC_LABEL);
    PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
  });
  s.then([](HWND) { EXPECT_EQ(g_seen.mouse_downs, 1); });
  // A click on Cancel's neighbour Apply, then Enter: the default button.
  s.then([](HWND d) {
    const POINT p = control_centre(d, IDC_APPLY);
    PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
  });
  s.then([](HWND d) { SetFocus(GetDlgItem(d, IDC_SWATCH)); });
  key(s, VK_RETURN);
  s.install();
  const int result = DialogBoxParam(m_instance, MAKEINTRESOURCE(IDD_SAMPLE), m_owner, sample_proc, 1234);
  EXPECT_EQ(result, -7);
  EXPECT_TRUE(s.finished());
  const std::vector<std::pair<WORD, WORD>> expected = {
      {IDC_APPLY, BN_CLICKED}, {IDC_APPLY, BN_CLICKED}, {IDOK, BN_CLICKED}};
  EXPECT_EQ(g_seen.commands, expected);
  EXPECT_TRUE(IsWindowEnabled(m_owner));
  EXPECT_EQ(GetActiveWindow(), m_owner);
  EXPECT_EQ(GetFocus(), m_owner);
}

TEST_F(Dialogs, EscapeCancelsAndTheFocusTheProcedureSetIsKept) {
  const TemplateBuilder t = TemplateBuilder(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 10, 10, 120, 60, "Indirect")
                                .item("PnvSwatch", "", IDC_FIRST, WS_TABSTOP, 5, 5, 30, 10)
                                .item("PnvSwatch", "", IDC_THIRD, WS_TABSTOP, 40, 5, 30, 10)
                                .item("Button", "Cancel", IDCANCEL, WS_TABSTOP, 5, 30, 40, 14);
  g_seen.keep_own_focus = true;
  InputScript s;
  expect_focus(s, IDC_THIRD, "kept from WM_INITDIALOG");
  key(s, VK_ESCAPE);
  s.install();
  const HGLOBAL block = t.global();
  EXPECT_EQ(DialogBoxIndirectParam(0, block, m_owner, sample_proc, 5), IDCANCEL);
  GlobalFree(block);
  ASSERT_EQ(g_seen.commands.size(), 1u);
  EXPECT_EQ(g_seen.commands[0].first, IDCANCEL);
}

// A label that draws its own text and leaves everything else to
// DefWindowProc, as a redefined static procedure may: the text is kept, but
// WM_GETDLGCODE no longer answers DLGC_STATIC.
LRESULT CALLBACK own_label(HWND w, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(w, &ps);
    char text[64];
    const int n = GetWindowText(w, text, sizeof text);
    RECT r;
    GetClientRect(w, &r);
    DrawText(dc, text, n, &r, DT_LEFT);
    EndPaint(w, &ps);
    return 0;
  }
  return DefWindowProc(w, message, wp, lp);
}

bool g_own_labels = false;

BOOL CALLBACK labels_proc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG && g_own_labels)
    for (int id : {201, 203}) SetWindowLong(GetDlgItem(dialog, id), GWL_WNDPROC, PNV_PROC_LONG(own_label));
  return message == WM_INITDIALOG;
}

// A label's mnemonic, with Alt or alone when the focus does not take
// characters, gives the focus to the next tab stop after the label, past
// a control that is not one; statics with a procedure of their own too.
TEST_F(Dialogs, ALabelsMnemonicFocusesTheNextTabStopAfterIt) {
  const TemplateBuilder t = TemplateBuilder(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 10, 10, 160, 90, "Labels")
                                .item("Button", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 110, 5, 40, 14)
                                .item("Static", "&Keywords:", 201, SS_LEFT, 5, 5, 60, 9)
                                .item("PnvSwatch", "", 202, 0, 5, 15, 10, 10)
                                .item("Edit", "", 204, WS_TABSTOP | WS_BORDER, 20, 15, 80, 12)
                                .item("Static", "&Notes:", 203, SS_LEFT, 5, 35, 60, 9)
                                .item("Edit", "", 205, WS_TABSTOP | WS_BORDER | ES_MULTILINE, 5, 45, 100, 30);
  const auto alt = [](char letter) {
    return [letter](HWND) {
      PnvInputKey(VK_MENU, TRUE);
      PnvInputKeyPress(static_cast<UINT>(letter));
      PnvInputKey(VK_MENU, FALSE);
    };
  };
  for (bool own : {false, true}) {
    SCOPED_TRACE(own ? "labels with their own procedure" : "plain labels");
    g_own_labels = own;
    InputScript s;
    expect_focus(s, IDOK, "the first tab stop");
    s.then(alt('K'));
    expect_focus(s, 204, "Alt+K");
    s.then(alt('N'));
    expect_focus(s, 205, "Alt+N from an edit");
    s.then(alt('K'));
    expect_focus(s, 204, "Alt+K from a multi-line edit");
    s.then([](HWND d) { SetFocus(GetDlgItem(d, IDOK)); });
    s.then([](HWND) { PnvInputText("n"); });
    expect_focus(s, 205, "the letter alone on a button");
    s.then([](HWND d) {
      EXPECT_EQ(GetWindowLong(GetDlgItem(d, 201), GWL_WNDPROC) == PNV_PROC_LONG(own_label), g_own_labels);
      EndDialog(d, 1);
    });
    s.install();
    const HGLOBAL block = t.global();
    EXPECT_EQ(DialogBoxIndirect(0, block, m_owner, labels_proc), 1);
    GlobalFree(block);
    EXPECT_TRUE(s.finished());
  }
}

TEST_F(Dialogs, EndDialogTakesAnyValueAndABadTemplateFailsWithMinusOne) {
  const TemplateBuilder t(WS_POPUP | WS_CAPTION, 0, 0, 80, 40, "Ends");
  for (int value : {0, 1, -1, -32768, 32767}) {
    InputScript s;
    s.then([value](HWND d) { EndDialog(d, value); });
    s.install();
    const HGLOBAL block = t.global();
    EXPECT_EQ(DialogBoxIndirect(0, block, m_owner, sample_proc), value);
    GlobalFree(block);
  }
  std::vector<uint8_t> bad = t.bytes();
  bad.resize(6);  // cut inside the header
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bad.size());
  std::memcpy(GlobalLock(block), bad.data(), bad.size());
  GlobalUnlock(block);
  EXPECT_EQ(DialogBoxIndirect(0, block, m_owner, sample_proc), -1);
  GlobalFree(block);
  EXPECT_TRUE(IsWindowEnabled(m_owner));
}

TEST_F(Dialogs, AModelessDialogTakesItsKeysThroughIsDialogMessage) {
  const TemplateBuilder t = TemplateBuilder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 120, 60, "Modeless")
                                .item("PnvSwatch", "", IDC_FIRST, WS_TABSTOP, 5, 5, 30, 10)
                                .item("PnvSwatch", "", IDC_SECOND, WS_TABSTOP, 40, 5, 30, 10);
  const std::vector<uint8_t> bytes = t.bytes();
  const HWND d = CreateDialogIndirectParam(0, bytes.data(), m_owner, sample_proc, 77);
  ASSERT_NE(d, 0);
  EXPECT_EQ(g_seen.init_param, 77);
  EXPECT_TRUE(IsWindowVisible(d));
  EXPECT_TRUE(IsWindowEnabled(m_owner)) << "a modeless dialog leaves its owner alone";
  PnvPumpAddDialog(d);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_FIRST);
  PnvInputKeyPress(VK_TAB);
  pump();
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_SECOND);
  // Escape with no Cancel button: IDCANCEL all the same.
  PnvInputKeyPress(VK_ESCAPE);
  pump();
  ASSERT_EQ(g_seen.commands.size(), 1u);
  EXPECT_EQ(g_seen.commands[0], (std::pair<WORD, WORD>{IDCANCEL, BN_CLICKED}));
  PnvPumpRemoveDialog(d);
  DestroyWindow(d);
}

BOOL CALLBACK keys_proc(HWND d, UINT message, WPARAM wp, LPARAM) {
  if (message == WM_KEYDOWN) g_seen.commands.push_back({wp, 0});
  return message == WM_INITDIALOG;
}

TEST_F(Dialogs, KeysReachTheDialogsProcedureWhenTheDialogItselfHasTheFocus) {
  const TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 60, 30, "");
  const std::vector<uint8_t> bytes = t.bytes();
  const HWND d = CreateDialogIndirect(0, bytes.data(), m_owner, keys_proc);
  ASSERT_NE(d, 0);
  EXPECT_EQ(GetFocus(), d);
  PnvPumpAddDialog(d);
  PnvInputKeyPress(VK_DOWN);
  PnvInputKeyPress(VK_TAB);
  pump();
  const std::vector<std::pair<WORD, WORD>> expected = {{VK_DOWN, 0}, {VK_TAB, 0}};
  EXPECT_EQ(g_seen.commands, expected);
  PnvPumpRemoveDialog(d);
  DestroyWindow(d);
}

// A subclassed button: CheckDlgButton must reach the subclass.
LONG g_button_proc = 0;
int g_subclass_setchecks = 0;
LRESULT CALLBACK counting_button(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == BM_SETCHECK) ++g_subclass_setchecks;
  return CallWindowProc(reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(static_cast<DWORD>(g_button_proc))), w, m, wp,
                        lp);
}

TEST_F(Dialogs, TheHelpersReachControlsByIdAndThroughSubclasses) {
  const TemplateBuilder t = TemplateBuilder(WS_POPUP, 0, 0, 120, 80, "Helpers", 8, "MS Sans Serif")
                                .item("Button", "One", 11, BS_RADIOBUTTON, 5, 5, 30, 10)
                                .item("Button", "Two", 12, BS_RADIOBUTTON, 5, 20, 30, 10)
                                .item("Button", "Three", 13, BS_RADIOBUTTON, 5, 35, 30, 10)
                                .item("PnvSwatch", "", 20, WS_TABSTOP, 50, 5, 40, 10);
  const std::vector<uint8_t> bytes = t.bytes();
  const HWND d = CreateDialogIndirectParam(0, bytes.data(), m_owner, sample_proc, 0);
  ASSERT_NE(d, 0);
  g_subclass_setchecks = 0;
  g_button_proc = SetWindowLong(GetDlgItem(d, 12), GWL_WNDPROC, PNV_PROC_LONG(counting_button));
  CheckDlgButton(d, 12, 1);
  EXPECT_EQ(IsDlgButtonChecked(d, 12), 1u);
  EXPECT_EQ(g_subclass_setchecks, 1);
  CheckRadioButton(d, 11, 13, 13);
  EXPECT_EQ(IsDlgButtonChecked(d, 11), 0u);
  EXPECT_EQ(IsDlgButtonChecked(d, 12), 0u);
  EXPECT_EQ(IsDlgButtonChecked(d, 13), 1u);
  EXPECT_EQ(g_subclass_setchecks, 2);

  struct IntCase {
    const char* text;
    BOOL is_signed;
    BOOL translated;
    UINT value;
  };
  const IntCase cases[] = {
      {"42", FALSE, TRUE, 42},        {"  -12 ", TRUE, TRUE, static_cast<UINT>(-12 & 0xFFFF)},
      {"-12", FALSE, FALSE, 0},       {"65535", FALSE, TRUE, 65535},
      {"65536", FALSE, FALSE, 0},     {"32768", TRUE, FALSE, 0},
      {"-32768", TRUE, TRUE, 0x8000}, {"12a", FALSE, FALSE, 0},
      {"", FALSE, FALSE, 0},
  };
  for (const IntCase& c : cases) {
    SetDlgItemText(d, 20, c.text);
    BOOL ok = -1;
    EXPECT_EQ(GetDlgItemInt(d, 20, &ok, c.is_signed), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ok, c.translated) << '"' << c.text << '"';
  }
  SetDlgItemInt(d, 20, static_cast<UINT>(-5 & 0xFFFF), TRUE);
  char text[16];
  EXPECT_EQ(GetDlgItemText(d, 20, text, sizeof text), 2);
  EXPECT_STREQ(text, "-5");
  EXPECT_EQ(GetDlgItemText(d, 99, text, sizeof text), 0);
  // DWL_USER is the program's, at offset 8 of the dialog's extra bytes.
  SetWindowLong(d, DWL_USER, 0x12345678);
  EXPECT_EQ(GetWindowLong(d, 8), 0x12345678);
  // Dialog units follow the template's font.
  RECT r;
  SetRect(&r, 0, 0, 4, 8);
  MapDialogRect(d, &r);
  const HFONT font = static_cast<HFONT>(SendMessage(d, WM_GETFONT, 0, 0));
  ASSERT_NE(font, 0);
  const HDC dc = GetDC(d);
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(d, dc);
  EXPECT_EQ(r.right, tm.tmAveCharWidth);
  EXPECT_EQ(r.bottom, tm.tmHeight);
  EXPECT_EQ(SendDlgItemMessage(d, 11, WM_GETFONT, 0, 0), static_cast<LRESULT>(font))
      << "every control gets the dialog's font";
  DestroyWindow(d);
}

TEST_F(Dialogs, TheDialogErasesWithTheBrushItsProcedureGivesForCtlcolorDlg) {
  g_seen.background = CreateSolidBrush(RGB(0, 255, 0));
  const TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 60, 30, "");
  const std::vector<uint8_t> bytes = t.bytes();
  const HWND d = CreateDialogIndirectParam(0, bytes.data(), m_owner, sample_proc, 0);
  ASSERT_NE(d, 0);
  pump();
  const HDC dc = GetDC(d);
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(0, 255, 0));
  ReleaseDC(d, dc);
  DestroyWindow(d);
  DeleteObject(g_seen.background);
}

TEST_F(Dialogs, AModalLoopThatCanNeverGetInputEndsAsCancelled) {
  const TemplateBuilder t(WS_POPUP | WS_CAPTION, 0, 0, 80, 40, "Nobody");
  const HGLOBAL block = t.global();
  EXPECT_EQ(DialogBoxIndirect(0, block, m_owner, sample_proc), IDCANCEL);
  GlobalFree(block);
}

}  // namespace
}  // namespace pnv::test
