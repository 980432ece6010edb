// The local heap: handles of its own, lock counts, moving resizes, the LMEM_
// flags, fault injection by its own kinds, and procedure instances.
#include <cstring>
#include <string>
#include <vector>

#include "kernel.h"
#include "leak_check.h"
#include "testsupport.h"

namespace {

class LocalHeap : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    m_local_before = PnvLocalHandleCount();
  }
  void TearDown() override {
    EXPECT_EQ(PnvLocalHandleCount(), m_local_before) << "local handles leaked";
    LeakCheckedTest::TearDown();
  }
  DWORD m_local_before = 0;
};

TEST_F(LocalHeap, LockCountsDiscardabilityAndFreeingShowInTheAnswers) {
  HLOCAL h = LocalAlloc(LMEM_MOVEABLE | LMEM_DISCARDABLE, 100);
  ASSERT_NE(h, 0);
  EXPECT_EQ(h % 2, 0) << "local handles are even";
  EXPECT_EQ(LocalFlags(h), LMEM_DISCARDABLE);
  void* p1 = LocalLock(h);
  void* p2 = LocalLock(h);
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1, p2);
  EXPECT_EQ(LocalFlags(h), LMEM_DISCARDABLE | 2u);
  EXPECT_TRUE(LocalUnlock(h));
  EXPECT_FALSE(LocalUnlock(h));
  EXPECT_FALSE(LocalUnlock(h)) << "unlocking an unlocked block";
  EXPECT_EQ(LocalSize(h), 100u);
  EXPECT_EQ(LocalFree(h), 0);
  EXPECT_EQ(LocalFree(h), h) << "a freed handle is no block";
  EXPECT_EQ(LocalSize(h), 0u);
  EXPECT_EQ(LocalLock(h), nullptr);
  EXPECT_EQ(LocalFree(0), 0) << "0 is no handle, and nothing to free";
  EXPECT_EQ(LocalLock(0x4001), nullptr) << "outside the local range";
}

TEST_F(LocalHeap, ZeroInitFlagsClearNewBytesAndOthersGetAFixedFill) {
  HLOCAL zeroed = LocalAlloc(LHND, 32);
  HLOCAL fixed = LocalAlloc(LPTR, 32);
  HLOCAL raw = LocalAlloc(NONZEROLHND, 32);
  const auto* z = static_cast<const unsigned char*>(LocalLock(zeroed));
  const auto* f = static_cast<const unsigned char*>(LocalLock(fixed));
  const auto* r = static_cast<const unsigned char*>(LocalLock(raw));
  for (int i = 0; i < 32; ++i) {
    ASSERT_EQ(z[i], 0) << i;
    ASSERT_EQ(f[i], 0) << i;
    ASSERT_NE(r[i], 0) << i;  // a fixed fill, so that code reading it misbehaves every time
  }
  LocalUnlock(zeroed);
  ASSERT_EQ(LocalReAlloc(zeroed, 64, LMEM_MOVEABLE | LMEM_ZEROINIT), zeroed);
  z = static_cast<const unsigned char*>(LocalLock(zeroed));
  for (int i = 32; i < 64; ++i) ASSERT_EQ(z[i], 0) << i;
  LocalUnlock(zeroed);
  LocalUnlock(fixed);
  LocalUnlock(raw);
  for (HLOCAL h : {zeroed, fixed, raw}) LocalFree(h);
}

TEST_F(LocalHeap, MoveableBlocksMoveOnResizeAndFixedOrLockedOnesOnlyShrinkInPlace) {
  HLOCAL h = LocalAlloc(LMEM_MOVEABLE, 1000);
  auto* before = static_cast<char*>(LocalLock(h));
  std::memcpy(before, "list item", 10);
  EXPECT_EQ(LocalReAlloc(h, 2000, 0), 0) << "locked and not allowed to move";
  EXPECT_EQ(LocalReAlloc(h, 500, 0), h) << "shrinking in place is fine";
  EXPECT_EQ(LocalLock(h), before);
  LocalUnlock(h);
  LocalUnlock(h);
  ASSERT_EQ(LocalReAlloc(h, 800, 0), h);
  auto* after = static_cast<char*>(LocalLock(h));
  EXPECT_NE(after, before) << "callers must see stale pointers";
  EXPECT_STREQ(after, "list item");
  EXPECT_EQ(LocalSize(h), 800u);
  LocalUnlock(h);
  LocalFree(h);

  HLOCAL fixed = LocalAlloc(LMEM_FIXED, 16);
  EXPECT_EQ(LocalReAlloc(fixed, 32, 0), 0) << "a fixed block stays where it is";
  EXPECT_EQ(LocalReAlloc(fixed, 32, LMEM_MOVEABLE), fixed) << "unless the resize lets it move";
  EXPECT_EQ(LocalSize(fixed), 32u);
  LocalFree(fixed);
}

TEST_F(LocalHeap, ZeroSizesDiscardAndModifyChangesDiscardability) {
  EXPECT_EQ(LocalAlloc(LMEM_FIXED, 0), 0);
  HLOCAL d = LocalAlloc(LMEM_MOVEABLE, 0);
  ASSERT_NE(d, 0);
  EXPECT_EQ(LocalFlags(d), LMEM_DISCARDED);
  EXPECT_EQ(LocalLock(d), nullptr);
  EXPECT_EQ(LocalReAlloc(d, 10, LMEM_MOVEABLE), d) << "a discarded block can be brought back";
  EXPECT_EQ(LocalFlags(d), 0u);
  EXPECT_EQ(LocalReAlloc(d, 0, LMEM_MODIFY | LMEM_DISCARDABLE), d);
  EXPECT_EQ(LocalFlags(d), LMEM_DISCARDABLE);
  EXPECT_EQ(LocalSize(d), 10u) << "a modify keeps the bytes";
  EXPECT_EQ(LocalReAlloc(d, 0, 0), d);
  EXPECT_EQ(LocalFlags(d), LMEM_DISCARDABLE | LMEM_DISCARDED);
  EXPECT_EQ(LocalSize(d), 0u);
  LocalFree(d);
}

