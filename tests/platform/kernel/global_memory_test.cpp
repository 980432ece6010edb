// Global memory: handles, lock counts, moving resizes, flags, fault injection.
#include <cstring>
#include <thread>
#include <vector>

#include "kernel.h"
#include "leak_check.h"
#include "testsupport.h"

namespace {

class GlobalMemory : public pnv::test::LeakCheckedTest {};

TEST_F(GlobalMemory, LockCountsShowInFlagsAndUnlockReportsWhetherStillLocked) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 100);
  ASSERT_NE(h, 0);
  EXPECT_EQ(GlobalFlags(h), GMEM_DDESHARE);
  void* p1 = GlobalLock(h);
  void* p2 = GlobalLock(h);
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1, p2);
  EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);
  EXPECT_TRUE(GlobalUnlock(h));
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_FALSE(GlobalUnlock(h)) << "unlocking an unlocked block";
  EXPECT_EQ(GlobalSize(h), 100u);
  EXPECT_EQ(GlobalFree(h), 0);
  EXPECT_EQ(GlobalFree(h), h) << "a freed handle is invalid";
  EXPECT_EQ(GlobalSize(h), 0u);
  EXPECT_EQ(GlobalLock(h), nullptr);
}

TEST_F(GlobalMemory, ZeroInitClearsNewBytesAlsoOnGrowth) {
  HGLOBAL h = GlobalAlloc(GHND, 64);
  auto* p = static_cast<unsigned char*>(GlobalLock(h));
  for (int i = 0; i < 64; ++i) ASSERT_EQ(p[i], 0) << i;
  std::memset(p, 0x5A, 64);
  GlobalUnlock(h);
  ASSERT_EQ(GlobalReAlloc(h, 128, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
  p = static_cast<unsigned char*>(GlobalLock(h));
  for (int i = 0; i < 64; ++i) ASSERT_EQ(p[i], 0x5A) << i;
  for (int i = 64; i < 128; ++i) ASSERT_EQ(p[i], 0) << i;
  GlobalUnlock(h);
  GlobalFree(h);
}

TEST_F(GlobalMemory, ResizingAMoveableBlockMovesItAndKeepsTheHandle) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 1000);
  auto* before = static_cast<char*>(GlobalLock(h));
  std::memcpy(before, "texture", 8);
  GlobalUnlock(h);
  ASSERT_EQ(GlobalReAlloc(h, 500, GMEM_MOVEABLE), h);
  auto* after = static_cast<char*>(GlobalLock(h));
  EXPECT_NE(after, before) << "callers must see stale pointers";
  EXPECT_STREQ(after, "texture");
  EXPECT_EQ(GlobalSize(h), 500u);
  EXPECT_EQ(GlobalHandle(after + 499), h);
  EXPECT_EQ(GlobalHandle(after + 500), 0);
  GlobalUnlock(h);
  GlobalFree(h);
}

TEST_F(GlobalMemory, ALockedBlockMovesOnlyWhenTheResizeAllowsIt) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 100);
  void* p = GlobalLock(h);
  EXPECT_EQ(GlobalReAlloc(h, 200, 0), 0) << "locked and not allowed to move";
  EXPECT_EQ(GlobalReAlloc(h, 50, 0), h) << "shrinking in place is fine";
  EXPECT_EQ(GlobalLock(h), p);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalReAlloc(h, 200, GMEM_MOVEABLE), h);
  GlobalUnlock(h);
  GlobalFree(h);
}

TEST_F(GlobalMemory, ZeroSizesDiscardAndModifyChangesFlags) {
  EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 0), 0);
  HGLOBAL d = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(d, 0);
  EXPECT_EQ(GlobalFlags(d) & GMEM_DISCARDED, GMEM_DISCARDED);
  EXPECT_EQ(GlobalLock(d), nullptr);
  EXPECT_EQ(GlobalReAlloc(d, 10, GMEM_MOVEABLE), d) << "a discarded block can be brought back";
  EXPECT_EQ(GlobalFlags(d) & GMEM_DISCARDED, 0u);
  EXPECT_EQ(GlobalReAlloc(d, 0, GMEM_MODIFY | GMEM_DISCARDABLE), d);
  EXPECT_EQ(GlobalFlags(d) & GMEM_DISCARDABLE, GMEM_DISCARDABLE);
  EXPECT_EQ(GlobalReAlloc(d, 0, 0), d);
  EXPECT_EQ(GlobalFlags(d) & GMEM_DISCARDED, GMEM_DISCARDED);
  GlobalFree(d);
}

