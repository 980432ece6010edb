#include <cstring>
#include <random>

#include "list_invariants.h"

namespace pnv::test {
namespace {

class BlockListTest : public ListmanTest {
 protected:
  void TearDown() override {
    LIST_DTOR(m_list);
    ListmanTest::TearDown();
  }
  // A list of the given elements, made by pushing them ("" is a free slot).
  HLIST make(const std::vector<std::string>& items) {
    LIST_DTOR(m_list);
    m_list = LIST_CTOR();
    for (const std::string& item : items) {
      if (item.empty()) {
        LIST_PUTITH(m_list, LIST_SIZE(m_list), "x", 1);
        LIST_DELETEITH(m_list, LIST_SIZE(m_list) - 1, nullptr, 0);
      } else {
        LIST_PUSH(m_list, item.data(), static_cast<WORD>(item.size()));
      }
    }
    return m_list;
  }
  HLIST m_list = 0;
};

TEST_F(BlockListTest, NewListsAndFirstPushesHaveTheDocumentedBytes) {
  const HLIST list = make({});
  EXPECT_EQ(block_bytes(list), (Bytes{8, 0, 0, 0, 6, 0, 8, 0}));
  EXPECT_EQ(LIST_PUSH(list, "ABCDE", 5), 1);
  // Offset array 12, 17, a spare word, then the element.
  EXPECT_EQ(block_bytes(list), (Bytes{17, 0, 1, 0, 6, 0, 12, 0, 17, 0, 0, 0, 'A', 'B', 'C', 'D', 'E'}));
  EXPECT_EQ(LIST_PUSH(list, "xyz", 3), 2);
  EXPECT_EQ(block_bytes(list), (Bytes{20, 0, 2, 0, 6, 0, 12, 0, 17, 0, 20, 0, 'A', 'B', 'C', 'D', 'E', 'x', 'y', 'z'}));
  EXPECT_TRUE(conditions().empty());
}

TEST_F(BlockListTest, ReservedHeaderBytesAreNeverTouched) {
  const HLIST list = LIST_CTOREXT(10);
  ASSERT_NE(list, 0u);
  EXPECT_EQ(block_bytes(list), (Bytes{12, 0, 0, 0, 10, 0, 0, 0, 0, 0, 12, 0}));
  overwrite_block(list, {12, 0, 0, 0, 10, 0, 0xA1, 0xB2, 0xC3, 0xD4});
  LIST_PUSH(list, "one", 3);
  LIST_INSERTTOP(list, "zero", 4);
  LIST_PUTITH(list, 4, "four", 4);
  LIST_REMOVE(list, 1, nullptr, 0);
  const Bytes b = block_bytes(list);
  EXPECT_EQ(Bytes(b.begin() + 6, b.begin() + 10), (Bytes{0xA1, 0xB2, 0xC3, 0xD4}));
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"zero", "", "", "four"}));
  EXPECT_TRUE(compact_list(list));
  LIST_DTOR(list);
  // Below the header, or past what 16-bit offsets reach: no list.
  EXPECT_EQ(LIST_CTOREXT(5), 0u);
  EXPECT_EQ(LIST_CTOREXT(65534), 0u);
}

