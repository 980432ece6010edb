// Measurement controls on a host dialog, used as a person would.
#include "control_fixture.h"
#include "foundation/library_instance.h"
#include "utils.h"

namespace pnv::test {
namespace {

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
  // The three-state "Snap" shows grey while the margins are off and gets
  // its own check back when they come on again.
  click_item(IDC_SNAP);
  EXPECT_EQ(IsDlgButtonChecked(m_dialog, IDC_SNAP), 1u);
  click_item(IDC_MARGINS);
  EXPECT_FALSE(IsWindowEnabled(item(IDC_SNAP)));
  EXPECT_EQ(IsDlgButtonChecked(m_dialog, IDC_SNAP), 2u);
  EXPECT_EQ(GETWALCTL(m_dialog, IDC_SNAP, host_table()), 0) << "only a full check counts";
  click_item(IDC_MARGINS);
  EXPECT_TRUE(IsWindowEnabled(item(IDC_SNAP)));
  EXPECT_EQ(IsDlgButtonChecked(m_dialog, IDC_SNAP), 1u);
  EXPECT_EQ(GETWALCTL(m_dialog, IDC_SNAP, host_table()), 1);
  const std::vector<HostNote> clicks = {
      {WM_COMMAND, IDC_MARGINS, BN_CLICKED},
      {WM_COMMAND, IDC_SNAP, BN_CLICKED},
      {WM_COMMAND, IDC_MARGINS, BN_CLICKED},
      {WM_COMMAND, IDC_MARGINS, BN_CLICKED},
  };
  EXPECT_EQ(notes_of(WM_COMMAND), clicks);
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
    g_notes.clear();
    type_into(IDC_WIDTH, c.typed);
    // Each key replaces or extends the text: the edit tells the host, which
    // hands it on, and the table marks the field as typed.
    std::vector<HostNote> expected;
    if (&c == cases) expected.push_back({WM_COMMAND, IDC_WIDTH, EN_SETFOCUS});
    for (size_t k = 0; k < std::strlen(c.typed); ++k) {
      expected.push_back({WM_COMMAND, IDC_WIDTH, EN_UPDATE});
      expected.push_back({WM_COMMAND, IDC_WIDTH, EN_CHANGE});
    }
    EXPECT_EQ(notes_of(WM_COMMAND), expected) << c.typed;
    EXPECT_EQ(entry(IDC_WIDTH_SPIN).word4, 1) << "the typed flag";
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
  EXPECT_EQ(SETWALCTL(m_dialog, IDC_SNAP + 1, host_table(), 1), 0);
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
  g_table.header.last = IDC_SNAP + 2;
  EXPECT_EQ(WCTLINITWALCTL(m_dialog, host_table(), 0), 0);
  g_table = saved;
  entry(IDC_WIDTH_CAPTION).kind = WCTL_KIND_CHECKBOX;
  g_table.header.last = IDC_SNAP + 1;  // an item the dialog lacks
  g_table.guard[0] = WCTL_KIND_CHECKBOX;
  EXPECT_EQ(WCTLINITWALCTL(m_dialog, host_table(), 0), 0);
  EXPECT_EQ(SETWALCTL(m_dialog, IDC_SNAP + 1, host_table(), 1), 0);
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

}  // namespace
}  // namespace pnv::test

