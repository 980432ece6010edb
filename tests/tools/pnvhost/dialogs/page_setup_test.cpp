// Page Setup as a person uses it: typing values, out-of-range values that
// the measurement controls refuse on OK, a change of unit.
#include <gtest/gtest.h>

#include "display_input.h"
#include "host_dialog_fixture.h"
#include "host_dialog_ids.h"
#include "host_dialogs.h"

namespace pnv::test {
namespace {

using host::PageSetup;

// The fixture holds one PageSetup, which the dialog both starts from and writes to when it is
// accepted. A test scripts the person's input through open() and then reads m_setup to see what OK
// took or what Cancel left alone. googletest builds a new fixture object for each test, so each
// test starts from the default page.
class PageSetupTest : public HostDialogTest {
 protected:
  // Blocks until the dialog has closed, so steps may hold references to the test's locals. The
  // result is what run_page_setup returned: true after OK, false after Cancel.
  bool open(std::vector<DialogStep> steps) {
    bool accepted = false;
    run([&] { accepted = host::run_page_setup(instance(), owner(), m_setup); }, std::move(steps));
    return accepted;
  }
  // Chooses another unit from the units list by keyboard, as a person who
  // opened it with the mouse.
  static DialogStep choose_next_unit() {
    // All three inputs belong to one step. From the default inches, one press of Down lands on
    // millimeters, and Return takes that choice.
    return [](HWND d) {
      click(d, IDC_PAGE_UNITS);
      key(VK_DOWN);
      key(VK_RETURN);
    };
  }
  // Lengths are kept in thousandths of an inch whatever unit the dialog shows: 8500 appears as
  // 8.50 inches.
  PageSetup m_setup;
};

TEST_F(PageSetupTest, ShowsTheValuesInInchesAndGivesThemBackOnOk) {
  std::vector<std::string> shown;
  const bool accepted =
      open({[&](HWND d) {
              // Texts and picture have to be taken in a step of their own, while the dialog is
              // still open; the next step closes it.
              for (int id : {IDC_PAGE_WIDTH, IDC_PAGE_HEIGHT, IDC_PAGE_LEFT, IDC_PAGE_WIDTH_UNIT, IDC_PAGE_UNITS})
                shown.push_back(text_of(d, id));
              check_picture(d, "page_setup");
            },
            [](HWND d) { click(d, IDOK); }});
  EXPECT_TRUE(accepted);
  // The controls show two decimals for inches and put a blank in front, so the expected strings
  // carry that blank too.
  EXPECT_EQ(shown, (std::vector<std::string>{" 8.50", " 11.00", " 1.00", "inches", "inches"}));
  // OK without typing must not disturb anything: 8500 is shown as 8.50 and comes back as 8500.
  EXPECT_EQ(m_setup.paper_width, 8500);
  EXPECT_EQ(m_setup.margin_bottom, 1000);
  EXPECT_TRUE(boxes().boxes().empty());
}

TEST_F(PageSetupTest, TypedValuesAreTakenOnOk) {
  // Each field gets its own step, because type_into leaves its text as pending input; the next
  // step comes only once the dialog has nothing left to do, and so has taken the text in.
  const bool accepted = open({[](HWND d) { type_into(d, IDC_PAGE_WIDTH, "8.27"); },
                              [](HWND d) { type_into(d, IDC_PAGE_HEIGHT, "11.69"); },
                              [](HWND d) { type_into(d, IDC_PAGE_TOP, "0.5"); }, [](HWND d) { click(d, IDOK); }});
  EXPECT_TRUE(accepted);
  // Inches times 1000: 8.27 gives 8270, 11.69 gives 11690 and 0.5 gives 500.
  EXPECT_EQ(m_setup.paper_width, 8270);
  EXPECT_EQ(m_setup.paper_height, 11690);
  EXPECT_EQ(m_setup.margin_top, 500);
  // This margin was not typed into, so it keeps its default.
  EXPECT_EQ(m_setup.margin_left, 1000);
}

// The spinner's upper arrow steps the field up by its unit's small step,
// the lower one down; what the spinner shows is what OK takes.
TEST_F(PageSetupTest, TheSpinnersStepTheirField) {
  // Clicks a quarter of the way down the control for the upper arrow and three quarters down for
  // the lower one: in a spinner 20 pixels high, at 5 or at 15. The point is turned into screen
  // coordinates because the input driver clicks on the screen, not in a window.
  auto arrow = [](HWND d, int spinner, bool up) {
    RECT r;
    GetClientRect(GetDlgItem(d, spinner), &r);
    POINT p{static_cast<INT16>(r.right / 2), static_cast<INT16>(up ? r.bottom / 4 : r.bottom * 3 / 4)};
    ClientToScreen(GetDlgItem(d, spinner), &p);
    PnvInputClick(p.x, p.y, PNV_BUTTON_LEFT);
  };
  std::string width, top;
  // The small step for inches is 0.01. Two clicks up take the width from 8.50 to 8.52, and one
  // click down takes the top margin from 1.00 to 0.99. The fields are read one step after the last
  // click, when it has been handled.
  const bool accepted =
      open({[&](HWND d) { arrow(d, IDC_PAGE_WIDTH_SPIN, true); }, [&](HWND d) { arrow(d, IDC_PAGE_WIDTH_SPIN, true); },
            [&](HWND d) { arrow(d, IDC_PAGE_TOP_SPIN, false); },
            [&](HWND d) {
              width = text_of(d, IDC_PAGE_WIDTH);
              top = text_of(d, IDC_PAGE_TOP);
              click(d, IDOK);
            }});
  EXPECT_TRUE(accepted);
  EXPECT_EQ(width, " 8.52");
  EXPECT_EQ(top, " 0.99");
  EXPECT_EQ(m_setup.paper_width, 8520);
  EXPECT_EQ(m_setup.margin_top, 990);
}

// A value the field does not take: the warning names the field and its
// range, the focus goes back into the field and the dialog stays open; the
// value typed again is taken.
TEST_F(PageSetupTest, AValueOutOfRangeIsRefusedAndTheDialogStaysOpen) {
  struct Case {
    int field;
    const char* typed;
    const char* caption;
    const char* message;
  };
  // The cases cover a value above the range, one below it, a margin above its own smaller limit,
  // and text that is no number. That last one gets the same range message as the others.
  const Case cases[] = {
      {IDC_PAGE_WIDTH, "40", "Invalid Width", "Value must be between  1.00 and  22.00 inches."},
      {IDC_PAGE_HEIGHT, "0.5", "Invalid Height", "Value must be between  1.00 and  22.00 inches."},
      {IDC_PAGE_RIGHT, "6", "Invalid Right", "Value must be between  0.00 and  5.00 inches."},
      {IDC_PAGE_BOTTOM, "two", "Invalid Bottom", "Value must be between  0.00 and  5.00 inches."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // The case before ended with OK and stored its 3 inches, and its warning is still recorded.
    // Both are reset so that each case starts from the default page and counts its own box only.
    m_setup = PageSetup{};
    boxes().clear();
    bool open_after_ok = false;
    HWND focus_after_ok = 0;
    HWND field = 0;
    // The third step looks at the dialog after the refused OK; the fourth replaces the bad text.
    // The retyped 3 lies within both ranges, 1 to 22 for the paper and 0 to 5 for the margins, so
    // the second OK is accepted in every case.
    const bool accepted = open({[&](HWND d) { type_into(d, c.field, c.typed); }, [](HWND d) { click(d, IDOK); },
                                [&](HWND d) {
                                  open_after_ok = IsWindow(d) && IsWindowVisible(d);
                                  focus_after_ok = GetFocus();
                                  field = GetDlgItem(d, c.field);
                                },
                                [&](HWND d) { type_into(d, c.field, "3"); }, [](HWND d) { click(d, IDOK); }});
    EXPECT_TRUE(accepted);
    // This has to be an ASSERT, since the lines below index the first box.
    ASSERT_EQ(boxes().boxes().size(), 1u);
    EXPECT_EQ(boxes().boxes()[0].caption, c.caption);
    EXPECT_EQ(boxes().boxes()[0].text, c.message);
    EXPECT_TRUE(open_after_ok);
    EXPECT_EQ(focus_after_ok, field);
    // Finds the member that belongs to the field typed into; the last branch stands for the bottom
    // margin, the only case left.
    INT16 PageSetup::*member = c.field == IDC_PAGE_WIDTH    ? &PageSetup::paper_width
                               : c.field == IDC_PAGE_HEIGHT ? &PageSetup::paper_height
                               : c.field == IDC_PAGE_RIGHT  ? &PageSetup::margin_right
                                                            : &PageSetup::margin_bottom;
    EXPECT_EQ(m_setup.*member, 3000);
  }
}

TEST_F(PageSetupTest, MarginsThatLeaveNoRoomAreRefused) {
  bool open_after_ok = false;
  // Each number is allowed by itself: 6 is within 1 to 22 and 5 within 0 to 5. Only together do
  // they fail, since 5 of 6 inches leave a single inch for the right margin and the picture area.
  const bool accepted =
      open({[](HWND d) { type_into(d, IDC_PAGE_WIDTH, "6"); }, [](HWND d) { type_into(d, IDC_PAGE_LEFT, "5"); },
            [](HWND d) { click(d, IDOK); }, [&](HWND d) { open_after_ok = IsWindowVisible(d) != 0; },
            [](HWND d) { click(d, IDCANCEL); }});
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(open_after_ok);
  ASSERT_EQ(boxes().boxes().size(), 1u);
  EXPECT_EQ(boxes().boxes()[0].text, "The margins leave no room on the page.");
  EXPECT_EQ(m_setup.paper_width, 8500) << "Cancel leaves the set-up as it was";
}

// The fields follow the unit; what is typed afterwards is read in it, and
// the range in a warning is told in it.
TEST_F(PageSetupTest, ChangingTheUnitShowsAndReadsTheFieldsInIt) {
  std::vector<std::string> shown;
  // The unit changes first, so 200 is read as millimeters and refused, and the 20 typed after it
  // is accepted.
  const bool accepted = open({choose_next_unit(),
                              [&](HWND d) {
                                for (int id : {IDC_PAGE_WIDTH, IDC_PAGE_LEFT, IDC_PAGE_LEFT_UNIT, IDC_PAGE_UNITS})
                                  shown.push_back(text_of(d, id));
                                check_picture(d, "page_setup_millimeters");
                              },
                              [](HWND d) { type_into(d, IDC_PAGE_LEFT, "200"); }, [](HWND d) { click(d, IDOK); },
                              [](HWND d) { type_into(d, IDC_PAGE_LEFT, "20"); }, [](HWND d) { click(d, IDOK); }});
  EXPECT_TRUE(accepted);
  // 8.5 inches times 25.4 is 215.9, and 1 inch is 25.4; millimeters are shown with one decimal.
  EXPECT_EQ(shown, (std::vector<std::string>{" 215.9", " 25.4", "mm", "millimeters"}));
  ASSERT_EQ(boxes().boxes().size(), 1u);
  // The margin's upper limit of 5 inches is told as 5 times 25.4, which is 127.0.
  EXPECT_EQ(boxes().boxes()[0].text, "Value must be between  0.0 and  127.0 millimeters.");
  // 20 divided by 25.4 is 0.7874 inches, stored as 787 thousandths.
  EXPECT_EQ(m_setup.margin_left, 787);  // 20 mm
  EXPECT_EQ(m_setup.units, WCTL_UNIT_MILLIMETERS);
  EXPECT_EQ(m_setup.paper_width, 8500) << "an untouched field keeps its value";
}

TEST_F(PageSetupTest, AnInvalidValueKeepsTheOldUnit) {
  std::string unit_after;
  std::string width_after;
  // 99 is beyond the 22 inch limit. The warning comes when the unit is about to change, and both
  // the list and the label beside the field must then still say inches. Cancelling afterwards
  // raises no second box, which the count below checks.
  const bool accepted = open({[](HWND d) { type_into(d, IDC_PAGE_WIDTH, "99"); }, choose_next_unit(),
                              [&](HWND d) {
                                unit_after = text_of(d, IDC_PAGE_UNITS);
                                width_after = text_of(d, IDC_PAGE_WIDTH_UNIT);
                              },
                              [](HWND d) { click(d, IDCANCEL); }});
  EXPECT_FALSE(accepted);
  ASSERT_EQ(boxes().boxes().size(), 1u);
  EXPECT_EQ(boxes().boxes()[0].caption, "Invalid Width");
  EXPECT_EQ(unit_after, "inches");
  EXPECT_EQ(width_after, "inches");
}

}  // namespace
}  // namespace pnv::test
