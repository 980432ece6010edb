// The memory manager: blocks by 32-bit handle, locks, resizes, bad handles,
// fault injection.
#include <cstring>
#include <thread>
#include <vector>

#include "kernel.h"
#include "leak_check.h"
#include "pnvmem40.h"
#include "testsupport.h"

namespace {

class MemoryManager : public pnv::test::LeakCheckedTest {};

BYTE* lock_bytes(MEMHANDLE h) { return static_cast<BYTE*>(MemLock(h, MEM_LOCK_WRITE)); }

TEST_F(MemoryManager, ResizeKeepsContentsZeroFillsGrowthAndMovesTheBlock) {
  MEMHANDLE h = MemAlloc(0, 1, 0, 70001);  // more than 64 KB
  ASSERT_NE(h, 0u);
  EXPECT_EQ(MemSize(h), 70001u);
  BYTE* p = lock_bytes(h);
  ASSERT_NE(p, nullptr);
  for (DWORD i = 0; i < 70001; ++i) ASSERT_EQ(p[i], 0) << i;
  for (DWORD i = 0; i < 70001; ++i) p[i] = static_cast<BYTE>(i * 7);
  EXPECT_EQ(MemUnlock(h), 1);

  ASSERT_EQ(MemRealloc(h, 70013, 0), h);
  EXPECT_EQ(MemSize(h), 70013u);
  BYTE* q = lock_bytes(h);
  ASSERT_NE(q, nullptr);
  EXPECT_NE(q, p) << "a resize moves the block, so stale pointers show";
  for (DWORD i = 0; i < 70001; ++i) ASSERT_EQ(q[i], static_cast<BYTE>(i * 7)) << i;
  for (DWORD i = 70001; i < 70013; ++i) ASSERT_EQ(q[i], 0) << i;
  MemUnlock(h);

  ASSERT_EQ(MemRealloc(h, 3, 0), h);
  EXPECT_EQ(MemSize(h), 3u) << "the size last requested";
  q = lock_bytes(h);
  EXPECT_EQ(q[2], 14);
  MemUnlock(h);
  EXPECT_EQ(MemFree(h), 1);
}

TEST_F(MemoryManager, LocksNestAndOnlyUnlockedBlocksResize) {
  MEMHANDLE h = MemAlloc(0, 1, 0, 17);
  EXPECT_EQ(MemIsLocked(h), 0);
  void* a = MemLock(h, MEM_LOCK_READ);
  void* b = MemLock(h, MEM_LOCK_WRITE);
  EXPECT_EQ(a, b);
  EXPECT_NE(MemIsLocked(h), 0);
  EXPECT_EQ(MemRealloc(h, 40, 0), 0u) << "moving a locked block would strand its pointer";
  EXPECT_EQ(MemSize(h), 17u);
  EXPECT_EQ(MemUnlock(h), 1);
  EXPECT_NE(MemIsLocked(h), 0) << "one lock is still outstanding";
  EXPECT_EQ(MemUnlock(h), 1);
  EXPECT_EQ(MemIsLocked(h), 0);
  EXPECT_EQ(MemUnlock(h), 0) << "nothing left to unlock";
  EXPECT_EQ(MemRealloc(h, 40, 0), h);
  EXPECT_EQ(MemFree(h), 1);
}

TEST_F(MemoryManager, EmptyBlockHasSizeZeroAndCanBeLocked) {
  MEMHANDLE h = MemAlloc(0, 1, 0, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(MemSize(h), 0u);
  EXPECT_NE(MemLock(h, MEM_LOCK_WRITE), nullptr);
  MemUnlock(h);
  EXPECT_EQ(MemRealloc(h, 0, 0), h);
  MemFree(h);
}

TEST_F(MemoryManager, HandlesThatNameNoBlockFailEveryOperation) {
  MEMHANDLE freed = MemAlloc(0, 1, 0, 8);
  MemFree(freed);
  MEMHANDLE reused = MemAlloc(0, 1, 0, 8);  // may take the freed handle's slot
  HGLOBAL global = GlobalAlloc(GHND, 8);
  const MEMHANDLE bad[] = {
      /* 0 */ 0,
      /* 1 */ freed,
      /* 2 */ global,  // a global handle is not a memory handle
      /* 3 */ 0xFFFFFFFFu,
      /* 4 */ reused + 1,
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    EXPECT_EQ(MemLock(bad[i], MEM_LOCK_WRITE), nullptr) << "case " << i;
    EXPECT_EQ(MemUnlock(bad[i]), 0) << "case " << i;
    EXPECT_EQ(MemRealloc(bad[i], 16, 0), 0u) << "case " << i;
    EXPECT_EQ(MemIsLocked(bad[i]), 0) << "case " << i;
    EXPECT_EQ(MemSize(bad[i]), 0u) << "case " << i;
    EXPECT_EQ(MemFree(bad[i]), 0) << "case " << i;
  }
  EXPECT_NE(reused, freed) << "a freed handle is not handed out again at once";
  EXPECT_EQ(MemSize(reused), 8u);
  MemFree(reused);
  GlobalFree(global);
}

TEST_F(MemoryManager, FreeingALockedBlockReleasesIt) {
  DWORD before = PnvGlobalHandleCount();
  MEMHANDLE h = MemAlloc(0, 1, 0, 8);
  MemLock(h, MEM_LOCK_WRITE);
  EXPECT_EQ(MemFree(h), 1);
  EXPECT_EQ(PnvGlobalHandleCount(), before);
}

struct FaultCase {
  unsigned kind;
  bool alloc_fails;
  bool lock_fails;
  bool resize_fails;
};

TEST_F(MemoryManager, FaultInjectionFailsTheArmedOperationOnly) {
  const FaultCase cases[] = {
      /* 0 */ {PNV_FAULT_MEM_ALLOC, true, false, false},
      /* 1 */ {PNV_FAULT_MEM_LOCK, false, true, false},
      /* 2 */ {PNV_FAULT_MEM_RESIZE, false, false, true},
      /* 3 */ {PNV_FAULT_ALLOC, true, false, false},  // the platform's global memory beneath
      /* 4 */ {PNV_FAULT_LOCK, false, true, false},
      /* 5 */ {PNV_FAULT_RESIZE, false, false, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const FaultCase& c = cases[i];
    PnvFaultArm(c.kind, 1, TRUE);
    MEMHANDLE h = MemAlloc(0, 1, 0, 10);
    EXPECT_EQ(h == 0, c.alloc_fails) << "case " << i;
    if (h == 0) {
      PnvFaultDisarm();
      h = MemAlloc(0, 1, 0, 10);
      PnvFaultArm(c.kind, 1, TRUE);
    }
    void* p = MemLock(h, MEM_LOCK_WRITE);
    EXPECT_EQ(p == nullptr, c.lock_fails) << "case " << i;
    EXPECT_EQ(MemIsLocked(h) != 0, !c.lock_fails) << "case " << i << ": a failed lock is not counted";
    if (p) MemUnlock(h);
    EXPECT_EQ(MemRealloc(h, 20, 0) == 0, c.resize_fails) << "case " << i;
    EXPECT_EQ(MemSize(h), c.resize_fails ? 10u : 20u) << "case " << i;
    PnvFaultDisarm();
    EXPECT_EQ(MemFree(h), 1) << "case " << i;
  }
}

TEST_F(MemoryManager, OperationsAreCountedByKind) {
  PnvFaultArm(PNV_FAULT_MEM, 0, FALSE);
  MEMHANDLE h = MemAlloc(0, 1, 0, 4);
  MemLock(h, MEM_LOCK_WRITE);
  MemLock(h, MEM_LOCK_WRITE);
  MemUnlock(h);
  MemUnlock(h);
  MemRealloc(h, 8, 0);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_MEM_ALLOC), 1u);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_MEM_LOCK), 2u);
  EXPECT_EQ(PnvFaultCount(PNV_FAULT_MEM_RESIZE), 1u);
  MemFree(h);
}