TEST_F(BlockListTest, StackOperationsTakeFromBothEnds) {
  const HLIST list = make({"first", "second", "third"});
  char buffer[16] = {};
  EXPECT_EQ(LIST_GET(list, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "third");
  std::copy_n("......", 6, buffer);
  EXPECT_EQ(LIST_POP(list, buffer, 3), 2);  // cut to the buffer
  EXPECT_EQ(std::string(buffer, 5), "thi..");
  EXPECT_EQ(LIST_POPOLDEST(list, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer, 5), "first");
  EXPECT_EQ(LIST_POP(list, nullptr, 0), 0);
  EXPECT_TRUE(compact_list(list));
  // The spare word stays: 10 bytes, offset word 0 is 10.
  const Bytes empty = block_bytes(list);
  EXPECT_EQ(Bytes(empty.begin(), empty.begin() + 8), (Bytes{10, 0, 0, 0, 6, 0, 10, 0}));
  // Empty: both fail and leave the list alone, without a report.
  EXPECT_EQ(LIST_POP(list, buffer, sizeof buffer), -1);
  EXPECT_EQ(LIST_POPOLDEST(list, buffer, sizeof buffer), -1);
  EXPECT_EQ(block_bytes(list), empty);
  EXPECT_TRUE(conditions().empty());
  // Pushing nothing is refused.
  EXPECT_EQ(LIST_PUSH(list, "x", 0), -1);
  EXPECT_EQ(LIST_SIZE(list), 0);
}

TEST_F(BlockListTest, InsertPlacesBeforeTheIndexOrAppends) {
  struct Case {
    INT16 index;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      /* 0 */ {0, {"N", "a", "bb", "ccc"}},
      /* 1 */ {1, {"a", "N", "bb", "ccc"}},
      /* 2 */ {2, {"a", "bb", "N", "ccc"}},
      /* 3 */ {3, {"a", "bb", "ccc", "N"}},
      /* 4 */ {200, {"a", "bb", "ccc", "N"}},
      // Compared unsigned, a negative index is past the end.
      /* 5 */ {-1, {"a", "bb", "ccc", "N"}},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    // Both spare states: 3 elements leave no spare word, 4 leave one.
    for (const bool spare : {false, true}) {
      std::vector<std::string> items{"a", "bb", "ccc"};
      if (spare) items.insert(items.begin(), "s");
      std::vector<std::string> expected = cases[k].expected;
      if (spare) expected.insert(expected.begin(), "s");
      const HLIST list = make(items);
      const INT16 index = spare && cases[k].index >= 0 ? cases[k].index + 1 : cases[k].index;
      EXPECT_EQ(LIST_INSERT(list, index, "N", 1), static_cast<INT16>(items.size() + 1)) << "case " << k;
      EXPECT_EQ(elements_of(list), expected) << "case " << k << " spare " << spare;
      EXPECT_TRUE(compact_list(list)) << "case " << k;
    }
  }
  const HLIST list = make({});
  EXPECT_EQ(LIST_INSERTTOP(list, "b", 1), 1);
  EXPECT_EQ(LIST_INSERTTOP(list, "a", 1), 2);
  EXPECT_EQ(LIST_INSERT(list, 1, "x", 0), -1);
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"a", "b"}));
}

TEST_F(BlockListTest, PutBeyondTheEndMakesFreeSlots) {
  const HLIST list = make({});
  EXPECT_EQ(LIST_PUTITH(list, 3, "four", 4), 0);
  EXPECT_EQ(LIST_SIZE(list), 4);
  for (INT16 i = 0; i < 3; ++i) {
    EXPECT_EQ(LIST_EXISTITH(list, i), 0) << i;
    EXPECT_EQ(LIST_SIZEITH(list, i), 0) << i;
  }
  EXPECT_EQ(LIST_EXISTITH(list, 3), 1);
  EXPECT_TRUE(compact_list(list));
  // Within the list a put replaces.
  EXPECT_EQ(LIST_PUTITH(list, 1, "one", 3), 0);
  EXPECT_EQ(LIST_PUTITH(list, 3, "FOUR", 4), 0);
  EXPECT_EQ(LIST_PUTITH(list, 3, "x", 0), -1);
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"", "one", "", "FOUR"}));
  EXPECT_TRUE(compact_list(list));
}

