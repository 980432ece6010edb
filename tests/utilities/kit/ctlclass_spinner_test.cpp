// The spinner: its zones, a held arrow stepping on the virtual clock, the
// drag of its middle strip, and how it looks in each state.
#include <vector>

#include "ctlclass_fixture.h"
#include "foundation/library_instance.h"
#include "kit/spinner_layout.h"

namespace pnv::test {
namespace {

using pnv::utl::kit::spinner_zones;

struct Rows {
  int first;
  int last;  // inclusive
  bool operator==(const Rows&) const = default;
};

Rows rows_of(const RECT& r) { return {r.top, r.bottom - 1}; }

TEST(SpinnerLayoutTest, ZonesFromTheClientRectangle) {
  struct Case {
    int width, height;
    Rows up, middle, down;
    int right;  // exclusive right edge of every zone
  };
  const Case cases[] = {
      /* 0 */ {15, 13, {0, 4}, {4, 8}, {8, 12}, 15},
      /* 1 */ {15, 14, {0, 4}, {4, 9}, {9, 13}, 15},
      /* 2 */ {16, 13, {0, 4}, {4, 8}, {8, 12}, 15},  // an even width loses its last column
      /* 3 */ {16, 24, {0, 9}, {9, 14}, {14, 23}, 15},
      /* 4 */ {11, 25, {0, 10}, {10, 14}, {14, 24}, 11},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const auto z = spinner_zones(RECT{0, 0, static_cast<INT16>(c.width), static_cast<INT16>(c.height)});
    EXPECT_EQ(rows_of(z.up), c.up) << "case " << i;
    EXPECT_EQ(rows_of(z.middle), c.middle) << "case " << i;
    EXPECT_EQ(rows_of(z.down), c.down) << "case " << i;
    for (const RECT* r : {&z.up, &z.middle, &z.down}) {
      EXPECT_EQ(r->left, 0) << "case " << i;
      EXPECT_EQ(r->right, c.right) << "case " << i;
    }
  }
}

class SpinnerTest : public CtlClassTest {
 protected:
  void SetUp() override {
    CtlClassTest::SetUp();
    if (HasFatalFailure()) return;
    m_spin = make("ScrollBar", "", SBS_VERT, 100, 40, 15, 24, 42);
    CTLCLASS_REDEFNUMBOXSCROLLBAR(m_spin, 0);
    pump();
    notes().clear();
  }
  // WM_VSCROLL from the spinner: code and the low word.
  static Note scroll(WPARAM code, WORD low) { return Note{WM_VSCROLL, code, low, 0}; }
  std::vector<Note> scrolls() {
    std::vector<Note> out;
    for (Note n : notes()) {
      if (n.message != WM_VSCROLL) continue;
      EXPECT_EQ(n.high, m_spin) << "the spinner names itself";
      n.high = 0;
      out.push_back(n);
    }
    return out;
  }
  void advance(DWORD ms) {
    PnvClockAdvance(ms);
    pump();
  }
  HWND m_spin = 0;
};

TEST_F(SpinnerTest, TheWindowProcedureIsTheSpinners) {
  EXPECT_EQ(GetWindowLong(m_spin, GWL_WNDPROC), PNV_PROC_LONG(CTLCLASS_NUMBOXSCROLLCLASSPROC));
}

TEST_F(SpinnerTest, AHeldArrowStepsAtOnceAfterHalfASecondThenTenTimesASecond) {
  // Up zone rows 0..10 of 24, down zone rows 14..23.
  struct Step {
    DWORD advance;  // ms before looking
    size_t steps;   // line steps seen so far
  };
  const Step steps[] = {
      {0, 1}, {499, 1}, {1, 2}, {99, 2}, {1, 3}, {100, 4}, {100, 5},
  };
  for (const auto& [y, code] : {std::pair{4, SB_LINEUP}, std::pair{19, SB_LINEDOWN}}) {
    notes().clear();
    press(m_spin, 7, y);
    EXPECT_EQ(GetCapture(), m_spin);
    for (size_t i = 0; i < std::size(steps); ++i) {
      advance(steps[i].advance);
      EXPECT_EQ(scrolls(), std::vector<Note>(steps[i].steps, scroll(code, 0))) << "code " << code << " step " << i;
    }
    release(m_spin, 7, y);
    std::vector<Note> expected(5, scroll(code, 0));
    expected.push_back(scroll(SB_ENDSCROLL, 0));
    EXPECT_EQ(scrolls(), expected) << "code " << code;
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(PnvTimerCount(), 0u) << "the repeat timer stopped";
  }
}

TEST_F(SpinnerTest, OffTheArrowItPausesAndComesBackRaised) {
  press(m_spin, 7, 4);
  advance(500);
  ASSERT_EQ(scrolls().size(), 2u);
  move_to(m_spin, 60, 4);
  advance(100);
  advance(100);
  EXPECT_EQ(scrolls().size(), 2u) << "no steps while the pointer is off the arrow";
  expect_shot("spinner_up_held_outside");
  move_to(m_spin, 7, 4);
  advance(100);
  EXPECT_EQ(scrolls().size(), 3u);
  expect_shot("spinner_up_held");
  // Cancel mode ends the press as a release does.
  SendMessage(m_spin, WM_CANCELMODE, 0, 0);
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(scrolls().back(), scroll(SB_ENDSCROLL, 0));
  expect_shot("spinner_raised");
}

TEST_F(SpinnerTest, DraggingTheStripStepsByHalfItsHeight) {
  // The middle strip is rows 9..14: 6 rows, steps of 3.
  press(m_spin, 7, 11);
  EXPECT_EQ(GetCapture(), m_spin);
  expect_shot("spinner_middle_pressed");
  move_to(m_spin, 7, 13);  // 2 rows: no step yet
  EXPECT_TRUE(scrolls().empty());
  const HCURSOR drag = LoadCursor(pnv::utl::library_instance(), MAKEINTRESOURCE(3100));
  EXPECT_EQ(GetCursor(), drag);
  DestroyCursor(drag);
  move_to(m_spin, 7, 20);  // 9 rows from 11: three steps down
  move_to(m_spin, 7, 16);  // 4 rows up from 20: one step up
  move_to(m_spin, 7, 15);  // 1 row: nothing
  release(m_spin, 7, 15);
  const std::vector<Note> expected = {
      scroll(SB_LINEDOWN, 2),  scroll(SB_ENDSCROLL, 0),  // the drag down
      scroll(SB_LINEUP, 0),    scroll(SB_ENDSCROLL, 0),  // the drag up
      scroll(SB_ENDSCROLL, 0), scroll(SB_ENDSCROLL, 0),  // release, end of drag
  };
  EXPECT_EQ(scrolls(), expected);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(SpinnerTest, EachState) {
  expect_shot("spinner_raised");
  press(m_spin, 7, 19);
  expect_shot("spinner_down_pressed");
  release(m_spin, 7, 19);
  EnableWindow(m_spin, FALSE);
  pump();
  expect_shot("spinner_disabled");
}

}  // namespace
}  // namespace pnv::test