TEST_F(LocalHeap, HandlesRunOutAtTheDocumentedCapacityAndComeBack) {
  // Even handles from 0x0002 to 0x3FFE: 8191 of them.
  std::vector<HLOCAL> handles;
  for (;;) {
    HLOCAL h = LocalAlloc(LMEM_MOVEABLE, 1);
    if (!h) break;
    ASSERT_TRUE(h >= 0x0002 && h <= 0x3FFE && h % 2 == 0) << h;
    handles.push_back(h);
    ASSERT_LE(handles.size(), 8191u);
  }
  EXPECT_EQ(handles.size() + m_local_before, 8191u);
  for (HLOCAL h : handles) EXPECT_EQ(LocalFree(h), 0);
  HLOCAL again = LocalAlloc(LMEM_MOVEABLE, 1);
  EXPECT_NE(again, 0);
  LocalFree(again);
}

// Three rounds of alloc, lock, resize: nine operations, '.' for each that
// worked and 'x' for each that failed.
std::string run_scenario() {
  std::string outcome;
  std::vector<HLOCAL> blocks;
  for (int round = 0; round < 3; ++round) {
    HLOCAL h = LocalAlloc(LMEM_MOVEABLE, 16);
    outcome += h ? '.' : 'x';
    if (h) blocks.push_back(h);
    void* p = h ? LocalLock(h) : nullptr;
    outcome += p ? '.' : 'x';
    if (p) LocalUnlock(h);
    outcome += h && LocalReAlloc(h, 32, LMEM_MOVEABLE) ? '.' : 'x';
  }
  for (HLOCAL h : blocks) LocalFree(h);
  return outcome;
}

TEST_F(LocalHeap, FaultsHitTheNthOperationOfTheLocalKindsOnly) {
  struct Case {
    unsigned kind;
    DWORD nth;
    bool persistent;
    const char* expected;
  };
  const Case cases[] = {
      /* 0 */ {PNV_FAULT_LOCAL_ALLOC, 2, false, "...xxx..."},
      /* 1 */ {PNV_FAULT_LOCAL_ALLOC, 2, true, "...xxxxxx"},
      /* 2 */ {PNV_FAULT_LOCAL_LOCK, 1, false, ".x......."},
      /* 3 */ {PNV_FAULT_LOCAL_RESIZE, 3, true, "........x"},
      /* 4 */ {PNV_FAULT_LOCAL, 5, false, "....x...."},
      /* 5 */ {PNV_FAULT_GLOBAL, 1, true, "........."},  // global memory's kinds leave the local heap alone
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    PnvFaultArm(cases[i].kind, cases[i].nth, cases[i].persistent);
    const std::string outcome = run_scenario();
    PnvFaultDisarm();
    EXPECT_EQ(outcome, cases[i].expected) << "case " << i;
  }
  PnvFaultArm(PNV_FAULT_LOCAL, 1, TRUE);
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, 8);
  PnvFaultDisarm();
  EXPECT_NE(g, 0) << "and the local kinds leave global memory alone";
  GlobalFree(g);
}

// Each C++ allocation of an alloc, lock and moving resize failed in turn:
// every answer is a success or the documented failure, a failed resize
// leaves the block as it was, and nothing stays behind.
TEST_F(LocalHeap, AFailingCxxAllocatorGivesFailureResultsAndLosesNothing) {
  int failed_allocs = 0, failed_resizes = 0;
  for (DWORD nth = 1; nth < 100; ++nth) {
    PnvFaultArm(PNV_FAULT_CXX_NEW, nth, FALSE);
    HLOCAL h = LocalAlloc(LMEM_MOVEABLE, 16);
    auto* p = h ? static_cast<char*>(LocalLock(h)) : nullptr;
    if (p) std::memcpy(p, "kept", 5);
    if (p) LocalUnlock(h);
    const HLOCAL resized = h ? LocalReAlloc(h, 64, 0) : 0;
    const bool reached = PnvFaultCount(PNV_FAULT_CXX_NEW) >= nth;
    PnvFaultDisarm();
    if (!h) ++failed_allocs;
    if (h && !resized) ++failed_resizes;
    if (h) {
      EXPECT_EQ(LocalSize(h), resized ? 64u : 16u) << nth;
      EXPECT_STREQ(static_cast<const char*>(LocalLock(h)), "kept") << nth;
      LocalUnlock(h);
      EXPECT_EQ(LocalFree(h), 0) << nth;
    }
    if (!reached) break;  // every allocation of the scenario has failed once
  }
  EXPECT_GE(failed_allocs, 1);
  EXPECT_GE(failed_resizes, 1);
}

INT16 CALLBACK answer_42() { return 42; }

TEST_F(LocalHeap, ProcedureInstancesAreTheProceduresThemselves) {
  FARPROC instance = MakeProcInstance(answer_42, 1);
  EXPECT_EQ(instance, &answer_42);
  EXPECT_EQ(instance(), 42);
  FreeProcInstance(instance);
  EXPECT_EQ(answer_42(), 42);
}

}  // namespace
