// The slider: the values a point and a key stand for, and a slider dragged,
// clicked and stepped with the keys through the input driver, with what it
// tells its parent and how it looks.
#include <vector>

#include "ctlclass_fixture.h"
#include "kit/slider_model.h"
#include "kit_look.h"
#include "slider.h"
#include "test_output.h"

namespace pnv::test {
namespace {

using pnv::utl::kit::slider_key_move;
using pnv::utl::kit::slider_thumb;
using pnv::utl::kit::slider_track;
using pnv::utl::kit::slider_value_at;
using pnv::utl::kit::SliderValues;

// A slider 108 pixels wide has a usable width of 100: x = 4 + percent.
TEST(SliderModelTest, ValueAtAPoint) {
  struct Case {
    SliderValues v;
    int x;
    int16_t expected;
  };
  const Case cases[] = {
      /* 0 */ {{0, 100, 0, 10}, 4 + 33, 30},  // a third of the way, snapped
      /* 1 */ {{0, 100, 0, 1}, 4 + 33, 33},
      /* 2 */ {{0, 100, 0, 10}, 4 + 35, 40},  // half a step rounds up
      /* 3 */ {{5, 95, 0, 10}, 4, 10},        // the track's left end: 5 rounds up to 10
      /* 3b */ {{5, 95, 0, 10}, 0, 5},        // left of it: 2 rounds to 0, clamped up
      /* 4 */ {{5, 95, 0, 10}, 4 + 50, 50},
      /* 5 */ {{5, 95, 0, 10}, 4 + 99, 90},
      /* 6 */ {{5, 95, 0, 10}, 107, 95},  // snapped to 100, clamped to the maximum
      /* 7 */ {{0, 100, 0, 10}, 500, 100},
      /* 8 */ {{-50, 50, 0, 0}, 4 + 25, -25},   // step 0 does not snap
      /* 9 */ {{-50, 50, 0, 10}, 4 + 23, -20},  // truncation toward zero
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(slider_value_at(cases[i].v, cases[i].x, 108), cases[i].expected) << "case " << i;
}

TEST(SliderModelTest, ASliderNarrowerThanItsMarginsGivesTheMinimum) {
  EXPECT_EQ(slider_value_at({10, 20, 15, 1}, 3, 8), 10);
  EXPECT_EQ(slider_value_at({10, 20, 15, 1}, 3, 2), 10);
}

TEST(SliderModelTest, KeyMoves) {
  const SliderValues v{0, 100, 95, 10};
  struct Case {
    UINT vk;
    bool handled;
    int16_t expected;
  };
  const Case cases[] = {
      {VK_NEXT, true, 100}, {VK_PRIOR, true, 75}, {VK_HOME, true, 0},    {VK_END, true, 100},  {VK_LEFT, true, 85},
      {VK_DOWN, true, 85},  {VK_UP, true, 100},   {VK_RIGHT, true, 100}, {VK_SPACE, false, 0},
  };
  for (const Case& c : cases) {
    const auto move = slider_key_move(v, c.vk);
    EXPECT_EQ(move.handled, c.handled) << "key " << c.vk;
    if (c.handled) {
      EXPECT_EQ(move.position, c.expected) << "key " << c.vk;
    }
  }
  // Keys step from the position, not from multiples of the step.
  EXPECT_EQ(slider_key_move({5, 95, 5, 10}, VK_RIGHT).position, 15);
}

TEST(SliderModelTest, TrackAndThumb) {
  const RECT track = slider_track(108, 24);
  EXPECT_EQ(track.left, 5);
  EXPECT_EQ(track.right, 103);
  EXPECT_EQ(track.top, 10);
  EXPECT_EQ(track.bottom, 14);
  const RECT middle = slider_thumb({0, 100, 50, 10}, track);
  EXPECT_EQ(middle.left, 5 + 49 - 4);
  EXPECT_EQ(middle.right, 5 + 49 + 4);
  EXPECT_EQ(middle.top, 3);
  EXPECT_EQ(middle.bottom, 21);
  // An empty range puts the thumb at the track's right end.
  EXPECT_EQ(slider_thumb({7, 7, 7, 1}, track).left, 103 - 4);
}

constexpr int kId = 77;
constexpr const char* kClass = "HostSlider";

std::vector<WPARAM> g_parent_keys;
WNDPROC g_kit_parent = nullptr;

LRESULT CALLBACK key_recording_parent(HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN) g_parent_keys.push_back(wparam);
  return CallWindowProc(g_kit_parent, w, message, wparam, lparam);
}

class SliderTest : public CtlClassTest {
 protected:
  void SetUp() override {
    CtlClassTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NE(SLDREGISTER(kClass, 0), 0);
    g_parent_keys.clear();
    g_kit_parent = reinterpret_cast<WNDPROC>(
        static_cast<uintptr_t>(SetWindowLong(parent(), GWL_WNDPROC, PNV_PROC_LONG(key_recording_parent))));
    m_slider = make(kClass, "", WS_TABSTOP, 40, 60, 108, 24, kId);
    pump();
    commands().clear();
  }
  void TearDown() override {
    CtlClassTest::TearDown();
    UnregisterClass(kClass, 0);
  }
  int16_t pos() { return SLDGETPOS(parent(), kId); }
  std::vector<Command> released() { return {Command{kId, m_slider, 0}}; }
  void look(const char* name) {
    const std::string hash = shot(name);
    expect_look(name, hash, test_output_dir("kit") / (std::string(name) + ".png"));
  }
  HWND m_slider = 0;
};

TEST_F(SliderTest, ANewSliderHoldsFiftyOfAHundredInStepsOfTen) {
  EXPECT_EQ(pos(), 50);
  EXPECT_EQ(static_cast<int16_t>(GetWindowWord(m_slider, SLD_WORD_MIN)), 0);
  EXPECT_EQ(static_cast<int16_t>(GetWindowWord(m_slider, SLD_WORD_MAX)), 100);
  EXPECT_EQ(static_cast<int16_t>(GetWindowWord(m_slider, SLD_WORD_STEP)), 10);
  EXPECT_EQ(SendMessage(m_slider, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
  look("slider_new");
}

TEST_F(SliderTest, AClickSetsTheSnappedValueAndTellsTheParentOnRelease) {
  press(m_slider, 4 + 33, 12);
  EXPECT_EQ(pos(), 30);
  EXPECT_TRUE(commands().empty()) << "nothing before the release";
  EXPECT_EQ(GetFocus(), m_slider);
  release(m_slider, 4 + 33, 12);
  EXPECT_EQ(commands(), released());
  EXPECT_EQ(GetCapture(), 0);
  look("slider_focused_30");
}

TEST_F(SliderTest, DraggingFollowsThePointerEvenOutsideTheSlider) {
  press(m_slider, 10, 12);
  EXPECT_EQ(pos(), 10);
  move_to(m_slider, 4 + 62, 40);
  EXPECT_EQ(pos(), 60);
  move_to(m_slider, 300, 12);
  EXPECT_EQ(pos(), 100);
  move_to(m_slider, -40, 12);
  EXPECT_EQ(pos(), 0);
  EXPECT_TRUE(commands().empty());
  release(m_slider, -40, 12);
  EXPECT_EQ(commands(), released());
  // Without a press the pointer moves nothing.
  move_to(m_slider, 4 + 80, 12);
  EXPECT_EQ(pos(), 0);
}

TEST_F(SliderTest, ArrowAndPageKeysStepAndEveryKeyReleaseTellsTheParent) {
  SetFocus(m_slider);
  pump();
  struct Step {
    UINT vk;
    int16_t expected;
  };
  const Step steps[] = {{VK_RIGHT, 60}, {VK_UP, 70},  {VK_NEXT, 90}, {VK_NEXT, 100}, {VK_LEFT, 90},
                        {VK_HOME, 0},   {VK_DOWN, 0}, {VK_END, 100}, {VK_PRIOR, 80}, {VK_SPACE, 80}};
  for (const Step& s : steps) {
    key_down(s.vk);
    EXPECT_EQ(pos(), s.expected) << "key " << s.vk;
    key_up(s.vk);
  }
  EXPECT_EQ(commands(), std::vector<Command>(std::size(steps), released()[0]));
}

TEST_F(SliderTest, TabGivesTheFocusAndTheKeyToTheParent) {
  SetFocus(m_slider);
  pump();
  key_down(VK_TAB);
  EXPECT_EQ(GetFocus(), parent());
  EXPECT_EQ(g_parent_keys, std::vector<WPARAM>{VK_TAB});
  EXPECT_EQ(pos(), 50);
}

TEST_F(SliderTest, SetValuesClampsThePositionAndKeepsAStep) {
  struct Case {
    INT16 min, max, step, position;
    int16_t expected_pos, expected_step;
  };
  const Case cases[] = {
      {5, 95, 10, 200, 95, 10}, {5, 95, 10, -3, 5, 10}, {0, 10, 0, 4, 4, 1}, {-20, -10, 2, -15, -15, 2}};
  for (const Case& c : cases) {
    EXPECT_NE(SLDSETVALUES(parent(), kId, c.min, c.max, c.step, c.position, TRUE), 0);
    EXPECT_EQ(pos(), c.expected_pos);
    EXPECT_EQ(static_cast<int16_t>(GetWindowWord(m_slider, SLD_WORD_STEP)), c.expected_step);
  }
  EXPECT_NE(SLDSETPOS(parent(), kId, 1000, TRUE), 0);
  EXPECT_EQ(pos(), -10);
}

TEST_F(SliderTest, ARangeOfFiveToNinetyFiveSnapsToTensAndHomeStillReachesFive) {
  SLDSETVALUES(parent(), kId, 5, 95, 10, 50, FALSE);
  press(m_slider, 4, 12);
  EXPECT_EQ(pos(), 10);
  move_to(m_slider, 107, 12);
  EXPECT_EQ(pos(), 95);
  release(m_slider, 107, 12);
  key_down(VK_HOME);
  EXPECT_EQ(pos(), 5);
}

TEST_F(SliderTest, AnEmptyRangeDrawsTheThumbAtTheRightEnd) {
  SLDSETVALUES(parent(), kId, 7, 7, 1, 7, TRUE);
  look("slider_empty_range");
}

TEST_F(SliderTest, AMissingControlAnswersZero) {
  EXPECT_EQ(SLDGETPOS(parent(), kId + 1), 0);
  EXPECT_EQ(SLDSETPOS(parent(), kId + 1, 5, TRUE), 0);
  EXPECT_EQ(SLDSETVALUES(parent(), kId + 1, 0, 10, 1, 5, TRUE), 0);
  EXPECT_EQ(SLDGETPOS(0, kId), 0);
  EXPECT_EQ(SLDREGISTER(nullptr, 0), 0);
}

}  // namespace
}  // namespace pnv::test
