// Every memory operation of a scenario made to fail in turn, once and from
// then on: the call answers its failure result, shows exactly one report of
// the matching condition, leaves the list as it was and leaks nothing.
#include <cstring>
#include <functional>

#include "list_invariants.h"

namespace pnv::test {
namespace {

struct Scenario {
  const char* name;
  std::function<MEMHANDLE()> setup;  // the list the call works on (0: none)
  std::function<INT16(MEMHANDLE)> call;
  INT16 failure;
};

// The list's bytes as its header delimits them (a block may stay larger
// than its list when the memory manager cannot shrink it back).
Bytes list_contents(MEMHANDLE handle) {
  if (handle == 0) return {};
  Bytes b = block_bytes(handle);
  if (b.size() < 2 || word_at(b, 0) > b.size()) return b;
  b.resize(word_at(b, 0));
  return b;
}

int condition_of(unsigned kind) {
  switch (kind) {
    case PNV_FAULT_MEM_ALLOC:
      return 1000;
    case PNV_FAULT_MEM_LOCK:
      return 1001;
    default:
      return 1002;
  }
}

HLIST sample_list() {
  const HLIST list = LIST_CTOR();
  for (const char* item : {"alpha", "be", "gamma!", "d"}) LIST_PUSH(list, item, static_cast<WORD>(strlen(item)));
  return list;  // 4 elements, a spare word
}

HLIST three_elements() {
  const HLIST list = LIST_CTOR();
  for (const char* item : {"one", "two", "three"}) LIST_PUSH(list, item, static_cast<WORD>(strlen(item)));
  return list;  // no spare word
}

HPLIST sample_plist() {
  const HPLIST plist = PLIST_CTOR(PLIST_SPAOFFSET);
  PLIST_PUTPROP(plist, 30, "thirty", 6);
  PLIST_PUTPROP(plist, 10, "ten", 3);
  const WORD word = 0x1234;
  PLIST_PUTPROP(plist, 20, &word, 2);
  return plist;
}

HLIST sublist_list() {
  const HLIST list = LIST_CTOR();
  LIST_INSERTSUBLIST(list, 0, "HDRaabbcc", 9);
  LIST_INSERTSUBLIST(list, 1, "xy", 2);
  return list;
}

INT16 made(MEMHANDLE handle) {
  if (handle == 0) return 0;
  MemFree(handle);
  return 1;
}

INT16 CALLBACK keep_going(void FAR*, WORD, WORD, DWORD) { return 1; }
INT16 CALLBACK keep_going_plist(void FAR*, WORD, WORD, DWORD) { return 1; }

Bytes g_image;
HLIST g_index_list = 0;  // keeps elements 0 and 2

std::vector<Scenario> scenarios() {
  return {
      {"LIST_CTOR", [] { return MEMHANDLE{0}; }, [](MEMHANDLE) { return made(LIST_CTOR()); }, 0},
      {"LIST_DUPCTOR", sample_list, [](MEMHANDLE h) { return made(LIST_DUPCTOR(h)); }, 0},
      {"LIST_PUSH growing the array", three_elements, [](MEMHANDLE h) { return LIST_PUSH(h, "new", 3); }, -1},
      {"LIST_PUSH into the spare word", sample_list, [](MEMHANDLE h) { return LIST_PUSH(h, "new", 3); }, -1},
      {"LIST_INSERT", sample_list, [](MEMHANDLE h) { return LIST_INSERT(h, 2, "ins", 3); }, -1},
      {"LIST_INSERTTOP", three_elements, [](MEMHANDLE h) { return LIST_INSERTTOP(h, "top", 3); }, -1},
      {"LIST_PUTITH", sample_list, [](MEMHANDLE h) { return LIST_PUTITH(h, 9, "far", 3); }, -1},
      {"LIST_REPLACEITH longer", sample_list, [](MEMHANDLE h) { return LIST_REPLACEITH(h, 1, "longer", 6); }, -1},
      {"LIST_REPLACEITH shorter", sample_list, [](MEMHANDLE h) { return LIST_REPLACEITH(h, 2, "g", 1); }, -1},
      {"LIST_REMOVE", sample_list,
       [](MEMHANDLE h) {
         char buffer[16];
         return LIST_REMOVE(h, 1, buffer, 16);
       },
       -1},
      {"LIST_REMOVE without spare", three_elements, [](MEMHANDLE h) { return LIST_REMOVE(h, 0, nullptr, 0); }, -1},
      {"LIST_POP", sample_list, [](MEMHANDLE h) { return LIST_POP(h, nullptr, 0); }, -1},
      {"LIST_POPOLDEST", sample_list, [](MEMHANDLE h) { return LIST_POPOLDEST(h, nullptr, 0); }, -1},
      {"LIST_DELETEITH", sample_list, [](MEMHANDLE h) { return LIST_DELETEITH(h, 2, nullptr, 0); }, -1},
      {"LIST_INSERTATFREE",
       [] {
         const HLIST list = sample_list();
         LIST_DELETEITH(list, 1, nullptr, 0);
         return list;
       },
       [](MEMHANDLE h) { return LIST_INSERTATFREE(h, "filled", 6); }, -1},
      {"LIST_GET", sample_list,
       [](MEMHANDLE h) {
         char buffer[16];
         return LIST_GET(h, buffer, 16);
       },
       -1},
      {"LIST_GETITH", sample_list,
       [](MEMHANDLE h) {
         char buffer[16];
         return LIST_GETITH(h, 0, buffer, 16);
       },
       -1},
      {"LIST_SIZE", sample_list, [](MEMHANDLE h) { return LIST_SIZE(h); }, -1},
      {"LIST_SIZEITH", sample_list, [](MEMHANDLE h) { return LIST_SIZEITH(h, 0); }, -1},
      {"LIST_EXISTITH", sample_list, [](MEMHANDLE h) { return LIST_EXISTITH(h, 0); }, 0},
      {"LIST_FINDELEMENT", sample_list, [](MEMHANDLE h) { return LIST_FINDELEMENT(h, 0, "be", 2, 0, 2); }, -1},
      {"LIST_FINDCOMPLETEELEMENT", sample_list, [](MEMHANDLE h) { return LIST_FINDCOMPLETEELEMENT(h, 0, "d", 1); }, -1},
      {"LIST_ENUM", sample_list, [](MEMHANDLE h) { return LIST_ENUM(h, keep_going, 0); }, -1},
      {"LIST_DELETEUNLISTEDELEMENTS", sample_list,
       [](MEMHANDLE h) { return LIST_DELETEUNLISTEDELEMENTS(h, g_index_list); }, -1},
      {"DBUGSHOWLISTVERBOSE", sample_list, [](MEMHANDLE h) { return DBUGSHOWLISTVERBOSE(h); }, -1},
      {"LIST_INSERTSUBLIST", sublist_list, [](MEMHANDLE h) { return LIST_INSERTSUBLIST(h, 1, "HDR", 3); }, -1},
      {"LIST_INSERTSUBLIST empty", sublist_list, [](MEMHANDLE h) { return LIST_INSERTSUBLIST(h, 0, nullptr, 0); }, -1},
      {"LIST_SIZESUBLIST", sublist_list, [](MEMHANDLE h) { return LIST_SIZESUBLIST(h, 0, 3, 2); }, -1},
      {"LIST_ADDSUBLISTATOM", sublist_list, [](MEMHANDLE h) { return LIST_ADDSUBLISTATOM(h, 0, 1, "NN", 2, 3); }, -1},
      {"LIST_DELETESUBLISTATOM", sublist_list, [](MEMHANDLE h) { return LIST_DELETESUBLISTATOM(h, 0, 0, 2, 3); }, -1},
      {"LIST_DELETESUBLISTATOM to a free slot", sublist_list,
       [](MEMHANDLE h) { return LIST_DELETESUBLISTATOM(h, 1, -1, 2, 0); }, -1},
      {"LIST_GETREADONLYSUBLIST", sublist_list,
       [](MEMHANDLE h) {
         const bool got = LIST_GETREADONLYSUBLIST(h, 0, nullptr, 2, 3) != nullptr;
         LIST_GETREADONLYSUBLIST(0, 0, nullptr, 2, 3);
         return static_cast<INT16>(got ? 1 : 0);
       },
       0},
      {"PLIST_CTOR", [] { return MEMHANDLE{0}; }, [](MEMHANDLE) { return made(PLIST_CTOR(8)); }, 0},
      {"PLIST_DUPCTOR", sample_plist, [](MEMHANDLE h) { return made(PLIST_DUPCTOR(h)); }, 0},
      {"PLIST_PUTPROP insert", sample_plist, [](MEMHANDLE h) { return PLIST_PUTPROP(h, 15, "fifteen", 7); }, -1},
      {"PLIST_PUTPROP append", sample_plist, [](MEMHANDLE h) { return PLIST_PUTPROP(h, 1, "1", 1); }, -1},
      {"PLIST_PUTPROP longer", sample_plist, [](MEMHANDLE h) { return PLIST_PUTPROP(h, 10, "ten ten", 7); }, -1},
      {"PLIST_PUTPROP shorter", sample_plist, [](MEMHANDLE h) { return PLIST_PUTPROP(h, 30, "30", 2); }, -1},
      {"PLIST_PUTPROP remove", sample_plist, [](MEMHANDLE h) { return PLIST_PUTPROP(h, 20, nullptr, 0); }, -1},
      {"PLIST_UGETPROP", sample_plist,
       [](MEMHANDLE h) {
         char buffer[16];
         return PLIST_UGETPROP(h, 30, buffer, 16);
       },
       -1},
      {"PLIST_EXISTPROP", sample_plist, [](MEMHANDLE h) { return PLIST_EXISTPROP(h, 30); }, 0},
      {"PLIST_PROPSIZE", sample_plist, [](MEMHANDLE h) { return static_cast<INT16>(PLIST_PROPSIZE(h, 30)); }, 0},
      {"PLIST_GETWORDPROP", sample_plist, [](MEMHANDLE h) { return static_cast<INT16>(PLIST_GETWORDPROP(h, 20)); }, 0},
      {"PLIST_ENUM", sample_plist, [](MEMHANDLE h) { return PLIST_ENUM(h, keep_going_plist, 0); }, -1},
      {"DBUGSHOWPLISTVERBOSE", sample_plist, [](MEMHANDLE h) { return DBUGSHOWPLISTVERBOSE(h); }, -1},
      {"PLIST_COPYTOADDRESS", sample_plist,
       [](MEMHANDLE h) {
         Bytes out(64, 0);
         return static_cast<INT16>(PLIST_COPYTOADDRESS(out.data(), h) != nullptr ? 1 : 0);
       },
       0},
      {"PLIST_READFROMADDRESS", [] { return MEMHANDLE{0}; },
       [](MEMHANDLE) {
         HPLIST rebuilt = 0;
         const bool read = PLIST_READFROMADDRESS(g_image.data(), &rebuilt) != nullptr;
         const bool stored = rebuilt != 0;
         if (rebuilt) PLIST_DTOR(rebuilt);
         return static_cast<INT16>(read && stored ? 1 : (read || stored ? 99 : 0));
       },
       0},
  };
}

class FaultSweepTest : public ListmanTest {
 protected:
  void SetUp() override {
    ListmanTest::SetUp();
    PnvDebugCaptureStart();  // the dumps' lines
    const HPLIST plist = sample_plist();
    g_image.assign(4 + MemSize(plist), 0);
    PLIST_COPYTOADDRESS(g_image.data(), plist);
    PLIST_DTOR(plist);
    g_index_list = LIST_CTOR();
    for (const WORD keep : {WORD{2}, WORD{0}}) LIST_PUSH(g_index_list, &keep, 2);
  }
  void TearDown() override {
    LIST_DTOR(g_index_list);
    PnvDebugCaptureStop();
    ListmanTest::TearDown();
  }

