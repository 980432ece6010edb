#include <functional>
#include <map>
#include <random>

#include "list_invariants.h"

namespace pnv::test {
namespace {

class PropertyListTest : public ListmanTest {
 protected:
  void SetUp() override {
    ListmanTest::SetUp();
    m_plist = PLIST_CTOR(PLIST_SPAOFFSET);
    ASSERT_NE(m_plist, 0u);
  }
  void TearDown() override {
    PLIST_DTOR(m_plist);
    ListmanTest::TearDown();
  }
  void put(WORD id, const std::string& value) {
    ASSERT_EQ(PLIST_PUTPROP(m_plist, id, value.data(), static_cast<WORD>(value.size())), 0) << id;
  }
  std::string get(WORD id) {
    char buffer[256] = {};
    const INT16 n = PLIST_UGETPROP(m_plist, id, buffer, sizeof buffer);
    return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  }
  HPLIST m_plist = 0;
};

using Properties = std::vector<std::pair<WORD, std::string>>;

Properties* g_seen = nullptr;
int g_stop_id = -1;  // none

INT16 CALLBACK record_property(void FAR* value, WORD id, WORD length, DWORD user) {
  g_seen->emplace_back(id, std::string(static_cast<const char*>(value), length));
  EXPECT_EQ(user, 77u);
  return id == g_stop_id ? 0 : 1;
}

Properties all_properties(HPLIST plist) {
  Properties seen;
  g_seen = &seen;
  g_stop_id = -1;
  PLIST_ENUM(plist, record_property, 77);
  g_seen = nullptr;
  return seen;
}

TEST_F(PropertyListTest, ValuesLieInOrderOfFallingIds) {
  EXPECT_EQ(block_bytes(m_plist), (Bytes{10, 0, 0, 0, 8, 0, 10, 0, 10, 0}));
  put(5, "e5");
  put(9, "i9");
  put(7, "g7");
  // Offsets 16, 18, 20, 22 at 8; ids 5, 7, 9 at 16; values 9, 7, 5 at 22.
  EXPECT_EQ(block_bytes(m_plist), (Bytes{28, 0, 3, 0, 8, 0, 16, 0, 22,  0,   24,  0,   26,  0,
                                         28, 0, 5, 0, 7, 0, 9,  0, 'i', '9', 'g', '7', 'e', '5'}));
  EXPECT_EQ(all_properties(m_plist), (Properties{{9, "i9"}, {7, "g7"}, {5, "e5"}}));
  EXPECT_TRUE(compact_plist(m_plist));
  EXPECT_TRUE(conditions().empty());
}

TEST_F(PropertyListTest, PutReplacesAndRemoves) {
  put(5, "five");
  put(9, "nine");
  put(7, "seven");
  const Bytes before = block_bytes(m_plist);
  put(7, "SEVEN");  // the same length: the bytes only
  Bytes expected = before;
  std::copy_n("SEVEN", 5, expected.begin() + word_at(before, 10));
  EXPECT_EQ(block_bytes(m_plist), expected);
  put(7, "a longer seven");
  put(9, "9");
  EXPECT_EQ(all_properties(m_plist), (Properties{{9, "9"}, {7, "a longer seven"}, {5, "five"}}));
  EXPECT_TRUE(compact_plist(m_plist));
  EXPECT_EQ(PLIST_PUTPROP(m_plist, 7, nullptr, 0), 0);
  EXPECT_EQ(all_properties(m_plist), (Properties{{9, "9"}, {5, "five"}}));
  EXPECT_TRUE(compact_plist(m_plist));
  const Bytes after_remove = block_bytes(m_plist);
  EXPECT_EQ(PLIST_PUTPROP(m_plist, 6, "x", 0), 0);  // absent and empty: nothing happens
  EXPECT_EQ(block_bytes(m_plist), after_remove);
  for (const WORD id : {WORD{9}, WORD{5}}) EXPECT_EQ(PLIST_PUTPROP(m_plist, id, nullptr, 0), 0);
  EXPECT_EQ(block_bytes(m_plist), (Bytes{10, 0, 0, 0, 8, 0, 10, 0, 10, 0}));
}

TEST_F(PropertyListTest, InsertedValuesWithoutDataAreZero) {
  put(1, "low");
  put(9, "high");
  EXPECT_EQ(PLIST_PUTPROP(m_plist, 5, nullptr, 3), 0);  // between the two
  EXPECT_EQ(get(5), std::string(3, '\0'));
  EXPECT_EQ(get(1), "low");
  EXPECT_EQ(get(9), "high");
}

TEST_F(PropertyListTest, QueriesAnswerAbsenceWithZero) {
  put(3, "ab");
  put(4, "abcd");
  const WORD word = 0xBEEF;
  EXPECT_EQ(PLIST_PUTPROP(m_plist, 8, &word, 2), 0);
  struct Case {
    WORD id;
    INT16 exists;
    WORD size;
    WORD word;
  };
  const Case cases[] = {
      /* 0 */ {3, 1, 2, 0x6261},
      /* 1 */ {4, 1, 4, 0},  // a 4-byte value is no word
      /* 2 */ {8, 1, 2, 0xBEEF},
      /* 3 */ {5, 0, 0, 0},
      /* 4 */ {0, 0, 0, 0},
      /* 5 */ {0xFFFF, 0, 0, 0},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(PLIST_EXISTPROP(m_plist, cases[k].id), cases[k].exists) << "case " << k;
    EXPECT_EQ(PLIST_PROPSIZE(m_plist, cases[k].id), cases[k].size) << "case " << k;
    EXPECT_EQ(PLIST_GETWORDPROP(m_plist, cases[k].id), cases[k].word) << "case " << k;
  }
  char buffer[4] = {'.', '.', '.', '.'};
  EXPECT_EQ(PLIST_UGETPROP(m_plist, 4, nullptr, 3), 3);  // counted, nothing copied
  EXPECT_EQ(PLIST_UGETPROP(m_plist, 4, nullptr, 10), 4);
  EXPECT_EQ(PLIST_UGETPROP(m_plist, 4, buffer, 2), 2);
  EXPECT_EQ(std::string(buffer, 4), "ab..");
  EXPECT_EQ(PLIST_UGETPROP(m_plist, 6, buffer, 4), 0);
  EXPECT_TRUE(conditions().empty());
  // A list that cannot be locked: reported, and each its own failure.
  EXPECT_EQ(PLIST_UGETPROP(0, 4, buffer, 4), -1);
  EXPECT_EQ(PLIST_EXISTPROP(0, 4), 0);
  EXPECT_EQ(PLIST_PROPSIZE(0, 4), 0);
  EXPECT_EQ(PLIST_GETWORDPROP(0, 3), 0);
  EXPECT_EQ(PLIST_PUTPROP(0, 3, "x", 1), -1);
  EXPECT_EQ(PLIST_ENUM(0, record_property, 0), -1);
  EXPECT_EQ(conditions(), (std::vector<int>(6, 1001)));
}

TEST_F(PropertyListTest, IdsCompareUnsigned) {
  put(1, "one");
  put(0xFFFF, "top");
  put(0x8000, "mid");
  put(0, "zero");
  EXPECT_EQ(all_properties(m_plist), (Properties{{0xFFFF, "top"}, {0x8000, "mid"}, {1, "one"}, {0, "zero"}}));
  EXPECT_EQ(get(0x8000), "mid");
  EXPECT_TRUE(compact_plist(m_plist));
}

TEST_F(PropertyListTest, EnumStopsWhereTheCallbackSays) {
  put(1, "a");
  put(2, "b");
  put(3, "c");
  Properties seen;
  g_seen = &seen;
  g_stop_id = 2;
  EXPECT_EQ(PLIST_ENUM(m_plist, record_property, 77), 3);  // the count, even when stopped
  EXPECT_EQ(seen, (Properties{{3, "c"}, {2, "b"}}));
  g_seen = nullptr;
  EXPECT_EQ(PLIST_ENUM(m_plist, nullptr, 0), -1);
}

TEST_F(PropertyListTest, LockedLookups) {
  put(10, "ten");
  put(20, "twenty");
  put(15, "");
  auto* p = MemLock(m_plist, MEM_LOCK_READ);
  EXPECT_EQ(PLIST_LSIZE(p), 2);
  EXPECT_EQ(PLIST_LLENGTH(p), block_bytes(m_plist).size());
  WORD length = 0, id = 0;
  const auto* value = static_cast<const char*>(PLIST_GETPROP(p, 10, &length));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(std::string(value, length), "ten");
  length = 9;
  EXPECT_EQ(PLIST_GETPROP(p, 15, &length), nullptr);
  EXPECT_EQ(length, 0);
  value = static_cast<const char*>(PLIST_LGETITH(p, 0, &id, &length));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(id, 20);
  EXPECT_EQ(std::string(value, length), "twenty");
  EXPECT_EQ(PLIST_LGETITH(p, 2, &id, &length), nullptr);
  EXPECT_EQ(PLIST_LGETITH(p, -1, nullptr, nullptr), nullptr);
  EXPECT_EQ(PLIST_GETPROP(nullptr, 10, &length), nullptr);
  MemUnlock(m_plist);
  EXPECT_EQ(MemIsLocked(m_plist), 0);
}

TEST_F(PropertyListTest, ReservedBytesAndSmallHeaders) {
  const HPLIST plist = PLIST_CTOR(12);
  ASSERT_NE(plist, 0u);
  EXPECT_EQ(block_bytes(plist), (Bytes{14, 0, 0, 0, 12, 0, 14, 0, 0, 0, 0, 0, 14, 0}));
  overwrite_block(plist, {14, 0, 0, 0, 12, 0, 14, 0, 0xAB, 0xCD, 0xEF, 0x12});
  PLIST_PUTPROP(plist, 4, "four", 4);
  PLIST_PUTPROP(plist, 2, "two", 3);
  PLIST_PUTPROP(plist, 4, nullptr, 0);
  const Bytes b = block_bytes(plist);
  EXPECT_EQ(Bytes(b.begin() + 8, b.begin() + 12), (Bytes{0xAB, 0xCD, 0xEF, 0x12}));
  EXPECT_EQ(all_properties(plist), (Properties{{2, "two"}}));
  EXPECT_TRUE(compact_plist(plist));
  PLIST_DTOR(plist);
  EXPECT_EQ(PLIST_CTOR(7), 0u);
  EXPECT_EQ(PLIST_DTOR(0), 0);
}

TEST_F(PropertyListTest, DamagedHeadersAreRefused) {
  put(9, "nine");
  put(3, "three");
  const Bytes sound = block_bytes(m_plist);  // offsets at 8, ids at 14, values from 18
  struct Damage {
    size_t offset;
    WORD value;
  };
  const Damage damages[] = {
      /* 0 */ {0, 40},   // total length past the block
      /* 1 */ {2, 3},    // one value more than the arrays hold
      /* 2 */ {4, 6},    // offset array over the header
      /* 3 */ {6, 16},   // id array not right after the offsets
      /* 4 */ {8, 20},   // value 0 not right after the ids
      /* 5 */ {10, 30},  // value 0 ends past value 1
      /* 6 */ {12, 26},  // the end is not the total length
  };
  for (size_t k = 0; k < std::size(damages); ++k) {
    Bytes damaged = sound;
    put_word(damaged, damages[k].offset, damages[k].value);
    overwrite_block(m_plist, damaged);
    clear_reports();
    char buffer[8];
    EXPECT_EQ(PLIST_UGETPROP(m_plist, 9, buffer, sizeof buffer), -1) << "case " << k;
    EXPECT_EQ(PLIST_PUTPROP(m_plist, 5, "x", 1), -1) << "case " << k;
    EXPECT_EQ(PLIST_EXISTPROP(m_plist, 3), 0) << "case " << k;
    EXPECT_EQ(conditions(), (std::vector<int>(3, 5001))) << "case " << k;
    EXPECT_EQ(block_bytes(m_plist), damaged) << "case " << k;
  }
  overwrite_block(m_plist, sound);
  EXPECT_EQ(get(3), "three");
}

TEST_F(PropertyListTest, LockedLookupsStayInsideTheStatedLength) {
  put(9, "nine");
  put(3, "three");
  const Bytes sound = block_bytes(m_plist);  // offsets at 8, ids at 14, values from 18
  struct Damage {
    size_t offset;
    WORD value;
    bool value_1_found;
  };
  const Damage damages[] = {
      /* 0 */ {6, 200, false},  // id array past the end
      /* 1 */ {2, 200, false},  // arrays past the end
      /* 2 */ {4, 2, false},    // offsets over the header
      /* 3 */ {10, 90, false},  // value 0 ends, and value 1 starts, past the end
      /* 4 */ {8, 4, true},     // value 0 starts inside the arrays
  };
  for (size_t k = 0; k < std::size(damages); ++k) {
    Bytes b = sound;
    put_word(b, damages[k].offset, damages[k].value);
    WORD id = 0, length = 7;
    // Value 0 is id 9; damage to it hides it, damage to the arrays hides all.
    EXPECT_EQ(PLIST_GETPROP(b.data(), 9, &length), nullptr) << "case " << k;
    EXPECT_EQ(length, 0) << "case " << k;
    EXPECT_EQ(PLIST_LGETITH(b.data(), 0, &id, &length), nullptr) << "case " << k;
    EXPECT_EQ(PLIST_LGETITH(b.data(), 1, &id, &length) != nullptr, damages[k].value_1_found) << "case " << k;
  }
}

// Random puts and removals against an ordered map.
TEST_F(PropertyListTest, RandomChangesMatchAModel) {
  std::mt19937 random(99);
  std::map<WORD, std::string, std::greater<WORD>> model;
  for (int step = 0; step < 2000; ++step) {
    const auto id = static_cast<WORD>(random() % 64 * 1021);  // spread over the whole range
    const bool remove = random() % 3 == 0;
    const std::string value = remove ? "" : std::string(1 + random() % 12, static_cast<char>('A' + step % 26));
    put(id, value);
    if (remove) {
      model.erase(id);
    } else {
      model[id] = value;
    }
    ASSERT_TRUE(compact_plist(m_plist)) << "step " << step;
    ASSERT_EQ(all_properties(m_plist), Properties(model.begin(), model.end())) << "step " << step;
  }
  for (const auto& [id, value] : model) EXPECT_EQ(get(id), value);
  EXPECT_TRUE(conditions().empty());
}

}  // namespace
}  // namespace pnv::test
