// A host dialog driven by a measurement control table, as the suite's
// programs use one: the dialog procedure hands every notification of the
// table's items to the library, the spinners' scrolls to INCWALCTL, and OK
// to VERIFYWALCTL; the tests type, click and hold the mouse as a person.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "../kit/kit_fixture.h"
#include "ctlclass.h"
#include "fixtures/walctl_dialog_ids.h"
#include "test_output.h"
#include "uikit.h"
#include "walctl.h"

PNV_DECLARE_RESOURCES(walctl_dialogs);

namespace pnv::test {

// The dialog's table, with a guard behind it that must stay untouched.
struct HostTable {
  WALCTLHEADER header;
  WALCTLENTRY entries[IDC_SNAP - IDC_MARGINS + 1];
  WORD guard[9];
};

struct HostNote {
  UINT message;
  WORD id;    // the item, or the spinner
  WORD code;  // notification or scroll code
  bool operator==(const HostNote&) const = default;
};

inline HostTable g_table;
inline std::vector<HostNote> g_notes;
inline INT16 g_ok_result = -1;

inline LPWALCTLTABLE host_table() { return reinterpret_cast<LPWALCTLTABLE>(&g_table); }

inline BOOL CALLBACK host_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      WCTLINITWALCTL(dialog, host_table(), 0);
      return TRUE;
    case WM_CTLCOLOR:
      return static_cast<BOOL>(CTLCLASS_SETCONTROLCOLOREX(message, static_cast<HDC>(wparam), HIWORD(lparam), 1));
    case WM_COMMAND: {
      const WORD id = static_cast<WORD>(wparam);
      g_notes.push_back({message, id, HIWORD(lparam)});
      if (id == IDOK) g_ok_result = VERIFYWALCTL(dialog, host_table());
      if (id >= IDC_MARGINS && id <= IDC_SNAP) {
        UPDATEWALCTL(dialog, static_cast<INT16>(id), host_table(), static_cast<DWORD>(lparam));
        UPDATECTLGRIDFREQLIMITS(dialog, static_cast<INT16>(id), host_table(), HIWORD(lparam), 0);
      }
      return TRUE;
    }
    case WM_VSCROLL: {
      const HWND bar = static_cast<HWND>(HIWORD(lparam));
      g_notes.push_back({message, static_cast<WORD>(GetDlgCtrlID(bar)), static_cast<WORD>(wparam)});
      INCWALCTL(dialog, static_cast<INT16>(wparam), host_table(), bar, 0);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

inline WALCTLENTRY& entry(int id) { return g_table.entries[id - IDC_MARGINS]; }

// Margins check box enabling a width in centimetres (0 to 10 inches) with
// a list of inches to centimetres; two layouts; a grid in lines per unit.
inline void describe_dialog() {
  g_table = {};
  g_table.header.first = IDC_MARGINS;
  g_table.header.last = IDC_SNAP;
  entry(IDC_MARGINS) = {WCTL_KIND_CHECKBOX, 0, 0, 0, 0, 0, 0, 0, 0};
  entry(IDC_WIDTH) = {WCTL_KIND_NUMEDIT, IDC_MARGINS, 0, 1, 0, 10000, 0, 1, 5};  // words 7, 8: units the list shows
  entry(IDC_WIDTH_SPIN) = {WCTL_KIND_SPIN, IDC_MARGINS, 0, 0, 0, 0, 0, 0, 0};
  entry(IDC_WIDTH_UNITS) = {WCTL_KIND_UNITLIST, IDC_MARGINS, 0, WCTL_UNIT_CENTIMETERS, 0, 0, 0, 0, 0};
  entry(IDC_WIDTH_CAPTION) = {WCTL_KIND_NONE, 0, 0, 0, 0, 0, 0, 0, 0};
  entry(IDC_SINGLE) = {WCTL_KIND_RADIO, 0, 0, 10, IDC_SINGLE, IDC_DOUBLE, 0, 0, 0};
  entry(IDC_DOUBLE) = {WCTL_KIND_RADIO, 0, 0, 20, IDC_SINGLE, IDC_DOUBLE, 0, 0, 0};
  entry(IDC_GRID) = {WCTL_KIND_NUMEDIT, 0, 0, 1, 50, 7200, 0, 0, 0};
  entry(IDC_GRID_SPIN) = {WCTL_KIND_SPIN, 0, 0, 0, 0, 0, 0, 0, 0};
  entry(IDC_GRID_UNITS) = {WCTL_KIND_SINGULARLIST, 0, 0, WCTL_UNIT_INCHES, 0, 0, 0, 0, 0};
  entry(IDC_GRID_CAPTION) = {WCTL_KIND_NONE, 0, 0, 0, 0, 0, 0, 0, 0};
  entry(IDC_SNAP) = {WCTL_KIND_CHECKBOX, IDC_MARGINS, 0, 1, 0, 0, 0, 0, 0};  // three-state
  for (WORD& w : g_table.guard) w = 0xA5A5;
}

class ControlTableTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(UI_INIT(), 1);
    describe_dialog();
    g_notes.clear();
    g_ok_result = -1;
  }
  void TearDown() override {
    if (m_dialog) {
      PnvPumpRemoveDialog(m_dialog);
      DestroyWindow(m_dialog);
    }
    pump();
    UI_SHUTDOWN();
    KitTest::TearDown();
  }