namespace pnv::test {
namespace {

// Scale factor, unit override and unit changes made by the host.
TEST_F(ControlTableTest, ScaleFactorsAndUnitsSetByTheHost) {
  open();
  SETWALCTL(m_dialog, IDC_WIDTH_UNITS, host_table(), WCTL_UNIT_INCHES);
  // Only the length field with a plain list takes the scale; the grid's
  // singular list keeps it out. The override stays off a kind-6 list.
  EXPECT_EQ(WCTLSETSCALEFACTOR(host_table(), 10, WCTL_UNIT_POINTS), IDC_SNAP + 1);
  EXPECT_EQ(WCTLGETSCALEFACTOR(host_table(), IDC_WIDTH), 10);
  EXPECT_EQ(WCTLGETSCALEFACTOR(host_table(), IDC_GRID), 1);
  EXPECT_EQ(entry(IDC_WIDTH_UNITS).word7, 0) << "no override for the width";
  SETWALCTL(m_dialog, IDC_WIDTH, host_table(), 1000);
  EXPECT_EQ(text(IDC_WIDTH), " 10.00") << "1 inch at a scale of 10";
  EXPECT_EQ(SETUNITCTL(m_dialog, IDC_WIDTH, host_table(), WCTL_UNIT_MILLIMETERS), WCTL_UNIT_MILLIMETERS);
  EXPECT_EQ(GETUNITCTL(m_dialog, IDC_WIDTH, host_table()), WCTL_UNIT_MILLIMETERS);
  EXPECT_EQ(text(IDC_WIDTH), " 254.0");
  EXPECT_EQ(SETUNITCTL(m_dialog, IDC_GRID, host_table(), WCTL_UNIT_POINTS), WCTL_UNIT_INCHES)
      << "a singular list keeps its unit";
  EXPECT_EQ(WCTLINITCOMBOBOX(m_dialog, IDC_WIDTH_UNITS, 0, 0, "furlongs"), 5);
  EXPECT_EQ(SETWINDOWTEXTWALCTL(m_dialog, IDC_WIDTH_CAPTION, "&Breadth:"), 1);
  EXPECT_EQ(text(IDC_WIDTH_CAPTION), "&Breadth:");
  // The width's group after the OK button, in order.
  ASSERT_EQ(WCTLSETWALCTLZORDER(m_dialog, IDC_WIDTH, host_table(), item(IDOK)), 1);
  HWND next = GetWindow(item(IDOK), GW_HWNDNEXT);
  for (int id : {IDC_WIDTH, IDC_WIDTH_SPIN, IDC_WIDTH_UNITS, IDC_WIDTH_CAPTION}) {
    EXPECT_EQ(next, item(id)) << id;
    next = GetWindow(next, GW_HWNDNEXT);
  }
  EXPECT_EQ(WCTLINITWALCTLEXT(m_dialog, host_table(), 0, 1, 72), 1);
  EXPECT_EQ(GETRESCTL(host_table()), 72);
  EXPECT_EQ(SendMessage(item(IDC_WIDTH_UNITS), CB_GETCOUNT, 0, 0), 6) << "refilled, with pixels";
}

// A field holding a 64-bit real: set and read through its text; the
// integer calls refuse it as a program error.
TEST_F(ControlTableTest, ARealValuedFieldKeepsItsValueInItsText) {
  open();
  entry(IDC_WIDTH_UNITS).value = WCTL_UNIT_REAL;
  ASSERT_EQ(CTLSETDOUBLENUMBOXVAL(m_dialog, IDC_WIDTH, host_table(), 2.5), 1);
  EXPECT_EQ(text(IDC_WIDTH), "2.50000000000000");
  double real = 0;
  EXPECT_EQ(WCTLGETDOUBLENUMBOXVAL(m_dialog, IDC_WIDTH, host_table(), &real), 1);
  EXPECT_EQ(real, 2.5);
  SETWALCTL(m_dialog, IDC_MARGINS, host_table(), 1);
  type_into(IDC_WIDTH, "-0.125");
  EXPECT_EQ(WCTLGETDOUBLENUMBOXVAL(m_dialog, IDC_WIDTH, host_table(), &real), 1);
  EXPECT_EQ(real, -0.125);
  boxes().clear();
  EXPECT_EQ(SETWALCTL(m_dialog, IDC_WIDTH, host_table(), 3), 0);
  EXPECT_EQ(CTLSETDOUBLENUMBOXVAL(m_dialog, IDC_GRID, host_table(), 1.0), 0) << "not a real-valued field";
  EXPECT_EQ(boxes().boxes().size(), 2u);
  EXPECT_EQ(text(IDC_WIDTH), "-0.125");
}

// The library's own table for the Format Definition dialog's kind buttons.
TEST_F(ControlTableTest, TheFormatKindTableIsOneRadioGroup) {
  HGLOBAL resource = 0;
  void* data = nullptr;
  ASSERT_NE(VRNGETRESOURCE(utl::library_instance(), 0, 0, 1210, &resource, &data), nullptr);
  EXPECT_EQ(
      SizeofResource(utl::library_instance(), FindResource(utl::library_instance(), MAKEINTRESOURCE(1210), RT_RCDATA)),
      96u);
  const auto* kinds = static_cast<const WALCTLTABLE*>(data);
  EXPECT_EQ(kinds->header.first, 1201);
  EXPECT_EQ(kinds->header.last, 1204);
  for (int i = 0; i < 4; ++i) {
    const WALCTLENTRY& e = kinds->entries[i];
    EXPECT_EQ(e.kind, WCTL_KIND_RADIO);
    EXPECT_EQ(e.value, 1201 + i);
    EXPECT_EQ(e.word4, 1201);
    EXPECT_EQ(e.word5, 1204);
  }
  VRNFREERESOURCE(resource);
}

}  // namespace
}  // namespace pnv::test
