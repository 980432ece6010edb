// Every allocation, lock and resize of each temporary-file operation failed
// in turn: the operation answers its failure result, the table and the
// temporary folder stay as they were, and nothing leaks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "box_recorder.h"
#include "fault_sweep.h"
#include "temp_file_fixture.h"

namespace pnv::test {
namespace {

constexpr unsigned kKinds = PNV_FAULT_GLOBAL;

struct Scenario {
  const char* name;
  std::function<void()> setup;  // runs unarmed before each call
  // The call under test; answers whether it succeeded.
  std::function<bool()> call;
  // For calls whose result says nothing: run unarmed after the call, answers
  // whether it succeeded.
  std::function<bool()> succeeded = nullptr;
};

// Files created (and closed) before the call under test.
std::function<void()> files(int count) {
  return [count] {
    for (int i = 0; i < count; ++i) ASSERT_NE(TempFileTest::create_closed(), 0);
  };
}

class TempFileFaults : public TempFileTest {
 protected:
  // Deletes every file and starts over with a fresh table, so that each run
  // of the call meets the same table.
  void cleanup() {
    for (INT16 id = 1; id <= utl::tmp::state().entry_count; ++id) {
      while (on_disk(id)) TMPDELETETMPFILE(id);
    }
    ASSERT_TRUE(temp_files().empty());
    TMPSHUTDOWNTMPFILEMAN();
    ASSERT_EQ(TMPSTARTUPTMPFILEMAN(), 1);
  }

  void sweep(const Scenario& s) {
    s.setup();
    bool clean_ok = false;
    const DWORD count = count_faultable(kKinds, [&] { clean_ok = s.call(); });
    EXPECT_TRUE(s.succeeded ? s.succeeded() : clean_ok) << s.name << " without faults";
    cleanup();
    ASSERT_GT(count, 0u) << s.name;
    for_each_fault(count, [&](DWORD nth, BOOL persistent) {
      s.setup();
      const std::string image = table_image();
      const auto files = temp_files();
      const DWORD handles = PnvGlobalHandleCount();
      const DWORD open_files = PnvOpenFileCount();
      BoxRecorder boxes;
      PnvFaultArm(kKinds, nth, persistent);
      bool ok = s.call();
      PnvFaultDisarm();
      if (s.succeeded) ok = s.succeeded();
      EXPECT_FALSE(ok) << s.name << ", failing operation " << nth << (persistent ? " on" : "");
      EXPECT_EQ(table_image(), image) << s.name << ", failing operation " << nth;
      EXPECT_EQ(temp_files(), files) << s.name << ", failing operation " << nth;
      EXPECT_EQ(PnvGlobalHandleCount(), handles) << s.name << ", failing operation " << nth;
      EXPECT_EQ(PnvOpenFileCount(), open_files) << s.name << ", failing operation " << nth;
      EXPECT_TRUE(boxes.boxes().empty()) << "temporary files report nothing";
      cleanup();
    });
  }
};

bool create_and_close() {
  INT16 id = 0;
  const HMMIO file = TMPCREATETMPFILE(&id);
  if (file == 0) {
    EXPECT_EQ(id, 0);
    return false;
  }
  TMPCLOSEFILE(file);
  return true;
}

TEST_F(TempFileFaults, CreateInAFreeEntry) { sweep({"create", files(1), create_and_close}); }

TEST_F(TempFileFaults, CreateThatGrowsTheTable) {
  files(3)();
  EXPECT_EQ(count_faultable(PNV_FAULT_RESIZE, [] { EXPECT_TRUE(create_and_close()); }), 1u)
      << "the fourth file grows it";
  cleanup();
  sweep({"create and grow", files(3), create_and_close});
}

TEST_F(TempFileFaults, CreateFromMemory) {
  sweep({"from memory", files(3), [] { return TMPCREATEFILEFROMMEM("seven!", 7) != 0; }});
}

TEST_F(TempFileFaults, CreateDosFile) {
  sweep({"dos create", files(0), [] {
           INT16 id = 0;
           const HFILE file = TMPCREATEDOSTMPFILE(&id, OF_READWRITE);
           if (file == HFILE_ERROR) return false;
           _lclose(file);
           return true;
         }});
}

TEST_F(TempFileFaults, DuplicateAndDelete) {
  sweep({"duplicate", files(1), [] { return TMPDUPLICATETMPFILE(1) == 1; }});
  // Deleting the last holder's file: on failure the file and entry stay.
  sweep({"delete", files(1), [] { return TMPDELETETMPFILE(1) == 0; }, [] { return !on_disk(1); }});
}

TEST_F(TempFileFaults, Queries) {
  sweep({"name", files(1), [] {
           char name[144];
           return TMPGETTMPFILENAME(1, name, sizeof name) == 1;
         }});
  const auto one_file_of_three_bytes = [] { ASSERT_EQ(TMPCREATEFILEFROMMEM("abc", 3), 1); };
  sweep({"length", one_file_of_three_bytes, [] { return TMPGETTMPFILELENGTH(1) == 3; }});
  sweep({"read", one_file_of_three_bytes, [] {
           char buffer[3];
           return TMPREADFILETOMEM(1, buffer, 3) == 1;
         }});
}

// The first start-up's allocation and lock; the manager stays stopped.
TEST_F(TempFileFaults, FirstStartUp) {
  TMPSHUTDOWNTMPFILEMAN();
  const DWORD count = count_faultable(kKinds, [] { EXPECT_EQ(TMPSTARTUPTMPFILEMAN(), 1); });
  TMPSHUTDOWNTMPFILEMAN();
  EXPECT_EQ(count, 2u) << "one allocation, one lock";
  for_each_fault(count, [&](DWORD nth, BOOL persistent) {
    const DWORD handles = PnvGlobalHandleCount();
    PnvFaultArm(kKinds, nth, persistent);
    EXPECT_EQ(TMPSTARTUPTMPFILEMAN(), 0) << nth;
    PnvFaultDisarm();
    EXPECT_EQ(utl::tmp::state().startups, 0);
    EXPECT_EQ(utl::tmp::state().table, 0);
    EXPECT_EQ(PnvGlobalHandleCount(), handles);
  });
  EXPECT_EQ(TMPSTARTUPTMPFILEMAN(), 1);
}

}  // namespace
}  // namespace pnv::test