TEST_F(BlockListTest, ReplaceKeepsTheIndex) {
  const HLIST list = make({"aa", "bbb", "c"});
  const Bytes before = block_bytes(list);
  EXPECT_EQ(LIST_REPLACEITH(list, 1, "XYZ", 3), 3);
  Bytes same_length = before;
  std::copy_n("XYZ", 3, same_length.begin() + word_at(before, 8));
  EXPECT_EQ(block_bytes(list), same_length);  // only the bytes changed
  EXPECT_EQ(LIST_REPLACEITH(list, 1, "longer", 6), 3);
  EXPECT_EQ(LIST_REPLACEITH(list, 0, "s", 1), 3);
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"s", "longer", "c"}));
  EXPECT_TRUE(compact_list(list));
  // Replacing by nothing removes and answers -1.
  EXPECT_EQ(LIST_REPLACEITH(list, 0, nullptr, 0), -1);
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"longer", "c"}));
  EXPECT_TRUE(conditions().empty());
  EXPECT_EQ(LIST_REPLACEITH(list, 2, "x", 1), -1);
  EXPECT_EQ(LIST_REPLACEITH(list, -1, "x", 1), -1);
  EXPECT_EQ(conditions(), (std::vector<int>{5002, 5002}));
}

TEST_F(BlockListTest, ReplaceEndsLikeRemovingAndInsertingAgain) {
  // The same list changed both ways must end with the same bytes, spare
  // word included.
  for (const size_t n : {3u, 4u}) {
    for (WORD i = 0; i < n; ++i) {
      for (const char* text : {"", "q", "a much longer element"}) {
        std::vector<std::string> items{"one", "two!", "3", "four4"};
        items.resize(n);
        const WORD length = static_cast<WORD>(std::strlen(text));
        if (length == items[i].size()) continue;  // the same length only copies the bytes
        const HLIST expected = LIST_CTOR();
        for (const std::string& item : items) LIST_PUSH(expected, item.data(), static_cast<WORD>(item.size()));
        LIST_REMOVE(expected, i, nullptr, 0);
        LIST_INSERT(expected, i, text, length);
        make(items);
        LIST_REPLACEITH(m_list, i, text, length);
        EXPECT_EQ(block_bytes(m_list), block_bytes(expected)) << n << " " << i << " '" << text << "'";
        LIST_DTOR(expected);
      }
    }
  }
}

TEST_F(BlockListTest, RemoveAndDeleteCopyOutFirst) {
  const HLIST list = make({"aa", "bbb", "c"});
  char buffer[8] = {};
  EXPECT_EQ(LIST_DELETEITH(list, 1, buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "bbb");
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"aa", "", "c"}));
  const Bytes freed = block_bytes(list);
  EXPECT_EQ(LIST_DELETEITH(list, 1, buffer, sizeof buffer), 3);  // a free slot: no change
  EXPECT_EQ(block_bytes(list), freed);
  EXPECT_EQ(LIST_INSERTATFREE(list, "new", 3), 1);
  EXPECT_EQ(LIST_INSERTATFREE(list, "end", 3), 3);
  EXPECT_EQ(LIST_INSERTATFREE(list, "x", 0), 0);
  EXPECT_EQ(LIST_REMOVE(list, 0, buffer, 1), 3);
  EXPECT_EQ(buffer[0], 'a');
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"new", "c", "end"}));
  EXPECT_TRUE(compact_list(list));
  EXPECT_TRUE(conditions().empty());
  EXPECT_EQ(LIST_REMOVE(list, 3, nullptr, 0), -1);
  EXPECT_EQ(LIST_DELETEITH(list, -1, nullptr, 0), -1);
  EXPECT_EQ(LIST_INSERTATFREE(0, "x", 1), -1);
  EXPECT_EQ(conditions(), (std::vector<int>{5002, 5002, 5002}));
}

