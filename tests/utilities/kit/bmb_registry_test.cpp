// The button registry: which bitmaps a button loads and when, what freeing
// deletes, and what a failing memory manager leaves.
#include <gtest/gtest.h>

#include "../foundation/fault_sweep.h"
#include "bmb.h"
#include "foundation/library_instance.h"
#include "kit_fixture.h"

namespace {

using pnv::test::MemoryCanvas;

constexpr WORD kCheckBox = 3000;  // states 3000 (plain), 3001 (pressed), 3002
constexpr WORD kNoSuchButton = 4000;
constexpr COLORREF kCanvas = RGB(255, 0, 255);

class BmbRegistry : public pnv::test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    m_registry = BMBINIT(pnv::utl::library_instance(), 1);
    ASSERT_NE(m_registry, 0u);
  }
  void TearDown() override {
    EXPECT_EQ(BMBSHUTDOWN(m_registry), TRUE);
    KitTest::TearDown();
  }
  BMBBUTTON record(WORD id) const {
    BMBBUTTON r{};
    PLIST_UGETPROP(m_registry, id, &r, sizeof r);
    return r;
  }
  HBMBREGISTRY m_registry = 0;
};

TEST(BmbNullRegistry, AnswersAsDocumented) {
  EXPECT_EQ(BMBINITIALIZED(0), FALSE);
  EXPECT_EQ(BMBSHUTDOWN(0), TRUE);
  EXPECT_EQ(BMBRECORDBITMAPBUTTON(0, kCheckBox), FALSE);
  BMBFREEBITMAPBUTTON(0, kCheckBox);  // nothing to free, nothing breaks
  RECT r{0, 0, 16, 16};
  EXPECT_EQ(BMBDRAWBITMAPBUTTON(0, 0, &r, kCheckBox, 0), FALSE);
}

TEST_F(BmbRegistry, KnowsItsInstanceAndLook) {
  EXPECT_EQ(BMBINITIALIZED(m_registry), TRUE);
  BMBREGISTRYINFO info{};
  ASSERT_EQ(PLIST_UGETPROP(m_registry, 0, &info, sizeof info), 4);
  EXPECT_EQ(info.instance, pnv::utl::library_instance());
  EXPECT_EQ(info.three_d, 1);
  const HBMBREGISTRY no_instance = BMBINIT(0, 0);
  EXPECT_EQ(BMBINITIALIZED(no_instance), FALSE);
  BMBSHUTDOWN(no_instance);
}

TEST_F(BmbRegistry, DrawingOneStateLoadsOnlyItsBitmap) {
  MemoryCanvas canvas(16, 16, kCanvas);
  RECT r{0, 0, 16, 16};
  ASSERT_EQ(BMBDRAWBITMAPBUTTON(m_registry, canvas.dc(), &r, kCheckBox, 2), TRUE);
  BMBBUTTON b = record(kCheckBox);
  EXPECT_EQ(b.bitmaps[0], 0);
  EXPECT_EQ(b.bitmaps[1], 0);
  EXPECT_NE(b.bitmaps[2], 0);
  // Bitmap 3002 is the pressed, unchecked box: a grey inside, where 3000
  // is white.
  EXPECT_EQ(canvas.at(6, 6), RGB(192, 192, 192));
  ASSERT_EQ(BMBDRAWBITMAPBUTTON(m_registry, canvas.dc(), &r, kCheckBox, 0), TRUE);
  EXPECT_EQ(canvas.at(6, 6), RGB(255, 255, 255));
  const BMBBUTTON again = record(kCheckBox);
  EXPECT_NE(again.bitmaps[0], 0);
  EXPECT_EQ(again.bitmaps[1], 0);
  EXPECT_EQ(again.bitmaps[2], b.bitmaps[2]) << "a loaded state is kept, not loaded again";
}

TEST_F(BmbRegistry, FreeingDeletesTheBitmapsAndForgetsTheButton) {
  MemoryCanvas canvas(16, 16, kCanvas);
  const DWORD objects = PnvGdiObjectCount();
  RECT r{0, 0, 16, 16};
  for (WORD state = 0; state < 3; ++state)
    ASSERT_EQ(BMBDRAWBITMAPBUTTON(m_registry, canvas.dc(), &r, kCheckBox, state), TRUE);
  BMBFREEBITMAPBUTTON(m_registry, kCheckBox);
  EXPECT_EQ(PLIST_EXISTPROP(m_registry, kCheckBox), 0);
  EXPECT_EQ(PnvGdiObjectCount(), objects) << "the three bitmaps were deleted";
  EXPECT_EQ(BMBRECORDBITMAPBUTTON(m_registry, kCheckBox), TRUE);
  EXPECT_EQ(record(kCheckBox).bitmaps[0], 0) << "recorded again, nothing loaded";
}