TEST_F(MemoryManager, StartupsNestAndBlocksOutliveTheLastShutdown) {
  EXPECT_NE(MemStartup(), 0);
  EXPECT_NE(MemStartup(), 0);
  MEMHANDLE h = MemAlloc(0, 1, 0, 4);
  MemShutdown();
  MemShutdown();
  MemShutdown();  // one too many does no harm
  EXPECT_EQ(MemSize(h), 4u);
  EXPECT_EQ(MemFree(h), 1);
}

TEST_F(MemoryManager, SeveralThreadsAllocateAndFreeAtOnce) {
  auto work = [](int seed) {
    std::vector<MEMHANDLE> handles;
    for (int i = 0; i < 500; ++i) {
      MEMHANDLE h = MemAlloc(0, 1, 0, static_cast<DWORD>(seed + i));
      BYTE* p = lock_bytes(h);
      if (!p) return false;
      p[0] = static_cast<BYTE>(seed);
      MemUnlock(h);
      handles.push_back(h);
    }
    bool ok = true;
    for (MEMHANDLE h : handles) {
      BYTE* p = lock_bytes(h);
      ok = ok && p && p[0] == static_cast<BYTE>(seed);
      MemUnlock(h);
      ok = ok && MemFree(h) == 1;
    }
    return ok;
  };
  bool results[4] = {};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) threads.emplace_back([&, t] { results[t] = work(t + 1); });
  for (auto& t : threads) t.join();
  for (int t = 0; t < 4; ++t) EXPECT_TRUE(results[t]) << "thread " << t;
}

}  // namespace