TEST_F(BlockListTest, GetsReportWhatIsMissing) {
  char buffer[8] = {};
  struct Case {
    std::vector<std::string> items;
    bool null_handle;
    bool null_buffer;
    INT16 result;
    std::vector<int> reports;
  };
  const Case cases[] = {
      /* 0 */ {{"abc"}, false, false, 3, {}},
      /* 1 */ {{}, false, false, -1, {5003}},
      /* 2 */ {{"abc", ""}, false, false, -1, {5003}},
      /* 3 */ {{"abc"}, true, false, -1, {5002}},
      /* 4 */ {{"abc"}, false, true, -1, {5002}},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    const HLIST list = make(cases[k].items);
    clear_reports();
    EXPECT_EQ(LIST_GET(cases[k].null_handle ? 0 : list, cases[k].null_buffer ? nullptr : buffer, sizeof buffer),
              cases[k].result)
        << "case " << k;
    EXPECT_EQ(conditions(), cases[k].reports) << "case " << k;
  }
  const HLIST list = make({"abc", ""});
  clear_reports();
  // Asking for no bytes answers 0, whatever element is there or missing.
  EXPECT_EQ(LIST_GET(list, buffer, 0), 0);
  EXPECT_EQ(LIST_GETITH(list, 0, buffer, 0), 0);
  EXPECT_EQ(LIST_GETITH(list, 1, buffer, 0), 0);
  EXPECT_EQ(LIST_GETITH(list, 2, buffer, 0), 0);
  EXPECT_EQ(LIST_GETITH(list, -1, buffer, 0), 0);
  EXPECT_TRUE(conditions().empty());
  EXPECT_EQ(LIST_GETITH(list, 0, buffer, 2), 2);
  EXPECT_EQ(LIST_GETITH(list, 1, buffer, 8), -1);  // free slot
  EXPECT_EQ(LIST_GETITH(list, 2, buffer, 8), -1);
  EXPECT_EQ(LIST_GETITH(list, -1, buffer, 8), -1);
  EXPECT_EQ(LIST_SIZEITH(list, 2), -1);
  EXPECT_EQ(LIST_EXISTITH(list, -1), 0);
  EXPECT_TRUE(conditions().empty());  // out of range is not reported
  EXPECT_EQ(LIST_SIZEITH(0, 0), -1);
  EXPECT_EQ(LIST_EXISTITH(0, 0), 0);
  EXPECT_EQ(LIST_GETITH(0, 0, buffer, 8), -1);
  // A missing list or buffer is reported even when no bytes are asked for,
  // and a list that cannot be locked is still a failure.
  EXPECT_EQ(LIST_GET(0, buffer, 0), -1);
  EXPECT_EQ(LIST_GETITH(list, 0, nullptr, 0), -1);
  EXPECT_EQ(conditions(), (std::vector<int>{5002, 5002, 5002, 5002, 5002}));
  PnvFaultArm(PNV_FAULT_MEM_LOCK, 1, FALSE);
  EXPECT_EQ(LIST_GET(list, buffer, 0), -1);
  PnvFaultDisarm();
}

TEST_F(BlockListTest, FindElementComparesOneField) {
  // Records: 2-byte tag, 2 bytes, 2-byte key.
  const HLIST list = make({"t0..K1", "t1..", "t2..K1xx", "", "t4..K2", "t5..K1"});
  const char* key = "????K1";
  struct Case {
    INT16 start;
    const void* key;
    WORD key_length, offset, length;
    INT16 found;
  };
  const Case cases[] = {
      /* 0 */ {0, key, 6, 4, 2, 0},
      /* 1 */ {1, key, 6, 4, 2, 2},  // element 1 is too short to hold the field
      /* 2 */ {3, key, 6, 4, 2, 5},  // free slot and K2 skipped
      /* 3 */ {6, key, 6, 4, 2, -1},
      /* 4 */ {-1, key, 6, 4, 2, -1},
      /* 5 */ {0, "t4", 2, 0, 2, 4},
      /* 6 */ {0, nullptr, 6, 4, 2, -1},
      /* 7 */ {0, key, 0, 0, 0, -1},
      /* 8 */ {0, key, 5, 4, 2, -1},  // the key is shorter than the field's end
      /* 9 */ {2, key, 6, 6, 0, 2},   // an empty field at the end of elements of 6 or more
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    EXPECT_EQ(LIST_FINDELEMENT(list, c.start, c.key, c.key_length, c.offset, c.length), c.found) << "case " << k;
  }
  EXPECT_EQ(LIST_FINDCOMPLETEELEMENT(list, 0, "t4..K2", 6), 4);
  EXPECT_EQ(LIST_FINDCOMPLETEELEMENT(list, 0, "t4..K", 5), -1);
  EXPECT_EQ(LIST_FINDCOMPLETEELEMENT(list, 5, "t4..K2", 6), -1);
  EXPECT_EQ(LIST_FINDCOMPLETEELEMENT(list, 0, "", 0), -1);
  EXPECT_EQ(LIST_FINDCOMPLETEELEMENT(list, 0, nullptr, 6), -1);
  EXPECT_TRUE(conditions().empty());
}

