// The kit's look for group boxes, static texts and drop-down combo boxes,
// its colour answers, and a host program's dialog before and after the kit
// redefines its controls.
#include <string>
#include <vector>

#include "bmb.h"
#include "ctlclass_fixture.h"
#include "fixtures/ctlclass_dialog_ids.h"
#include "kit/kit_shared.h"

PNV_DECLARE_RESOURCES(ctlclass_dialogs);

namespace pnv::test {
namespace {

class CtlClassLookTest : public CtlClassTest {};

TEST_F(CtlClassLookTest, ColourAnswers) {
  MemoryCanvas canvas(4, 4, RGB(255, 255, 255));
  const HDC dc = canvas.dc();
  const HBRUSH face = CTLCLASS_GET3DFACEBRUSH();
  struct Case {
    UINT message;
    WORD type;
    bool kit;  // the face brush and the kit's colours; else 0
  };
  const Case cases[] = {
      /* 0 */ {WM_CTLCOLOR, CTLCOLOR_MSGBOX, false},  /* 1 */ {WM_CTLCOLOR, CTLCOLOR_EDIT, false},
      /* 2 */ {WM_CTLCOLOR, CTLCOLOR_LISTBOX, false}, /* 3 */ {WM_CTLCOLOR, CTLCOLOR_BTN, true},
      /* 4 */ {WM_CTLCOLOR, CTLCOLOR_DLG, true},      /* 5 */ {WM_CTLCOLOR, CTLCOLOR_SCROLLBAR, false},
      /* 6 */ {WM_CTLCOLOR, CTLCOLOR_STATIC, true},   /* 7 */ {WM_CTLCOLOR, 7, true},
      /* 8 */ {0x7004, CTLCOLOR_EDIT, true},          /* 9 */ {0x7005, CTLCOLOR_MSGBOX, true},
      /* 10 */ {0x7006, CTLCOLOR_LISTBOX, true},      /* 11 */ {0x7007, CTLCOLOR_BTN, false},
      /* 12 */ {0x7003, CTLCOLOR_BTN, false},         /* 13 */ {WM_PAINT, CTLCOLOR_BTN, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    SetBkMode(dc, OPAQUE);
    // The flag off: nothing, for every message.
    EXPECT_EQ(CTLCLASS_SETCONTROLCOLOREX(c.message, dc, c.type, MAKELPARAM(0, 1)), 0) << "case " << i;
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3)) << "case " << i;
    const HBRUSH answer = CTLCLASS_SETCONTROLCOLOREX(c.message, dc, c.type, 1);
    EXPECT_EQ(answer, c.kit ? face : 0) << "case " << i;
    EXPECT_EQ(GetTextColor(dc), c.kit ? RGB(0, 0, 0) : RGB(1, 2, 3)) << "case " << i;
    EXPECT_EQ(GetBkColor(dc), c.kit ? RGB(192, 192, 192) : RGB(4, 5, 6)) << "case " << i;
    EXPECT_EQ(GetBkMode(dc), c.kit ? TRANSPARENT : OPAQUE) << "case " << i;
  }
}

TEST_F(CtlClassLookTest, GroupBoxesAndTexts) {
  HWND group = make("Button", "Options", BS_GROUPBOX, 10, 10, 150, 80, 100);
  make("Static", "Left text that wraps onto a second line", SS_LEFT, 20, 30, 120, 30, 101);
  make("Static", "Centred", SS_CENTER, 20, 64, 120, 16, 102);
  make("Static", "Right", SS_RIGHT, 180, 10, 100, 16, 103);
  HWND off = make("Button", "Disabled", BS_GROUPBOX, 180, 30, 120, 60, 104);
  make("Static", "Disabled text", SS_LEFT, 190, 50, 100, 16, 105);
  EnableWindow(off, FALSE);
  EnableWindow(GetDlgItem(parent(), 105), FALSE);
  CTLCLASS_PERSREDEFINECTLCLASSES(parent(), 0, 1);
  InvalidateRect(parent(), nullptr, TRUE);
  expect_shot("ctlclass_group_static");
  // A shorter caption set at once: the old one's end is mended.
  SetWindowText(group, "Grid");
  char text[16];
  GetWindowText(group, text, sizeof text);
  EXPECT_STREQ(text, "Grid");
  expect_shot("ctlclass_group_new_caption");
  InvalidateRect(group, nullptr, TRUE);
  EXPECT_EQ(shot("ctlclass_group_repainted"), shot("ctlclass_group_new_caption")) << "drawn at once as painted";
}

// A text that gets shorter leaves nothing of the longer one behind: the
// picture is the one of a text made short from the start.
TEST_F(CtlClassLookTest, AShorterTextLeavesNothingOfTheLongerOne) {
  HWND label = make("Static", "inches", SS_LEFT, 20, 20, 80, 16, 101);
  CTLCLASS_PERSREDEFINECTLCLASSES(parent(), 0, 1);
  InvalidateRect(parent(), nullptr, TRUE);
  shot("ctlclass_static_long");
  SetWindowText(label, "mm");
  const auto changed = shot("ctlclass_static_shortened");
  DestroyWindow(label);
  make("Static", "mm", SS_LEFT, 20, 20, 80, 16, 101);
  CTLCLASS_PERSREDEFINECTLCLASSES(parent(), 0, 1);
  InvalidateRect(parent(), nullptr, TRUE);
  EXPECT_EQ(changed, shot("ctlclass_static_short"));
}

TEST_F(CtlClassLookTest, DropDownComboOnTheFace) {
  HWND combo = make("ComboBox", "", CBS_DROPDOWN | WS_VSCROLL, 20, 20, 120, 80, 200);
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Letter"));
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Legal"));
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  CTLCLASS_PERSREDEFINECTLCLASSES(parent(), 0, 1);
  InvalidateRect(combo, nullptr, TRUE);
  expect_shot("ctlclass_combo");
  // It still works as a combo box, with the extended interface: the down
  // arrow drops the list instead of changing the selection.
  SetFocus(combo);
  key_down(VK_DOWN);
  key_up(VK_DOWN);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
  SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

// The host program's dialog procedure: the kit's controls and colours, and
// the preview button drawn as a bitmap button.
bool g_redefine = false;

BOOL CALLBACK host_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      if (g_redefine) CTLCLASS_PERSREDEFINECTLCLASSES(dialog, 0, 1);
      HWND spin = GetDlgItem(dialog, IDC_MARGIN_SPIN);
      if (g_redefine) CTLCLASS_REDEFNUMBOXSCROLLBAR(spin, 0);
      const char* sizes[] = {"Letter", "Legal", "A4"};
      for (const char* s : sizes) SendDlgItemMessage(dialog, IDC_UNITS, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
      SendDlgItemMessage(dialog, IDC_UNITS, CB_SETCURSEL, 0, 0);
      SetDlgItemText(dialog, IDC_MARGIN, "0.50 in");
      CheckDlgButton(dialog, IDC_GUIDES, 1);
      CheckDlgButton(dialog, IDC_SNAP, 2);
      CheckRadioButton(dialog, IDC_PORTRAIT, IDC_LANDSCAPE, IDC_PORTRAIT);
      CheckRadioButton(dialog, IDC_INCHES, IDC_POINTS, IDC_POINTS);
      return TRUE;
    }
    case WM_CTLCOLOR:
      return static_cast<BOOL>(
          CTLCLASS_SETCONTROLCOLOREX(message, static_cast<HDC>(wparam), HIWORD(lparam), g_redefine ? 1 : 0));
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      const WORD state = (item->itemState & ODS_SELECTED) != 0 ? 1 : 0;
      BMBDRAW3DBITMAPBUTTON(pnv::utl::kit::kit_button_registry(), item->hDC, &item->rcItem, 3008, state);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

TEST_F(CtlClassLookTest, AHostDialogBeforeAndAfterRedefinition) {
  const HINSTANCE instance = PNV_RESOURCE_HOOK(ctlclass_dialogs)("CTLTEST");
  ASSERT_NE(instance, 0);
  std::vector<std::string> hashes;
  for (const bool redefine : {false, true}) {
    g_redefine = redefine;
    // From the template directly, so that the test gives the resource back.
    const HRSRC found = FindResource(instance, MAKEINTRESOURCE(IDD_HOST), RT_DIALOG);
    const HGLOBAL loaded = LoadResource(instance, found);
    HWND dialog = CreateDialogIndirect(instance, LockResource(loaded), parent(), host_dialog_proc);
    UnlockResource(loaded);
    FreeResource(loaded);
    ASSERT_NE(dialog, 0);
    ShowWindow(dialog, SW_SHOWNORMAL);
    PnvPumpAddDialog(dialog);
    pump();
    const HWND snap = GetDlgItem(dialog, IDC_SNAP);
    EXPECT_EQ(GetWindowLong(snap, GWL_WNDPROC) == PNV_PROC_LONG(CTLCLASS_RADIOBUTTONCLASSPROC), redefine);
    expect_window_shot(dialog, redefine ? "host_dialog_redefined" : "host_dialog_standard");
    if (redefine) {
      // The dialog still works as one: a click on "Landscape" moves the
      // radio group, one on the three-state box moves it on, and the space
      // bar on the focused "Rulers" ticks it.
      click(GetDlgItem(dialog, IDC_LANDSCAPE), 6, 8);
      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_LANDSCAPE), 1u);
      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PORTRAIT), 0u);
      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_INCHES), 0u) << "the other group is left alone";
      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_POINTS), 1u);
      click(snap, 6, 8);
      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SNAP), 0u);
      SetFocus(GetDlgItem(dialog, IDC_RULERS));
      key_down(VK_SPACE);
      key_up(VK_SPACE);
      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_RULERS), 1u);
      expect_window_shot(dialog, "host_dialog_redefined_used");
    }
    PnvPumpRemoveDialog(dialog);
    DestroyWindow(dialog);
    pump();
  }
  g_redefine = false;
}

}  // namespace
}  // namespace pnv::test