  void open() {
    const HINSTANCE instance = PNV_RESOURCE_HOOK(walctl_dialogs)("WALTEST");
    ASSERT_NE(instance, 0);
    const HRSRC found = FindResource(instance, MAKEINTRESOURCE(IDD_MEASURE), RT_DIALOG);
    const HGLOBAL loaded = LoadResource(instance, found);
    m_dialog = CreateDialogIndirect(instance, LockResource(loaded), parent(), host_proc);
    UnlockResource(loaded);
    FreeResource(loaded);
    ASSERT_NE(m_dialog, 0);
    ShowWindow(m_dialog, SW_SHOWNORMAL);
    PnvPumpAddDialog(m_dialog);
    pump();
    g_notes.clear();
  }
  HWND item(int id) const { return GetDlgItem(m_dialog, id); }
  std::string text(int id) const {
    char buffer[64] = {};
    GetDlgItemText(m_dialog, id, buffer, sizeof buffer);
    return buffer;
  }
  void click_item(int id) {
    RECT r;
    GetClientRect(item(id), &r);
    press(item(id), 4, r.bottom / 2);
    release(item(id), 4, r.bottom / 2);
  }
  // Clicks into the field, selects all it holds and types over it.
  void type_into(int id, const char* typed) {
    click_item(id);
    SendMessage(item(id), EM_SETSEL, 0, MAKELONG(0, -1));
    PnvInputText(typed);
    pump();
  }
  std::vector<HostNote> notes_of(UINT message) const {
    std::vector<HostNote> out;
    for (const HostNote& n : g_notes)
      if (n.message == message) out.push_back(n);
    return out;
  }
  bool guard_intact() const {
    for (WORD w : g_table.guard)
      if (w != 0xA5A5) return false;
    return true;
  }
  std::string dialog_shot(const char* name) {
    pump();
    UpdateWindow(m_dialog);
    const auto path = test_output_dir("walctl") / (std::string(name) + ".png");
    EXPECT_TRUE(PnvDisplayScreenshotWindow(path.c_str(), m_dialog));
    RECT r;
    GetWindowRect(m_dialog, &r);
    HDC screen = GetDC(0);
    MemoryCanvas canvas(r.right - r.left, r.bottom - r.top, RGB(0, 0, 0));
    BitBlt(canvas.dc(), 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(0, screen);
    return canvas.hash();
  }

  HWND m_dialog = 0;
};

}  // namespace pnv::test