struct Walk {
  std::vector<std::pair<WORD, std::string>> seen;
  WORD stop_at = 0xFFFF;
  HLIST list = 0;
};

Walk* g_walk = nullptr;

INT16 CALLBACK record_step(void FAR* element, WORD length, WORD index, DWORD user) {
  auto* bytes = static_cast<char*>(element);
  g_walk->seen.emplace_back(index, std::string(bytes, length));
  bytes[0] = static_cast<char>(bytes[0] - 'a' + 'A');  // in place is allowed
  EXPECT_EQ(user, 0xDEADBEEFu);
  if (g_walk->list != 0) {
    EXPECT_EQ(LIST_PUSH(g_walk->list, "no", 2), -1);  // resizing is refused
  }
  return index == g_walk->stop_at ? 0 : 1;
}

TEST_F(BlockListTest, EnumSkipsFreeSlotsAndStopsOnZero) {
  const HLIST list = make({"ab", "", "cd", "ef"});
  Walk walk;
  g_walk = &walk;
  EXPECT_EQ(LIST_ENUM(list, record_step, 0xDEADBEEF), 4);
  EXPECT_EQ(walk.seen, (std::vector<std::pair<WORD, std::string>>{{0, "ab"}, {2, "cd"}, {3, "ef"}}));
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"Ab", "", "Cd", "Ef"}));
  walk = Walk{};
  walk.stop_at = 2;
  walk.list = list;
  const Bytes before = block_bytes(list);
  EXPECT_EQ(LIST_ENUM(list, record_step, 0xDEADBEEF), 2);
  EXPECT_EQ(walk.seen.size(), 2u);
  EXPECT_EQ(conditions(), (std::vector<int>{1002, 1002}));
  Bytes expected = before;
  for (size_t at : {word_at(before, 6), word_at(before, 10)}) expected[at] = static_cast<BYTE>(expected[at] - 32);
  EXPECT_EQ(block_bytes(list), expected);
  EXPECT_EQ(LIST_ENUM(list, nullptr, 0), -1);
  g_walk = nullptr;
}

TEST_F(BlockListTest, DeleteUnlistedKeepsTheListedIndices) {
  const HLIST list = make({"e0", "e1", "", "e3", "e4"});
  const HLIST index = LIST_CTOR();
  for (const WORD i : {WORD{3}, WORD{0}, WORD{2}}) LIST_PUSH(index, &i, 2);
  const WORD long_one[2] = {4, 99};  // only the first word counts
  LIST_PUSH(index, long_one, 4);
  const BYTE too_short = 1;
  LIST_PUSH(index, &too_short, 1);
  EXPECT_EQ(LIST_DELETEUNLISTEDELEMENTS(list, index), 5);
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"e0", "", "", "e3", "e4"}));
  EXPECT_TRUE(compact_list(list));
  // An index list that cannot be read frees nothing.
  EXPECT_EQ(LIST_DELETEUNLISTEDELEMENTS(list, 0), -1);
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"e0", "", "", "e3", "e4"}));
  EXPECT_EQ(conditions(), (std::vector<int>{1001}));
  LIST_DTOR(index);
}

TEST_F(BlockListTest, LockedListAccessors) {
  const HLIST list = make({"abc", "", "de"});
  auto* p = MemLock(list, MEM_LOCK_READ);
  EXPECT_EQ(LIST_LSIZE(p), 3);
  EXPECT_EQ(LIST_LLENGTH(p), block_bytes(list).size());
  WORD length = 99;
  const auto* e = static_cast<const char*>(LIST_LGETITH(p, 2, &length));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::string(e, length), "de");
  EXPECT_NE(LIST_LGETITH(p, 1, &length), nullptr);
  EXPECT_EQ(length, 0);
  length = 99;
  EXPECT_EQ(LIST_LGETITH(p, 3, &length), nullptr);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(LIST_LGETITH(p, -1, nullptr), nullptr);
  EXPECT_EQ(LIST_LGETITH(nullptr, 0, &length), nullptr);
  EXPECT_EQ(MemIsLocked(list), 1);
  MemUnlock(list);
  EXPECT_EQ(MemIsLocked(list), 0);
}