TEST_F(GlobalMemory, HandlesAreNotReusedAtOnce) {
  HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 8);
  GlobalFree(a);
  HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE, 8);
  EXPECT_NE(a, b);
  GlobalFree(b);
}

struct FaultCase {
  unsigned kind;
  DWORD nth;
  bool persistent;
  const char* expected;  // per operation of a fixed scenario: '.' works, 'x' fails
};

// The scenario: three rounds of alloc, lock, resize: nine operations.
std::string run_scenario() {
  std::string outcome;
  std::vector<HGLOBAL> blocks;
  for (int round = 0; round < 3; ++round) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
    outcome += h ? '.' : 'x';
    if (h) blocks.push_back(h);
    void* p = h ? GlobalLock(h) : nullptr;
    outcome += p ? '.' : 'x';
    if (p) GlobalUnlock(h);
    outcome += h && GlobalReAlloc(h, 32, GMEM_MOVEABLE) ? '.' : 'x';
  }
  for (HGLOBAL h : blocks) GlobalFree(h);
  return outcome;
}

TEST_F(GlobalMemory, FaultsHitTheNthOperationOfTheArmedKinds) {
  const FaultCase cases[] = {
      /* 0 */ {PNV_FAULT_ALLOC, 2, false, "...xxx..."},
      /* 1 */ {PNV_FAULT_ALLOC, 2, true, "...xxxxxx"},
      /* 2 */ {PNV_FAULT_LOCK, 1, false, ".x......."},
      /* 3 */ {PNV_FAULT_RESIZE, 3, true, "........x"},
      /* 4 */ {PNV_FAULT_GLOBAL, 5, false, "....x...."},
      /* 5 */ {PNV_FAULT_LOCK | PNV_FAULT_RESIZE, 3, true, "....xx.xx"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    PnvFaultArm(cases[i].kind, cases[i].nth, cases[i].persistent);
    EXPECT_EQ(run_scenario(), cases[i].expected) << "case " << i;
    PnvFaultDisarm();
  }
  EXPECT_EQ(run_scenario(), ".........");
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_ALLOC), 3u);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_GLOBAL), 9u);
}

// With the C++ allocator failing (the table's own bookkeeping), an
// allocation fails with no handle taken and a resize fails with the block
// exactly as it was: its size, its bytes and its place.
TEST_F(GlobalMemory, AFailedCxxAllocationLeavesBlocksAsTheyWere) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
  auto* p = static_cast<char*>(GlobalLock(h));
  std::memcpy(p, "abcdefg", 8);
  GlobalUnlock(h);
  const DWORD handles = PnvGlobalHandleCount();
  for (const DWORD size : {DWORD{4}, DWORD{64}}) {
    PnvFaultArm(PNV_FAULT_CXX_NEW, 1, TRUE);
    const HGLOBAL resized = GlobalReAlloc(h, size, GMEM_MOVEABLE);
    const HGLOBAL made = GlobalAlloc(GMEM_MOVEABLE, 16);
    PnvFaultDisarm();
    EXPECT_EQ(resized, 0) << size;
    EXPECT_EQ(made, 0) << size;
    EXPECT_EQ(PnvGlobalHandleCount(), handles) << size;
    EXPECT_EQ(GlobalSize(h), 8u) << size;
    auto* q = static_cast<char*>(GlobalLock(h));
    EXPECT_EQ(q, p) << size;
    EXPECT_STREQ(q, "abcdefg") << size;
    EXPECT_EQ(GlobalHandle(q), h) << size;
    GlobalUnlock(h);
  }
  GlobalFree(h);
}

TEST_F(GlobalMemory, FaultsArmedOnOneThreadDoNotReachAnother) {
  PnvFaultArm(PNV_FAULT_ALLOC, 1, true);
  HGLOBAL other = 0;
  std::thread([&] { other = GlobalAlloc(GMEM_MOVEABLE, 4); }).join();
  EXPECT_NE(other, 0);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 4), 0);
  PnvFaultDisarm();
  GlobalFree(other);
}

TEST_F(GlobalMemory, ManyThreadsAllocateResizeAndFreeAtOnce) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 2000; ++i) {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16 + (i % 7));
        auto* p = static_cast<unsigned char*>(GlobalLock(h));
        p[0] = static_cast<unsigned char>(t);
        GlobalUnlock(h);
        GlobalReAlloc(h, 64, GMEM_MOVEABLE);
        p = static_cast<unsigned char*>(GlobalLock(h));
        ASSERT_EQ(p[0], t);
        GlobalUnlock(h);
        GlobalFree(h);
      }
    });
  }
  for (auto& th : threads) th.join();
}

}  // namespace
