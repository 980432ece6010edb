#include "foundation/memory_interface.h"

#include <gtest/gtest.h>

#include <cstring>

#include "box_recorder.h"
#include "foundation/fatal_report.h"
#include "leak_check.h"

namespace pnv::utl {
namespace {

using pnv::test::BoxRecorder;

class MemoryInterfaceTest : public pnv::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    load_fatal_report_texts();
  }
  void TearDown() override {
    forget_fatal_report_texts();
    LeakCheckedTest::TearDown();
  }
};

TEST_F(MemoryInterfaceTest, AllocatesLockedForWriting) {
  BoxRecorder boxes;
  MEMHANDLE handle = 0;
  void* pointer = nullptr;
  ASSERT_EQ(UTLINTERNALALLOCANDLOCKMEM(&handle, &pointer, 37, "format", 12), 1);
  ASSERT_NE(handle, 0u);
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(MemSize(handle), 37u);
  EXPECT_NE(MemIsLocked(handle), 0);
  std::memset(pointer, 0xA5, 37);
  EXPECT_EQ(UTLUNLOCKANDFREEMEM(&handle), 1);
  EXPECT_EQ(handle, 0u);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MemoryInterfaceTest, ReallocKeepsContentsAndRelocks) {
  BoxRecorder boxes;
  MEMHANDLE handle = 0;
  char* pointer = nullptr;
  ASSERT_TRUE(alloc_and_lock(handle, pointer, 5, "numeric", 3));
  std::memcpy(pointer, "abcde", 5);
  ASSERT_TRUE(realloc_and_lock(handle, pointer, 70000, "numeric", 4));
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(std::memcmp(pointer, "abcde", 5), 0);
  EXPECT_EQ(MemSize(handle), 70000u);
  EXPECT_EQ(MemIsLocked(handle), 1);
  ASSERT_TRUE(realloc_and_lock(handle, pointer, 3, "numeric", 5));
  EXPECT_EQ(std::memcmp(pointer, "abc", 3), 0);
  unlock_and_free(handle);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MemoryInterfaceTest, FreeOfNoBlockAnswersTheManagersResult) {
  MEMHANDLE handle = 0;
  EXPECT_EQ(UTLUNLOCKANDFREEMEM(&handle), 0);
  EXPECT_EQ(handle, 0u);
}

// Every allocation and lock of an allocate-and-lock fails in turn.
TEST_F(MemoryInterfaceTest, AllocFailuresReportForTheCaller) {
  struct Case {
    unsigned kind;
    const char* caption;
  };
  const Case cases[] = {
      /* 0 */ {PNV_FAULT_MEM_ALLOC, "Pictova!  Condition #1000-DATETIME-0042"},
      /* 1 */ {PNV_FAULT_MEM_LOCK, "Pictova!  Condition #1001-DATETIME-0042"},
      /* 2 */ {PNV_FAULT_ALLOC, "Pictova!  Condition #1000-DATETIME-0042"},
      /* 3 */ {PNV_FAULT_LOCK, "Pictova!  Condition #1001-DATETIME-0042"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    for (BOOL persistent : {FALSE, TRUE}) {
      const DWORD handles_before = PnvGlobalHandleCount();
      BoxRecorder boxes;
      MEMHANDLE handle = 0x1234;
      void* pointer = &handle;
      PnvFaultArm(cases[i].kind, 1, persistent);
      EXPECT_EQ(UTLINTERNALALLOCANDLOCKMEM(&handle, &pointer, 64, "datetime.c", 42), 0) << "case " << i;
      PnvFaultDisarm();
      EXPECT_EQ(handle, 0u) << "case " << i;
      EXPECT_EQ(pointer, nullptr) << "case " << i;
      ASSERT_EQ(boxes.boxes().size(), 1u) << "case " << i;
      EXPECT_EQ(boxes.boxes()[0].caption, cases[i].caption) << "case " << i;
      EXPECT_EQ(boxes.boxes()[0].text, "A problem occurred accessing memory.  Refer to Pictova! On-line Help");
      EXPECT_EQ(PnvGlobalHandleCount(), handles_before) << "case " << i;
    }
  }
}

// A failed resize leaves the block whole and unlocked under its old handle;
// a failed lock after the resize leaves the resized block unlocked.
TEST_F(MemoryInterfaceTest, ReallocFailuresLeaveTheBlockUnlocked) {
  struct Case {
    unsigned kind;
    INT16 condition;
    DWORD size_after;
  };
  const Case cases[] = {
      /* 0 */ {PNV_FAULT_MEM_RESIZE, 1002, 6},
      /* 1 */ {PNV_FAULT_RESIZE, 1002, 6},
      /* 2 */ {PNV_FAULT_MEM_LOCK, 1001, 900},
      /* 3 */ {PNV_FAULT_LOCK, 1001, 900},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    for (BOOL persistent : {FALSE, TRUE}) {
      BoxRecorder boxes;
      MEMHANDLE handle = 0;
      char* pointer = nullptr;
      ASSERT_TRUE(alloc_and_lock(handle, pointer, 6, "uslstbox", 1));
      std::memcpy(pointer, "kept!", 6);
      const MEMHANDLE before = handle;
      PnvFaultArm(cases[i].kind, 1, persistent);
      EXPECT_FALSE(realloc_and_lock(handle, pointer, 900, "uslstbox", 77)) << "case " << i;
      PnvFaultDisarm();
      EXPECT_EQ(pointer, nullptr) << "case " << i;
      EXPECT_EQ(handle, before) << "case " << i;
      EXPECT_EQ(MemIsLocked(handle), 0) << "case " << i;
      EXPECT_EQ(MemSize(handle), cases[i].size_after) << "case " << i;
      ASSERT_EQ(boxes.boxes().size(), 1u) << "case " << i;
      EXPECT_EQ(boxes.boxes()[0].caption,
                std::string("Pictova!  Condition #") + std::to_string(cases[i].condition) + "-USLSTBOX-0077");
      MemoryLock lock(handle, MEM_LOCK_READ);
      ASSERT_TRUE(lock);
      EXPECT_STREQ(lock.get<char>(), "kept!") << "case " << i;
      lock.unlock();
      EXPECT_EQ(MemFree(handle), 1);
    }
  }
}

TEST_F(MemoryInterfaceTest, LockEndsWithItsScope) {
  MEMHANDLE handle = MemAlloc(0, 1, 0, 10);
  ASSERT_NE(handle, 0u);
  {
    MemoryLock lock(handle, MEM_LOCK_WRITE);
    ASSERT_TRUE(lock);
    EXPECT_EQ(MemIsLocked(handle), 1);
  }
  EXPECT_EQ(MemIsLocked(handle), 0);
  {
    PnvFaultArm(PNV_FAULT_MEM_LOCK, 1, FALSE);
    MemoryLock failed(handle, MEM_LOCK_READ);
    PnvFaultDisarm();
    EXPECT_FALSE(failed);
  }
  EXPECT_EQ(MemIsLocked(handle), 0);
  MemoryLock none(0, MEM_LOCK_READ);
  EXPECT_FALSE(none);
  MemFree(handle);
}

}  // namespace
}  // namespace pnv::utl