  // One run with the given fault armed; checks everything but the kind of
  // report, which it answers.
  std::vector<int> run_failing(const Scenario& s, unsigned kinds, DWORD nth, bool persistent, const Bytes& after,
                               const std::string& where) {
    const DWORD handles = PnvGlobalHandleCount();
    const MEMHANDLE h = s.setup();
    const Bytes before = list_contents(h);
    clear_reports();
    PnvFaultArm(kinds, nth, persistent ? TRUE : FALSE);
    const INT16 result = s.call(h);
    PnvFaultDisarm();
    EXPECT_EQ(result, s.failure) << where;
    const Bytes now = list_contents(h);
    // Put back as it was; only when even the lock to put it back failed may
    // the finished change stand.
    const bool as_before = now == before;
    const bool finished = persistent && conditions() == std::vector<int>{1002} && now == after;
    EXPECT_TRUE(as_before || finished) << where;
    if (h != 0) {
      EXPECT_EQ(MemIsLocked(h), 0) << where;
      MemFree(h);
    }
    EXPECT_EQ(PnvGlobalHandleCount(), handles) << where << ": leaked";
    return conditions();
  }

  void sweep(const Scenario& s) {
    // A clean run first: it works, reports nothing, and counts the
    // operations that can fail.
    const MEMHANDLE h = s.setup();
    clear_reports();
    PnvFaultDisarm();
    const INT16 result = s.call(h);
    const DWORD counts[] = {PnvFaultCount(PNV_FAULT_MEM_ALLOC), PnvFaultCount(PNV_FAULT_MEM_LOCK),
                            PnvFaultCount(PNV_FAULT_MEM_RESIZE)};
    const Bytes after = list_contents(h);
    if (h != 0) MemFree(h);
    ASSERT_NE(result, s.failure) << s.name << ": fails without faults";
    ASSERT_TRUE(conditions().empty()) << s.name;
    ASSERT_GT(counts[0] + counts[1] + counts[2], 0u) << s.name;

    const unsigned kinds[] = {PNV_FAULT_MEM_ALLOC, PNV_FAULT_MEM_LOCK, PNV_FAULT_MEM_RESIZE};
    for (size_t k = 0; k < 3; ++k) {
      for (DWORD n = 1; n <= counts[k]; ++n) {
        for (const bool persistent : {false, true}) {
          const std::string where = std::string(s.name) + ", " + std::to_string(condition_of(kinds[k])) + " #" +
                                    std::to_string(n) + (persistent ? " from then on" : " once");
          EXPECT_EQ(run_failing(s, kinds[k], n, persistent, after, where), std::vector<int>{condition_of(kinds[k])})
              << where;
        }
      }
    }
    // All kinds together: whatever fails first is the one report.
    const DWORD total = counts[0] + counts[1] + counts[2];
    for (DWORD n = 1; n <= total; ++n) {
      for (const bool persistent : {false, true}) {
        const std::string where =
            std::string(s.name) + ", operation #" + std::to_string(n) + (persistent ? " from then on" : " once");
        const std::vector<int> reports = run_failing(s, PNV_FAULT_MEM, n, persistent, after, where);
        ASSERT_EQ(reports.size(), 1u) << where;
        EXPECT_TRUE(reports[0] >= 1000 && reports[0] <= 1002) << where;
      }
    }
  }
};

// The C++ allocator failing at each of its allocations in turn, once and
// from then on (the library's own buffers and the memory manager's): every
// export either fails with its failure result and the list as it was, or,
// where the failed allocation came after its work, has done all of it; the
// list is unlocked and nothing leaks.
TEST_F(FaultSweepTest, EveryFailedCxxAllocationFailsCleanlyOrFinishes) {
  DWORD swept = 0;
  for (const Scenario& s : scenarios()) {
    SCOPED_TRACE(s.name);
    const MEMHANDLE clean = s.setup();
    PnvFaultArm(PNV_FAULT_CXX_NEW, 0xFFFFFFFFu, FALSE);
    const INT16 done = s.call(clean);
    const DWORD count = PnvFaultCount(PNV_FAULT_CXX_NEW);
    PnvFaultDisarm();
    const Bytes after = list_contents(clean);
    if (clean != 0) MemFree(clean);
    for (DWORD n = 1; n <= count; ++n) {
      for (const bool persistent : {false, true}) {
        const std::string where =
            std::string(s.name) + ", allocation #" + std::to_string(n) + (persistent ? " from then on" : " once");
        const DWORD handles = PnvGlobalHandleCount();
        const MEMHANDLE h = s.setup();
        const Bytes before = list_contents(h);
        clear_reports();
        PnvFaultArm(PNV_FAULT_CXX_NEW, n, persistent ? TRUE : FALSE);
        bool called = true;
        INT16 result = 0;
        try {
          result = s.call(h);
        } catch (const std::bad_alloc&) {
          called = false;  // the scenario's own buffer, before the call
        }
        PnvFaultDisarm();
        if (called) {
          ++swept;
          const Bytes now = list_contents(h);
          const bool undone = result == s.failure && now == before;
          const bool finished = result == done && now == after;
          EXPECT_TRUE(undone || finished) << where << ": answered " << result;
        }
        if (h != 0) {
          EXPECT_EQ(MemIsLocked(h), 0) << where;
          MemFree(h);
        }
        EXPECT_EQ(PnvGlobalHandleCount(), handles) << where << ": leaked";
      }
    }
  }
  EXPECT_GT(swept, 0u) << "no call allocated, so the sweep shows nothing";
}

TEST_F(FaultSweepTest, EveryMemoryFailureIsReportedAndUndone) {
  for (const Scenario& s : scenarios()) {
    SCOPED_TRACE(s.name);
    sweep(s);
  }
}

}  // namespace
}  // namespace pnv::test