TEST_F(BlockListTest, NoBlockGrowsPast65535Bytes) {
  const HLIST list = make({});
  Bytes big(32000, 'b');
  ASSERT_EQ(LIST_PUSH(list, big.data(), 32000), 1);
  ASSERT_EQ(LIST_PUSH(list, big.data(), 32000), 2);  // 64020 bytes
  const Bytes before = block_bytes(list);
  const INT16 results[] = {
      /* 0 */ LIST_PUSH(list, big.data(), 1600),
      /* 1 */ LIST_INSERT(list, 0, big.data(), 1600),
      /* 2 */ LIST_PUTITH(list, 800, "x", 1),
      /* 3 */ LIST_REPLACEITH(list, 0, big.data(), 31999 + 1600),
      /* 4 */ LIST_INSERTATFREE(list, big.data(), 1600),
  };
  for (size_t k = 0; k < std::size(results); ++k) EXPECT_EQ(results[k], -1) << "case " << k;
  EXPECT_EQ(block_bytes(list), before);
  EXPECT_TRUE(conditions().empty());
  // Exactly at the limit still fits.
  const WORD room = static_cast<WORD>(65535 - before.size() - 4);  // the array grows by 4
  EXPECT_EQ(LIST_PUSH(list, big.data(), room), 3);
  EXPECT_EQ(block_bytes(list).size(), 65535u);
}

TEST_F(BlockListTest, DamagedHeadersAreRefused) {
  // A host holding the lock can write anything into the block; what does not
  // describe a list inside the block is reported, never followed.
  const HLIST list = make({"abc", "de"});  // 17 bytes: offsets 12, 15, 17, then the data
  const Bytes sound = block_bytes(list);
  ASSERT_EQ(sound.size(), 17u);
  struct Damage {
    size_t offset;
    WORD value;
  };
  const Damage damages[] = {
      /* 0 */ {0, 18},   // total length past the block
      /* 1 */ {2, 40},   // more elements than the array can hold
      /* 2 */ {4, 2},    // offset array inside the header
      /* 3 */ {4, 200},  // offset array outside the block
      /* 4 */ {6, 16},   // element 0 starts after element 1
      /* 5 */ {8, 6},    // element 0 ends inside the offset array
      /* 6 */ {10, 16},  // the last offset is not the total length
      /* 7 */ {6, 8},    // data starting inside the offset array
  };
  for (size_t k = 0; k < std::size(damages); ++k) {
    Bytes damaged = sound;
    put_word(damaged, damages[k].offset, damages[k].value);
    overwrite_block(list, damaged);
    clear_reports();
    char buffer[8];
    EXPECT_EQ(LIST_GETITH(list, 0, buffer, sizeof buffer), -1) << "case " << k;
    EXPECT_EQ(LIST_PUSH(list, "x", 1), -1) << "case " << k;
    EXPECT_EQ(LIST_REMOVE(list, 0, buffer, sizeof buffer), -1) << "case " << k;
    EXPECT_EQ(LIST_DUPCTOR(list), 0u) << "case " << k;
    EXPECT_EQ(conditions(), (std::vector<int>{5001, 5001, 5001, 5001})) << "case " << k;
    EXPECT_EQ(block_bytes(list), damaged) << "case " << k;
  }
  overwrite_block(list, sound);
  EXPECT_EQ(elements_of(list), (std::vector<std::string>{"abc", "de"}));
}

