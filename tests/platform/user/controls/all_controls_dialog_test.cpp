// A dialog from a resource script with one of every standard control,
// driven through the input driver while its modal loop runs, as a person
// would: typing, clicking, choosing, scrolling, tabbing, and Enter for OK.
#include <gtest/gtest.h>

#include "../dialog_fixture.h"
#include "all_controls_ids.h"
#include "control_fixture.h"

PNV_DECLARE_RESOURCES(all_controls);

namespace pnv::test {
namespace {

struct Heard {
  std::vector<std::pair<WORD, WORD>> commands;  // id, notification
  std::vector<WORD> menu_commands;              // ids of WM_COMMAND with lParam 0
  std::vector<WORD> scrolls;
};
Heard g_heard;

BOOL CALLBACK all_controls_proc(HWND d, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      for (const char* s : {"Red", "Green", "Blue", "Cyan"}) {
        SendDlgItemMessage(d, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        SendDlgItemMessage(d, IDC_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
      }
      SendDlgItemMessage(d, IDC_COMBO, CB_SETCURSEL, 0, 0);
      SetScrollRange(GetDlgItem(d, IDC_SCROLL), SB_CTL, 0, 10, FALSE);
      CheckRadioButton(d, IDC_ONE, IDC_TWO, IDC_ONE);
      return TRUE;
    case WM_COMMAND:
      if (lparam == 0) {
        g_heard.menu_commands.push_back(wparam);
        if (wparam == IDM_RESET) SetDlgItemText(d, IDC_EDIT, "");
        return TRUE;
      }
      g_heard.commands.emplace_back(wparam, HIWORD(lparam));
      if (wparam == IDOK || wparam == IDCANCEL) EndDialog(d, wparam);
      return TRUE;
    case WM_HSCROLL:
      g_heard.scrolls.push_back(wparam);
      return TRUE;
    default:
      return FALSE;
  }
}

class AllControlsDialog : public ControlTest {};

void click_at(POINT p) {
  PnvInputMouseButton(p.x, p.y, PNV_BUTTON_LEFT, TRUE);
  PnvInputMouseButton(p.x, p.y, PNV_BUTTON_LEFT, FALSE);
  PnvClockAdvance(1000);
}

POINT inside(HWND d, int id, int dx, int dy) {
  RECT r;
  GetWindowRect(GetDlgItem(d, id), &r);
  return POINT{static_cast<INT16>(r.left + dx), static_cast<INT16>(r.top + dy)};
}

TEST_F(AllControlsDialog, EveryControlTakesInputAndTellsTheDialog) {
  const HINSTANCE instance = PNV_RESOURCE_HOOK(all_controls)("ALLCTL");
  g_heard = Heard{};
  InputScript s;
  s.then([](HWND d) { check_picture("all_controls_dialog", d); });
  s.then([](HWND d) {
    click_at(control_centre(d, IDC_EDIT));
    PnvInputText("hello");
  });
  s.then([](HWND d) { click_at(inside(d, IDC_CHECK, 5, 5)); });
  s.then([](HWND d) { click_at(inside(d, IDC_TWO, 5, 5)); });
  s.then([](HWND d) {
    const int h = static_cast<int>(SendDlgItemMessage(d, IDC_LIST, LB_GETITEMHEIGHT, 0, 0));
    click_at(inside(d, IDC_LIST, 10, 1 + h + h / 2));  // the second item, "Green"
  });
  s.then([](HWND d) { click_at(control_centre(d, IDC_COMBO)); });  // drops the list down
  s.then([](HWND d) {
    const int h = static_cast<int>(SendDlgItemMessage(d, IDC_COMBO, CB_GETITEMHEIGHT, 0, 0));
    RECT r;
    GetWindowRect(GetDlgItem(d, IDC_COMBO), &r);
    click_at(POINT{static_cast<INT16>(r.left + 10), static_cast<INT16>(r.bottom + 1 + 2 * h + h / 2)});  // "Blue"
  });
  s.then([](HWND d) {
    RECT r;
    GetWindowRect(GetDlgItem(d, IDC_SCROLL), &r);
    click_at(POINT{static_cast<INT16>(r.right - 3), static_cast<INT16>((r.top + r.bottom) / 2)});
  });
  s.then([](HWND d) {
    char text[32] = {};
    GetDlgItemText(d, IDC_EDIT, text, sizeof text);
    EXPECT_STREQ(text, "hello");
    EXPECT_EQ(IsDlgButtonChecked(d, IDC_CHECK), 1u);
    EXPECT_EQ(IsDlgButtonChecked(d, IDC_ONE), 0u);
    EXPECT_EQ(IsDlgButtonChecked(d, IDC_TWO), 1u);
    EXPECT_EQ(SendDlgItemMessage(d, IDC_LIST, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessage(d, IDC_COMBO, CB_GETCURSEL, 0, 0), 2);
    check_picture("all_controls_dialog_used", d);
  });
  // The menu bar: "File" opened with the mouse, "Reset" chosen from it.
  s.then([](HWND d) {
    RECT w;
    GetWindowRect(d, &w);
    POINT client{0, 0};
    ClientToScreen(d, &client);
    click_at(POINT{static_cast<INT16>(client.x + 10), static_cast<INT16>(client.y - GetSystemMetrics(SM_CYMENU) / 2)});
  });
  s.then([](HWND d) { check_picture("all_controls_dialog_menu", d); });
  s.then([](HWND d) {
    POINT client{0, 0};
    ClientToScreen(d, &client);
    click_at(POINT{static_cast<INT16>(client.x + 20), static_cast<INT16>(client.y + 8)});  // the first item
  });
  s.then([](HWND d) {
    char text[32] = {"?"};
    GetDlgItemText(d, IDC_EDIT, text, sizeof text);
    EXPECT_STREQ(text, "") << "Reset cleared the field";
    PnvInputKeyPress(VK_RETURN);  // the default button
  });
  s.install();
  const int result = DialogBoxParam(instance, MAKEINTRESOURCE(IDD_ALL_CONTROLS), parent(), all_controls_proc, 0);
  PnvSetModalIdleHook(nullptr, nullptr);
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(s.finished());
  // What the dialog heard, the edit field's own traffic left out.
  std::vector<std::pair<WORD, WORD>> heard;
  for (const auto& c : g_heard.commands)
    if (c.first != IDC_EDIT) heard.push_back(c);
  const std::vector<std::pair<WORD, WORD>> expected = {
      {IDC_CHECK, BN_CLICKED},    {IDC_TWO, BN_CLICKED},
      {IDC_LIST, LBN_SETFOCUS},   {IDC_LIST, LBN_SELCHANGE},
      {IDC_LIST, LBN_KILLFOCUS},  {IDC_COMBO, CBN_SETFOCUS},
      {IDC_COMBO, CBN_DROPDOWN},  {IDC_COMBO, CBN_SELCHANGE},
      {IDC_COMBO, CBN_CLOSEUP},   {IDOK, 0},
      {IDC_COMBO, CBN_KILLFOCUS},  // the focus goes with the dialog
  };
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(g_heard.scrolls, (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL}));
  EXPECT_EQ(g_heard.menu_commands, (std::vector<WORD>{IDM_RESET}));
}

}  // namespace
}  // namespace pnv::test
