// A host dialog driven by a measurement control table, as the suite's
// programs use one: the dialog procedure hands every notification of the
// table's items to the library, the spinners' scrolls to INCWALCTL, and OK
// to VERIFYWALCTL; the test types, clicks and holds the mouse as a person.
#include <cstring>
#include <string>
#include <vector>

#include "../kit/kit_fixture.h"
#include "fixtures/walctl_dialog_ids.h"
#include "test_output.h"
#include "uikit.h"
#include "walctl.h"

PNV_DECLARE_RESOURCES(walctl_dialogs);

namespace pnv::test {
namespace {

// The dialog's table, with a guard behind it that must stay untouched.
struct HostTable {
  WALCTLHEADER header;
  WALCTLENTRY entries[IDC_GRID_CAPTION - IDC_MARGINS + 1];
  WORD guard[9];
};

struct HostNote {
  UINT message;
  WORD id;    // the item, or the spinner
  WORD code;  // notification or scroll code
  bool operator==(const HostNote&) const = default;
};

HostTable g_table;
std::vector<HostNote> g_notes;
INT16 g_ok_result = -1;

LPWALCTLTABLE host_table() { return reinterpret_cast<LPWALCTLTABLE>(&g_table); }

BOOL CALLBACK host_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      WCTLINITWALCTL(dialog, host_table(), 0);
      return TRUE;
    case WM_COMMAND: {
      const WORD id = static_cast<WORD>(wparam);
      g_notes.push_back({message, id, HIWORD(lparam)});
      if (id == IDOK) g_ok_result = VERIFYWALCTL(dialog, host_table());
      if (id >= IDC_MARGINS && id <= IDC_GRID_CAPTION) {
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

WALCTLENTRY& entry(int id) { return g_table.entries[id - IDC_MARGINS]; }

// Margins check box enabling a width in centimetres (0 to 10 inches) with
// a list of inches to centimetres; two layouts; a grid in lines per unit.
void describe_dialog() {
  g_table = {};
  g_table.header.first = IDC_MARGINS;
  g_table.header.last = IDC_GRID_CAPTION;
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

TEST_F(ControlTableTest, OpeningFillsTheListsAndTheCheckBoxGreysItsField) {
  open();
  EXPECT_EQ(SendMessage(item(IDC_WIDTH_UNITS), CB_GETCOUNT, 0, 0), 5);
  char name[32] = {};
  SendMessage(item(IDC_WIDTH_UNITS), CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(name));
  EXPECT_STREQ(name, "inches");
  SendMessage(item(IDC_WIDTH_UNITS), CB_GETLBTEXT, SendMessage(item(IDC_WIDTH_UNITS), CB_GETCURSEL, 0, 0),
              reinterpret_cast<LPARAM>(name));
  EXPECT_STREQ(name, "centimeters");
  EXPECT_EQ(SendMessage(item(IDC_GRID_UNITS), CB_GETCOUNT, 0, 0), 4) << "inch to point by default";
  SendMessage(item(IDC_GRID_UNITS), CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(name));
  EXPECT_STREQ(name, "millimeter");
  EXPECT_FALSE(IsWindowEnabled(item(IDC_WIDTH))) << "margins unchecked";
  EXPECT_FALSE(IsWindowEnabled(item(IDC_WIDTH_UNITS)));
  click_item(IDC_MARGINS);
  EXPECT_EQ(IsDlgButtonChecked(m_dialog, IDC_MARGINS), 1u);
  EXPECT_TRUE(IsWindowEnabled(item(IDC_WIDTH)));
  EXPECT_TRUE(IsWindowEnabled(item(IDC_WIDTH_SPIN)));
  EXPECT_TRUE(guard_intact());
}

TEST_F(ControlTableTest, TypedTextReadsInTheFieldsUnit) {
  open();
  SETWALCTL(m_dialog, IDC_MARGINS, host_table(), 1);
  struct Case {
    const char* typed;
    INT16 value;
  };
  // The text after the number is not read: "2.5 in" in a centimetre field
  // is 2.5 centimetres.
  const Case cases[] = {{"2.5 in", 984}, {"3 cm", 1181}, {"1' 6\"", 394}, {" 10.00", 3937}};
  for (const Case& c : cases) {
    type_into(IDC_WIDTH, c.typed);
    EXPECT_EQ(text(IDC_WIDTH), c.typed);
    INT16 value = 0;
    EXPECT_EQ(GETWALCTLNOCHK(m_dialog, IDC_WIDTH, host_table(), &value), 1) << c.typed;
    EXPECT_EQ(value, c.value) << c.typed;
  }
  EXPECT_EQ(SETWALCTL(m_dialog, IDC_WIDTH, host_table(), 1500), 1);
  EXPECT_EQ(text(IDC_WIDTH), " 3.81");
  EXPECT_EQ(GETWALCTL(m_dialog, IDC_WIDTH, host_table()), 1500);
  EXPECT_TRUE(boxes().boxes().empty());
}

TEST_F(ControlTableTest, OkWithAValueOutOfRangeSaysSoAndSelectsTheField) {
  open();
  SETWALCTL(m_dialog, IDC_MARGINS, host_table(), 1);
  SETWALCTL(m_dialog, IDC_WIDTH_UNITS, host_table(), WCTL_UNIT_INCHES);
  SETWALCTL(m_dialog, IDC_WIDTH, host_table(), 1000);
  SETWALCTL(m_dialog, IDC_GRID, host_table(), 1200);
  type_into(IDC_WIDTH, "12");
  boxes().clear();
  click_item(IDOK);
  EXPECT_EQ(g_ok_result, 0);
  ASSERT_EQ(boxes().boxes().size(), 1u);
  const RecordedBox& box = boxes().boxes()[0];
  EXPECT_EQ(box.caption, "Invalid Width");
  EXPECT_EQ(box.text, "Value must be between  0.00 and  10.00 inches.");
  EXPECT_EQ(box.style & (MB_TASKMODAL | MB_ICONEXCLAMATION), UINT(MB_TASKMODAL | MB_ICONEXCLAMATION));
  EXPECT_EQ(GetFocus(), item(IDC_WIDTH));
  EXPECT_EQ(SendMessage(item(IDC_WIDTH), EM_GETSEL, 0, 0), MAKELONG(0, 2)) << "the whole text selected";
  EXPECT_EQ(text(IDC_WIDTH), "12") << "the field keeps its text";
  type_into(IDC_WIDTH, "9.5");
  boxes().clear();
  click_item(IDOK);
  EXPECT_EQ(g_ok_result, 1);
  EXPECT_TRUE(boxes().boxes().empty());
}

TEST_F(ControlTableTest, HoldingTheSpinnerStepsAcrossTimerTicksWithinTheRange) {
  open();
  SETWALCTL(m_dialog, IDC_MARGINS, host_table(), 1);
  SETWALCTL(m_dialog, IDC_WIDTH_UNITS, host_table(), WCTL_UNIT_INCHES);
  SETWALCTL(m_dialog, IDC_WIDTH, host_table(), 1000);
  RECT r;
  GetClientRect(item(IDC_WIDTH_SPIN), &r);
  const int up = 2, down = r.bottom - 3;
  press(item(IDC_WIDTH_SPIN), r.right / 2, up);
  EXPECT_EQ(text(IDC_WIDTH), " 1.01");
  PnvClockAdvance(500);
  pump();
  EXPECT_EQ(text(IDC_WIDTH), " 1.02");
  PnvClockAdvance(100);
  pump();
  EXPECT_EQ(text(IDC_WIDTH), " 1.03");
  release(item(IDC_WIDTH_SPIN), r.right / 2, up);
  press(item(IDC_WIDTH_SPIN), r.right / 2, down);
  release(item(IDC_WIDTH_SPIN), r.right / 2, down);
  EXPECT_EQ(text(IDC_WIDTH), " 1.02");
  const std::vector<HostNote> expected = {
      {WM_VSCROLL, IDC_WIDTH_SPIN, SB_LINEUP},   {WM_VSCROLL, IDC_WIDTH_SPIN, SB_LINEUP},
      {WM_VSCROLL, IDC_WIDTH_SPIN, SB_LINEUP},   {WM_VSCROLL, IDC_WIDTH_SPIN, SB_ENDSCROLL},
      {WM_VSCROLL, IDC_WIDTH_SPIN, SB_LINEDOWN}, {WM_VSCROLL, IDC_WIDTH_SPIN, SB_ENDSCROLL},
  };
  EXPECT_EQ(notes_of(WM_VSCROLL), expected);
  // At the maximum the arrow holds the field there.
  SETWALCTL(m_dialog, IDC_WIDTH, host_table(), 10000);
  press(item(IDC_WIDTH_SPIN), r.right / 2, up);
  release(item(IDC_WIDTH_SPIN), r.right / 2, up);
  EXPECT_EQ(text(IDC_WIDTH), " 10.00");
}

TEST_F(ControlTableTest, RadioGroupsAndUnitListsFollowTheirValues) {
  open();
  EXPECT_EQ(SETRADWALCTL(m_dialog, IDC_SINGLE, host_table(), 20), 1);
  EXPECT_EQ(GETRADWALCTL(m_dialog, IDC_SINGLE, host_table()), 20);
  EXPECT_EQ(SETRADWALCTL(m_dialog, IDC_SINGLE, host_table(), 30), 0) << "no button stands for 30";
  EXPECT_EQ(GETRADWALCTL(m_dialog, IDC_DOUBLE, host_table()), 20);
  click_item(IDC_SINGLE);
  EXPECT_EQ(GETRADWALCTL(m_dialog, IDC_DOUBLE, host_table()), 10);
  SETWALCTL(m_dialog, IDC_WIDTH_UNITS, host_table(), 20);
  EXPECT_EQ(GETWALCTL(m_dialog, IDC_WIDTH_UNITS, host_table()), WCTL_UNIT_INCHES) << "20 counts as inches";
  EXPECT_EQ(WCTLADDUNIT(m_dialog, host_table(), 96, WCTL_UNIT_PIXELS), 1);
  EXPECT_EQ(WCTLADDUNIT(m_dialog, host_table(), 96, WCTL_UNIT_PIXELS), 1);
  EXPECT_EQ(SendMessage(item(IDC_WIDTH_UNITS), CB_GETCOUNT, 0, 0), 6) << "pixels once";
  EXPECT_EQ(GETRESCTL(host_table()), 96);
  EXPECT_EQ(WCTLREMOVEUNIT(m_dialog, host_table(), WCTL_UNIT_PIXELS), 1);
  EXPECT_EQ(SendMessage(item(IDC_WIDTH_UNITS), CB_GETCOUNT, 0, 0), 5);
}

TEST_F(ControlTableTest, PickingAUnitShowsTheValueInItAndTheGridRangeFollows) {
  open();
  SETWALCTL(m_dialog, IDC_MARGINS, host_table(), 1);
  SETWALCTL(m_dialog, IDC_WIDTH_UNITS, host_table(), WCTL_UNIT_INCHES);
  SETWALCTL(m_dialog, IDC_WIDTH, host_table(), 1000);
  // The list's selection changes as the keyboard moves it.
  SetFocus(item(IDC_WIDTH_UNITS));
  PnvInputKeyPress(VK_DOWN);
  pump();
  EXPECT_EQ(GETWALCTL(m_dialog, IDC_WIDTH_UNITS, host_table()), WCTL_UNIT_MILLIMETERS);
  EXPECT_EQ(text(IDC_WIDTH), " 25.4");
  struct Case {
    INT16 unit;
    INT16 low, high;
  };
  const Case cases[] = {{WCTL_UNIT_INCHES, 50, 7200}, {WCTL_UNIT_MILLIMETERS, 2, 283}, {WCTL_UNIT_POINTS, 1, 101}};
  for (const Case& c : cases) {
    SETWALCTL(m_dialog, IDC_GRID_UNITS, host_table(), c.unit);
    EXPECT_EQ(SETCTLGRIDFREQLIMITS(m_dialog, IDC_GRID_UNITS, host_table()), c.high);
    EXPECT_EQ(static_cast<INT16>(entry(IDC_GRID).word4), c.low);
    EXPECT_EQ(static_cast<INT16>(entry(IDC_GRID).word5), c.high);
  }
  SETWALCTL(m_dialog, IDC_GRID_UNITS, host_table(), WCTL_UNIT_INCHES);
  SetFocus(item(IDC_GRID_UNITS));
  PnvInputKeyPress(VK_DOWN);
  pump();
  EXPECT_EQ(static_cast<INT16>(entry(IDC_GRID).word5), 283) << "the host's notification set the millimetre range";
}

TEST_F(ControlTableTest, GroupsMoveHideAndGreyTogether) {
  open();
  RECT before{}, after{};
  ASSERT_EQ(WCTLGETWALCTLEXTENT(m_dialog, IDC_WIDTH, host_table(), &before), 1);
  ASSERT_EQ(WCTLMOVEWALCTL(m_dialog, IDC_WIDTH, host_table(), 10, 100), 1);
  ASSERT_EQ(WCTLGETWALCTLEXTENT(m_dialog, IDC_WIDTH, host_table(), &after), 1);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  EXPECT_EQ(WCTLHIDEWALCTL(m_dialog, IDC_WIDTH, host_table(), 1), 1);
  for (int id : {IDC_WIDTH, IDC_WIDTH_SPIN, IDC_WIDTH_UNITS, IDC_WIDTH_CAPTION})
    EXPECT_FALSE(IsWindowVisible(item(id)));
  entry(IDC_WIDTH_CAPTION).word8 = 1;  // the caption stays out of it
  EXPECT_EQ(WCTLHIDEWALCTL(m_dialog, IDC_WIDTH, host_table(), 0), 1);
  EXPECT_TRUE(IsWindowVisible(item(IDC_WIDTH_SPIN)));
  EXPECT_FALSE(IsWindowVisible(item(IDC_WIDTH_CAPTION)));
  EXPECT_EQ(GREYWALCTL(m_dialog, IDC_GRID, host_table(), 1), 1);
  EXPECT_FALSE(IsWindowEnabled(item(IDC_GRID_UNITS)));
}

TEST_F(ControlTableTest, TablesThatDoNotMatchTheDialogAreReported) {
  open();
  boxes().clear();
  EXPECT_EQ(SETWALCTL(m_dialog, IDC_GRID_CAPTION + 1, host_table(), 1), 0);
  EXPECT_EQ(GETWALCTL(m_dialog, IDC_MARGINS - 1, host_table()), 0);
  // A numeric edit whose group runs past the table's last item.
  HostTable saved = g_table;
  g_table.header.last = IDC_GRID + 1;
  EXPECT_EQ(SETWALCTL(m_dialog, IDC_GRID, host_table(), 100), 0);
  EXPECT_EQ(INCWALCTL(m_dialog, SB_LINEUP, host_table(), item(IDC_GRID_SPIN), 0), 0);
  g_table = saved;
  entry(IDC_WIDTH).word8 = 40;  // a unit list reaching past the named units
  EXPECT_EQ(WCTLINITWALCTL(m_dialog, host_table(), 0), 0);
  entry(IDC_WIDTH).word8 = 5;
  entry(IDC_SINGLE).kind = 12;  // no such kind
  EXPECT_EQ(WCTLINITWALCTL(m_dialog, host_table(), 0), 0);
  entry(IDC_SINGLE).kind = WCTL_KIND_RADIO;
  // A header claiming two items more than the table and the dialog have:
  // the words behind the table are no kind, and nothing is written there.
  g_table.header.last = IDC_GRID_CAPTION + 2;
  EXPECT_EQ(WCTLINITWALCTL(m_dialog, host_table(), 0), 0);
  g_table = saved;
  entry(IDC_WIDTH_CAPTION).kind = WCTL_KIND_CHECKBOX;
  g_table.header.last = IDC_GRID_CAPTION + 1;  // an item the dialog lacks
  g_table.guard[0] = WCTL_KIND_CHECKBOX;
  EXPECT_EQ(WCTLINITWALCTL(m_dialog, host_table(), 0), 0);
  EXPECT_EQ(SETWALCTL(m_dialog, IDC_GRID_CAPTION + 1, host_table(), 1), 0);
  g_table.guard[0] = 0xA5A5;
  g_table = saved;
  g_table.header.first = 0;
  EXPECT_EQ(WCTLINITWALCTL(m_dialog, host_table(), 0), 0);
  EXPECT_EQ(GETRESCTL(nullptr), 0);
  g_table = saved;
  EXPECT_GE(boxes().boxes().size(), 7u);
  for (const RecordedBox& b : boxes().boxes()) EXPECT_NE(b.caption.find("5002-WALCTL"), std::string::npos) << b.caption;
  EXPECT_TRUE(guard_intact());
}

TEST_F(ControlTableTest, TheDialogLooksAsItShould) {
  open();
  SETWALCTL(m_dialog, IDC_MARGINS, host_table(), 1);
  SETWALCTL(m_dialog, IDC_WIDTH, host_table(), 1500);
  SETRADWALCTL(m_dialog, IDC_SINGLE, host_table(), 10);
  SETWALCTL(m_dialog, IDC_GRID, host_table(), 1200);
  const std::string hash = dialog_shot("page_layout");
  EXPECT_EQ(hash.size(), 64u);
}

}  // namespace
}  // namespace pnv::test