TEST_F(BlockListTest, LockedAccessorsStayInsideTheStatedLength) {
  Bytes b = block_bytes(make({"abc", "de"}));
  put_word(b, 8, 30);  // element 0 ends past the list
  WORD length = 1;
  EXPECT_EQ(LIST_LGETITH(b.data(), 0, &length), nullptr);
  EXPECT_EQ(LIST_LGETITH(b.data(), 1, &length), nullptr);
  EXPECT_EQ(length, 0);
  put_word(b, 8, 15);
  put_word(b, 2, 9);  // the offset array would pass the total length
  EXPECT_EQ(LIST_LGETITH(b.data(), 0, &length), nullptr);
}

TEST_F(BlockListTest, DupctorCopiesTheListExactly) {
  const HLIST list = make({"abc", "", "defg"});
  const HLIST copy = LIST_DUPCTOR(list);
  ASSERT_NE(copy, 0u);
  EXPECT_NE(copy, list);
  EXPECT_EQ(block_bytes(copy), block_bytes(list));
  LIST_PUSH(copy, "more", 4);
  EXPECT_EQ(LIST_SIZE(list), 3);
  EXPECT_EQ(LIST_DTOR(copy), 1);
  EXPECT_EQ(LIST_DTOR(0), 0);
  EXPECT_EQ(LIST_DUPCTOR(0), 0u);
  EXPECT_EQ(conditions(), (std::vector<int>{1001}));
}

// Random changes against a plain model: every answer and every element must
// agree, and the layout must stay compact after each step.
TEST_F(BlockListTest, RandomChangesMatchAModel) {
  std::mt19937 random(1234);
  const HLIST list = make({});
  std::vector<std::string> model;
  for (int step = 0; step < 3000; ++step) {
    // Keep the list between a few dozen and a few hundred elements.
    const int op = model.size() > 300 ? 2 : static_cast<int>(random() % 8);
    const std::string text(1 + random() % 9, static_cast<char>('a' + step % 26));
    const WORD length = static_cast<WORD>(text.size());
    const auto n = static_cast<INT16>(model.size());
    const auto index = static_cast<INT16>(n == 0 ? 0 : random() % (n + 2));
    switch (op) {
      case 0:
        EXPECT_EQ(LIST_PUSH(list, text.data(), length), n + 1);
        model.push_back(text);
        break;
      case 1:
        EXPECT_EQ(LIST_INSERT(list, index, text.data(), length), n + 1);
        model.insert(model.begin() + std::min<INT16>(index, n), text);
        break;
      case 2:
        if (n == 0) break;
        EXPECT_EQ(LIST_REMOVE(list, index % n, nullptr, 0), n - 1);
        model.erase(model.begin() + index % n);
        break;
      case 3:
        if (n == 0) break;
        EXPECT_EQ(LIST_DELETEITH(list, index % n, nullptr, 0), n);
        model[index % n].clear();
        break;
      case 4: {
        const INT16 put = static_cast<INT16>(index + random() % 3);
        EXPECT_EQ(LIST_PUTITH(list, put, text.data(), length), 0);
        if (put >= n) model.resize(put + 1);
        model[put] = text;
        break;
      }
      case 5:
        if (n == 0) break;
        EXPECT_EQ(LIST_REPLACEITH(list, index % n, text.data(), length), n);
        model[index % n] = text;
        break;
      case 6: {
        const auto free_slot = std::find(model.begin(), model.end(), std::string());
        const auto expected = static_cast<INT16>(free_slot - model.begin());
        EXPECT_EQ(LIST_INSERTATFREE(list, text.data(), length), expected);
        if (free_slot == model.end()) {
          model.push_back(text);
        } else {
          *free_slot = text;
        }
        break;
      }
      case 7:
        if (n == 0 || model.size() < 30) break;
        EXPECT_EQ(LIST_POPOLDEST(list, nullptr, 0), n - 1);
        model.erase(model.begin());
        break;
    }
    ASSERT_TRUE(compact_list(list)) << "step " << step;
    ASSERT_EQ(elements_in_block(block_bytes(list)), model) << "step " << step;
  }
  EXPECT_EQ(elements_of(list), model);
  EXPECT_TRUE(conditions().empty());
}

}  // namespace
}  // namespace pnv::test