TEST_F(BmbRegistry, AButtonWithoutBitmapsDrawsNothing) {
  MemoryCanvas canvas(16, 16, kCanvas);
  const std::string before = canvas.hash();
  RECT r{0, 0, 16, 16};
  EXPECT_EQ(BMBDRAWBITMAPBUTTON(m_registry, canvas.dc(), &r, kNoSuchButton, 0), FALSE);
  EXPECT_EQ(BMBDRAW3DBITMAPBUTTON(m_registry, canvas.dc(), &r, kNoSuchButton, 1), FALSE);
  EXPECT_EQ(BMBLOADBITMAPBUTTON(m_registry, nullptr, kCheckBox, 0), FALSE);
  BMBBUTTON b{};
  EXPECT_EQ(BMBLOADBITMAPBUTTON(m_registry, &b, kCheckBox, 3), FALSE) << "there are three states";
  EXPECT_EQ(canvas.hash(), before);
}

TEST_F(BmbRegistry, ShutdownDeletesEveryCachedBitmap) {
  const DWORD objects = PnvGdiObjectCount();
  const HBMBREGISTRY other = BMBINIT(pnv::utl::library_instance(), 0);
  ASSERT_NE(other, 0u);
  {
    MemoryCanvas canvas(16, 16, kCanvas);
    RECT r{0, 0, 16, 16};
    for (WORD id : {WORD{3000}, WORD{3004}})
      for (WORD state = 0; state < 3; ++state) BMBDRAWBITMAPBUTTON(other, canvas.dc(), &r, id, state);
  }
  EXPECT_GT(PnvGdiObjectCount(), objects);
  EXPECT_EQ(BMBSHUTDOWN(other), TRUE);
  EXPECT_EQ(PnvGdiObjectCount(), objects);
}

// Every allocation, lock and resize failing in turn, once and from then on
// (the memory manager's and the platform's global memory behind the
// bitmaps): the calls answer 0 or succeed, and nothing stays behind once
// the registry is shut down.
TEST_F(BmbRegistry, MemoryFaultsLeaveNothingBehind) {
  constexpr unsigned kKinds = PNV_FAULT_MEM | PNV_FAULT_ALLOC | PNV_FAULT_LOCK | PNV_FAULT_RESIZE;
  MemoryCanvas canvas(8, 8, kCanvas);
  const DWORD objects = PnvGdiObjectCount();
  const DWORD handles = PnvGlobalHandleCount();
  const auto scenario = [&](HBMBREGISTRY* made, BOOL* drawn) {
    *made = BMBINIT(pnv::utl::library_instance(), 1);
    RECT r{0, 0, 8, 8};
    *drawn = BMBDRAWBITMAPBUTTON(*made, canvas.dc(), &r, kCheckBox, 0) &&
             BMBDRAW3DBITMAPBUTTON(*made, canvas.dc(), &r, 3004, 2);
  };
  HBMBREGISTRY made = 0;
  BOOL drawn = FALSE;
  const DWORD count = pnv::test::count_faultable(kKinds, [&] { scenario(&made, &drawn); });
  ASSERT_EQ(drawn, TRUE);
  BMBSHUTDOWN(made);
  ASSERT_GT(count, 2u);
  pnv::test::for_each_fault(count, [&](DWORD nth, BOOL persistent) {
    PnvFaultArm(kKinds, nth, persistent);
    scenario(&made, &drawn);
    PnvFaultDisarm();
    const BOOL shut = BMBSHUTDOWN(made);
    EXPECT_EQ(shut, TRUE);
    EXPECT_EQ(PnvGdiObjectCount(), objects) << "fault " << nth << (persistent ? " on" : " once");
    EXPECT_EQ(PnvGlobalHandleCount(), handles) << "fault " << nth << (persistent ? " on" : " once");
  });
}

}  // namespace
