// Check boxes and radio buttons redefined by the kit, driven with the mouse
// and the space bar as a person would.
#include <string>
#include <vector>

#include "ctlclass_fixture.h"

namespace pnv::test {
namespace {

constexpr DWORD kBs3State = 0x05L;

class CtlClassButtonTest : public CtlClassTest {
 protected:
  // A kit button of this style, 120 x 20 at (10, y).
  HWND kit_button(const char* text, DWORD style, int y, int id) {
    HWND b = make("Button", text, style | WS_TABSTOP, 10, y, 120, 20, id);
    CTLCLASS_REDEFINECONTROLCLASSES(parent(), 0, 1);
    pump();
    return b;
  }
  std::vector<Note> commands_from(WORD id) {
    std::vector<Note> out;
    for (const Note& n : notes())
      if (n.message == WM_COMMAND && n.wparam == id) out.push_back(n);
    return out;
  }
};

TEST_F(CtlClassButtonTest, RedefinitionPicksControlsByClassAndStyle) {
  struct Case {
    const char* class_name;
    DWORD style;
    WNDPROC expected;  // null: the control keeps its own procedure
  };
  const Case cases[] = {
      {"Button", BS_GROUPBOX, CTLCLASS_GROUPCLASSPROC},
      {"Button", BS_CHECKBOX, CTLCLASS_RADIOBUTTONCLASSPROC},
      {"Button", BS_AUTOCHECKBOX, CTLCLASS_RADIOBUTTONCLASSPROC},
      {"Button", BS_RADIOBUTTON, CTLCLASS_RADIOBUTTONCLASSPROC},
      {"Button", kBs3State, CTLCLASS_RADIOBUTTONCLASSPROC},
      {"Button", BS_AUTO3STATE, CTLCLASS_RADIOBUTTONCLASSPROC},
      {"Button", BS_AUTORADIOBUTTON, CTLCLASS_RADIOBUTTONCLASSPROC},
      {"Button", BS_PUSHBUTTON, nullptr},
      {"Button", BS_DEFPUSHBUTTON, nullptr},
      {"Button", BS_OWNERDRAW, nullptr},
      {"Static", SS_LEFT, CTLCLASS_STATICCLASSPROC},
      {"Static", SS_CENTER, CTLCLASS_STATICCLASSPROC},
      {"Static", SS_RIGHT, CTLCLASS_STATICCLASSPROC},
      {"Static", SS_BLACKRECT, nullptr},
      {"ComboBox", CBS_DROPDOWN, CTLCLASS_COMBOBOXCLASSPROC},
      {"ComboBox", CBS_DROPDOWNLIST, nullptr},
      {"ComboBox", CBS_SIMPLE, nullptr},
      {"Edit", ES_LEFT, nullptr},
  };
  std::vector<std::pair<HWND, LONG>> made;
  int id = 100;
  for (const Case& c : cases) {
    HWND w = make(c.class_name, "x", c.style, 0, 0, 60, 20, id++);
    made.push_back({w, GetWindowLong(w, GWL_WNDPROC)});
  }
  // Without the subclass flag nothing changes hands; with it, the table.
  CTLCLASS_REDEFINECONTROLCLASSES(parent(), 0, 0);
  for (const auto& [w, own] : made) EXPECT_EQ(GetWindowLong(w, GWL_WNDPROC), own);
  EXPECT_EQ(CTLCLASS_REDEFINECONTROLCLASSES(parent(), 0, 1), TRUE);
  for (size_t i = 0; i < made.size(); ++i) {
    const LONG expected = cases[i].expected != nullptr ? PNV_PROC_LONG(cases[i].expected) : made[i].second;
    EXPECT_EQ(GetWindowLong(made[i].first, GWL_WNDPROC), expected) << "case " << i << " " << cases[i].class_name;
  }
  // Every combo box gets the extended interface, redefined or not.
  for (size_t i = 0; i < made.size(); ++i) {
    if (std::string(cases[i].class_name) == "ComboBox") {
      EXPECT_EQ(SendMessage(made[i].first, CB_GETEXTENDEDUI, 0, 0), TRUE) << "case " << i;
    }
  }
}

TEST_F(CtlClassButtonTest, ThePersonalFormSetsTheFontAndSparesControl1000) {
  HWND spared = make("Button", "Spared", BS_AUTOCHECKBOX, 0, 0, 80, 20, 1000);
  HWND other = make("Button", "Other", BS_AUTOCHECKBOX, 0, 30, 80, 20, 1001);
  const LONG own = GetWindowLong(spared, GWL_WNDPROC);
  CTLCLASS_PERSREDEFINECTLCLASSES(parent(), 0, 1);
  EXPECT_EQ(GetWindowLong(spared, GWL_WNDPROC), own);
  EXPECT_EQ(GetWindowLong(other, GWL_WNDPROC), PNV_PROC_LONG(CTLCLASS_RADIOBUTTONCLASSPROC));
  for (HWND w : {spared, other})
    EXPECT_EQ(static_cast<HFONT>(SendMessage(w, WM_GETFONT, 0, 0)), CTLCLASS_GETDIALOGFONT());
  // The plain form changes no font.
  HWND third = make("Button", "Third", BS_AUTOCHECKBOX, 0, 60, 80, 20, 1002);
  const HFONT before = static_cast<HFONT>(SendMessage(third, WM_GETFONT, 0, 0));
  CTLCLASS_REDEFINECONTROLCLASSES(parent(), 0, 1);
  EXPECT_EQ(static_cast<HFONT>(SendMessage(third, WM_GETFONT, 0, 0)), before);
}

TEST_F(CtlClassButtonTest, ClicksToggleAutomaticBoxesAndTellTheParent) {
  struct Case {
    DWORD style;
    std::vector<int> states;  // after each of three clicks
  };
  const Case cases[] = {
      /* 0 */ {BS_AUTOCHECKBOX, {1, 0, 1}},
      /* 1 */ {BS_CHECKBOX, {-1, -1, -1}},  // the parent decides; the kit sets nothing
      /* 2 */ {BS_AUTO3STATE, {1, 2, 0}},
      /* 3 */ {BS_AUTORADIOBUTTON, {1, 1, 1}},
      /* 4 */ {BS_RADIOBUTTON, {-1, -1, -1}},
  };
  int id = 300;
  for (const Case& c : cases) {
    notes().clear();
    HWND b = kit_button("Label", c.style, 10, id);
    for (size_t i = 0; i < c.states.size(); ++i) {
      click(b, 8, 10);
      EXPECT_EQ(stored_state(b), c.states[i]) << "case " << id - 300 << " click " << i;
    }
    const std::vector<Note> expected(3, Note{WM_COMMAND, static_cast<WPARAM>(id), 0, 0});
    EXPECT_EQ(commands_from(static_cast<WORD>(id)), expected) << "case " << id - 300;
    DestroyWindow(b);
    ++id;
  }
}

TEST_F(CtlClassButtonTest, AReleaseOutsideCountsForNothingButTheSpaceBarAlwaysCounts) {
  HWND b = kit_button("&Guides", BS_AUTOCHECKBOX, 10, 400);
  HWND other = kit_button("Other", BS_AUTOCHECKBOX, 40, 401);
  press(b, 8, 10);
  EXPECT_EQ(GetCapture(), b);
  EXPECT_EQ(GetFocus(), b);
  move_to(b, 200, 10);  // off the control: the mark shows unpressed
  release(b, 200, 10);
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(stored_state(b), -1);
  EXPECT_TRUE(commands_from(400).empty());

  // Down and back in before the release: it counts.
  press(b, 8, 10);
  move_to(b, 200, 10);
  move_to(b, 30, 10);
  release(b, 30, 10);
  EXPECT_EQ(stored_state(b), 1);
  EXPECT_EQ(commands_from(400).size(), 1u);

  // The space bar toggles the focused box; a repeat of the key is one press.
  SetFocus(other);
  pump();
  key_down(VK_SPACE);
  key_down(VK_SPACE);
  EXPECT_EQ(GetCapture(), other);
  key_up(VK_SPACE);
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(stored_state(other), 1);
  EXPECT_EQ(commands_from(401).size(), 1u);
}

TEST_F(CtlClassButtonTest, CheckMessagesAndTheStateProperty) {
  HWND one = kit_button("One", BS_AUTORADIOBUTTON | WS_GROUP, 10, 500);
  HWND two = kit_button("Two", BS_AUTORADIOBUTTON, 40, 501);
  HWND plain = kit_button("Plain", BS_RADIOBUTTON, 70, 502);
  HWND next_group = kit_button("Next", BS_AUTORADIOBUTTON | WS_GROUP, 100, 503);

  // Never set: the button's own procedure answers, with what it was told
  // before the kit took over.
  EXPECT_EQ(stored_state(one), -1);
  EXPECT_EQ(SendMessage(one, CTLCLASS_GETCHECK, 0, 0), 0);
  WNDCLASS button{};
  ASSERT_TRUE(GetClassInfo(0, "Button", &button));
  CallWindowProc(button.lpfnWndProc, one, BM_SETCHECK, 1, 0);
  EXPECT_EQ(stored_state(one), -1);
  EXPECT_EQ(SendMessage(one, CTLCLASS_GETCHECK, 0, 0), 1);
  SendMessage(next_group, CTLCLASS_SETCHECK, 1, 0);

  SendMessage(one, CTLCLASS_SETCHECK, 1, 0);
  SendMessage(two, CTLCLASS_SETCHECK, 1, 0);  // an automatic radio button clears its group
  EXPECT_EQ(SendMessage(one, CTLCLASS_GETCHECK, 0, 0), 0);
  EXPECT_EQ(SendMessage(two, CTLCLASS_GETCHECK, 0, 0), 1);
  EXPECT_EQ(SendMessage(next_group, CTLCLASS_GETCHECK, 0, 0), 1) << "another group is left alone";

  SendMessage(plain, CTLCLASS_SETCHECK, 1, 0);  // a plain radio button clears nothing
  EXPECT_EQ(SendMessage(two, CTLCLASS_GETCHECK, 0, 0), 1);
  EXPECT_EQ(SendMessage(plain, CTLCLASS_GETCHECK, 0, 0), 1);
  EXPECT_EQ(stored_state(plain), 1);

  SendMessage(one, CTLCLASS_SETCHECK, 2, 0);
  EXPECT_EQ(SendMessage(one, CTLCLASS_GETCHECK, 0, 0), 2);
  EXPECT_EQ(SendMessage(one, CTLCLASS_GETSTATE, 0, 0), 0);
  EXPECT_EQ(SendMessage(one, CTLCLASS_SETSTATE, 1, 0), 1);
  EXPECT_EQ(SendMessage(one, CTLCLASS_GETSTATE, 0, 0), 0);

  // The dialog helpers go through the same messages.
  CheckRadioButton(parent(), 500, 502, 500);
  EXPECT_EQ(IsDlgButtonChecked(parent(), 500), 1u);
  EXPECT_EQ(IsDlgButtonChecked(parent(), 501), 0u);

  DestroyWindow(one);
  EXPECT_EQ(GetProp(one, CTLCLASS_STATE_PROPERTY), 0);
}

TEST_F(CtlClassButtonTest, FocusShowsAFocusRectangleAroundTheLabel) {
  HWND a = kit_button("&Guides && rulers", BS_AUTOCHECKBOX, 10, 600);
  HWND b = kit_button("Other", BS_AUTOCHECKBOX, 40, 601);
  SetFocus(0);
  pump();
  const std::string unfocused = shot("ctlclass_focus_none");
  SetFocus(a);
  pump();
  expect_shot("ctlclass_focus_guides");
  SetFocus(b);  // the focus moves on: its rectangle moves with it
  pump();
  EXPECT_NE(shot("ctlclass_focus_other"), unfocused);
  SetFocus(0);
  pump();
  EXPECT_EQ(shot("ctlclass_focus_none_again"), unfocused) << "the focus rectangle went away again";
}

TEST_F(CtlClassButtonTest, EveryMarkInEveryState) {
  struct Row {
    const char* text;
    DWORD style;
    int state;
  };
  const Row rows[] = {
      {"Check off", BS_AUTOCHECKBOX, 0}, {"Check on", BS_AUTOCHECKBOX, 1}, {"Check mixed", BS_AUTO3STATE, 2},
      {"Radio off", BS_RADIOBUTTON, 0},  {"Radio on", BS_RADIOBUTTON, 1},
  };
  std::vector<HWND> buttons;
  int y = 6;
  int id = 700;
  for (const Row& r : rows) {
    HWND b = make("Button", r.text, r.style, 10, y, 110, 20, id);
    HWND pressed = make("Button", r.text, r.style, 130, y, 110, 20, id + 100);
    HWND disabled = make("Button", r.text, r.style, 240, y, 110, 20, id + 200);
    EnableWindow(disabled, FALSE);
    buttons.insert(buttons.end(), {b, pressed, disabled});
    y += 24;
    ++id;
  }
  CTLCLASS_REDEFINECONTROLCLASSES(parent(), 0, 1);
  for (size_t i = 0; i < buttons.size(); ++i) SendMessage(buttons[i], CTLCLASS_SETCHECK, rows[i / 3].state, 0);
  pump();
  expect_shot("ctlclass_marks_unpressed");
  // Hold each middle one down in turn; the picture shows the last held.
  for (size_t i = 1; i < buttons.size(); i += 3) {
    press(buttons[i], 8, 10);
    const std::string name = "ctlclass_marks_pressed_" + std::to_string(i / 3);
    expect_shot(name.c_str());
    move_to(buttons[i], 300, 10);
    release(buttons[i], 300, 10);
  }
}

}  // namespace
}  // namespace pnv::test
