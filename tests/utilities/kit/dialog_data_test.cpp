// A dialog's private data block in DWL_USER: made, locked around each use,
// freed with the dialog; and what a failing memory manager leaves.
#include <gtest/gtest.h>

#include <cstring>

#include "../foundation/fault_sweep.h"
#include "kit_fixture.h"
#include "pnvmem40.h"
#include "uidlg.h"

namespace {

class DialogData : public pnv::test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Any window with dialog extra bytes serves: the block lives in DWL_USER.
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.lpszClassName = "KitDataDialog";
    RegisterClass(&wc);
    m_dialog = CreateWindow("KitDataDialog", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    ASSERT_NE(m_dialog, 0);
  }
  void TearDown() override {
    DestroyWindow(m_dialog);
    KitTest::TearDown();
  }
  HWND m_dialog = 0;
};

TEST_F(DialogData, LivesInTheDialogsUserLong) {
  char* data = static_cast<char*>(UI_NEWDLGDATA(m_dialog, 32));
  ASSERT_NE(data, nullptr);
  const MEMHANDLE block = static_cast<MEMHANDLE>(GetWindowLong(m_dialog, DWL_USER));
  ASSERT_NE(block, 0u);
  EXPECT_EQ(MemSize(block), 32u);
  EXPECT_EQ(data[31], 0) << "a new block is zero-filled";
  std::strcpy(data, "kept");
  EXPECT_EQ(UI_UNLOCKDLGDATA(m_dialog), 1);
  EXPECT_EQ(UI_UNLOCKDLGDATA(m_dialog), 0) << "not locked any more";
  char* again = static_cast<char*>(UI_LOCKDLGDATA(m_dialog));
  ASSERT_NE(again, nullptr);
  EXPECT_STREQ(again, "kept");
  EXPECT_EQ(MemIsLocked(block), 1);
  EXPECT_EQ(UI_UNLOCKDLGDATA(m_dialog), 1);
  EXPECT_EQ(UI_FREEDLGDATA(m_dialog), static_cast<LONG>(block));
  EXPECT_EQ(GetWindowLong(m_dialog, DWL_USER), 0);
  EXPECT_EQ(MemSize(block), 0u) << "freed";
}

TEST_F(DialogData, NoBlockAnswersNothing) {
  EXPECT_EQ(UI_LOCKDLGDATA(m_dialog), nullptr);
  EXPECT_EQ(UI_UNLOCKDLGDATA(m_dialog), 0);
  EXPECT_EQ(UI_FREEDLGDATA(m_dialog), 0);
  EXPECT_EQ(UI_NEWDLGDATA(0, 8), nullptr);
  EXPECT_EQ(UI_LOCKDLGDATA(0), nullptr);
}

TEST_F(DialogData, FailedAllocationOrLockLeavesNoBlock) {
  const DWORD count = pnv::test::count_faultable(PNV_FAULT_MEM, [&] {
    UI_NEWDLGDATA(m_dialog, 16);
    UI_FREEDLGDATA(m_dialog);
  });
  ASSERT_EQ(count, 2u) << "one allocation, one lock";
  pnv::test::for_each_fault(count, [&](DWORD nth, BOOL persistent) {
    PnvFaultArm(PNV_FAULT_MEM, nth, persistent);
    void* data = UI_NEWDLGDATA(m_dialog, 16);
    PnvFaultDisarm();
    EXPECT_EQ(data, nullptr) << nth;
    EXPECT_EQ(GetWindowLong(m_dialog, DWL_USER), 0) << nth;
  });
}

}  // namespace
