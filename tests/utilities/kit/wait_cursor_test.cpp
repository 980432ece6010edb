// The wait cursor on the virtual clock: nesting, the frame timing, and the
// cursor it gives back.
#include <gtest/gtest.h>

#include "foundation/library_instance.h"
#include "kit/kit_shared.h"
#include "kit_fixture.h"
#include "pnvutl40_ids.h"
#include "uicur.h"

namespace {

using pnv::utl::kit::wait_cursor_frame;

class WaitCursor : public pnv::test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    pnv::utl::kit::load_wait_cursors();
    m_arrow = LoadCursor(0, IDC_ARROW);
    SetCursor(m_arrow);
  }
  void TearDown() override {
    while (GetCursor() != m_arrow && UICUR_RESETWAITCURSOR() != 0) {
    }
    SetCursor(m_arrow);
    pnv::utl::kit::free_wait_cursors();
    KitTest::TearDown();
  }
  int frame_shown() const {
    for (int i = 0; i < 10; ++i)
      if (GetCursor() == wait_cursor_frame(i)) return i;
    return -1;
  }
  HCURSOR m_arrow = 0;
};

TEST_F(WaitCursor, TenDistinctFramesAreLoaded) {
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(wait_cursor_frame(i), 0) << i;
    for (int j = 0; j < i; ++j) EXPECT_NE(wait_cursor_frame(i), wait_cursor_frame(j));
  }
}

TEST_F(WaitCursor, NestedCallsRestoreTheCursorOfTheOutermost) {
  EXPECT_EQ(UICUR_SETWAITCURSOR(), m_arrow);
  EXPECT_EQ(frame_shown(), 0);
  UICUR_SETWAITCURSOR();
  EXPECT_EQ(UICUR_RESETWAITCURSOR(), 0) << "still waiting";
  EXPECT_EQ(frame_shown(), 0);
  EXPECT_EQ(UICUR_RESETWAITCURSOR(), wait_cursor_frame(0));
  EXPECT_EQ(GetCursor(), m_arrow);
  const HCURSOR cross = LoadCursor(0, IDC_CROSS);
  SetCursor(cross);
  EXPECT_EQ(UICUR_RESETWAITCURSOR(), 0) << "a reset too many changes nothing";
  EXPECT_EQ(GetCursor(), cross);
  SetCursor(m_arrow);
}

// Called every 50 ms the animation moves on at every third call: only
// strictly more than 100 ms since the last change counts.
TEST_F(WaitCursor, FramesMoveOnOnlyAfterMoreThan100ms) {
  UICUR_SETWAITCURSOR();
  std::vector<int> frames;
  for (int call = 0; call < 9; ++call) {
    PnvClockAdvance(50);
    UICUR_UPDATEWAITCURSOR();
    frames.push_back(frame_shown());
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
  UICUR_RESETWAITCURSOR();
}

TEST_F(WaitCursor, TheAnimationWrapsAndRestartsAfterAPause) {
  UICUR_SETWAITCURSOR();
  for (int i = 0; i < 10; ++i) {
    PnvClockAdvance(101);
    UICUR_UPDATEWAITCURSOR();
  }
  EXPECT_EQ(frame_shown(), 0) << "after 9 comes 0";
  PnvClockAdvance(101);
  UICUR_UPDATEWAITCURSOR();
  EXPECT_EQ(frame_shown(), 1);
  // A nested set soon after keeps the frame; one after a pause starts over.
  PnvClockAdvance(50);
  UICUR_SETWAITCURSOR();
  EXPECT_EQ(frame_shown(), 1);
  PnvClockAdvance(200);
  UICUR_SETWAITCURSOR();
  EXPECT_EQ(frame_shown(), 0);
  for (int i = 0; i < 3; ++i) UICUR_RESETWAITCURSOR();
  EXPECT_EQ(GetCursor(), m_arrow);
}

TEST_F(WaitCursor, UpdateWithoutAWaitDoesNothing) {
  PnvClockAdvance(500);
  UICUR_UPDATEWAITCURSOR();
  EXPECT_EQ(GetCursor(), m_arrow);
}

// The clock wrapping round (now below the last change) restarts the
// animation rather than freezing it for 49 days.
TEST_F(WaitCursor, ClockWrapRestarts) {
  PnvClockSetVirtual(0xFFFFFF00u);
  UICUR_SETWAITCURSOR();
  PnvClockAdvance(150);
  UICUR_UPDATEWAITCURSOR();
  EXPECT_EQ(frame_shown(), 1);
  PnvClockAdvance(0x200);  // past the wrap
  UICUR_UPDATEWAITCURSOR();
  EXPECT_EQ(frame_shown(), 2);
  UICUR_RESETWAITCURSOR();
}

}  // namespace

namespace {

// The ten frames in a row and the list-reordering and spinner cursors, on
// the face grey and on white: checked against its hash and written for
// people to look at.
TEST_F(WaitCursor, PictureOfTheFrames) {
  const HCURSOR drag = LoadCursor(pnv::utl::library_instance(), MAKEINTRESOURCE(IDCUR_REORDER_DRAG));
  const HCURSOR spin = LoadCursor(pnv::utl::library_instance(), MAKEINTRESOURCE(IDCUR_SPIN_DRAG));
  ASSERT_NE(drag, 0);
  ASSERT_NE(spin, 0);
  set_scene([&](HDC dc) {
    const RECT white{0, 50, 360, 100};
    FillRect(dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (int i = 0; i < 10; ++i) {
      DrawIcon(dc, 4 + 34 * i, 8, wait_cursor_frame(i));
      DrawIcon(dc, 4 + 34 * i, 58, wait_cursor_frame(i));
    }
    DrawIcon(dc, 4, 108, drag);
    DrawIcon(dc, 40, 108, spin);
    DrawIcon(dc, 76, 108, LoadCursor(0, IDC_ARROW));
  });
  EXPECT_EQ(shot("wait_cursor_frames"), "dd3a0636d736c5811174b91c7041a2ad9d99d322bbed0cb5ab17d735fcf98e76");
  DestroyCursor(drag);
  DestroyCursor(spin);
}

}  // namespace
