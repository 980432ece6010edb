// Copying, measuring and comparing strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "kernel.h"

namespace {

TEST(Strings, LstrcpynCopiesOneLessThanItsLimitAndTerminates) {
  struct Case {
    INT16 limit;
    const char* text;  // null: nothing written
  };
  const Case cases[] = {
      /* 0 */ {8, "abcdef"},
      /* 1 */ {7, "abcdef"},  // exactly long enough
      /* 2 */ {6, "abcde"},   // one byte short
      /* 3 */ {2, "a"},
      /* 4 */ {1, ""},
      /* 5 */ {0, nullptr},
      /* 6 */ {-3, nullptr},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[12];
    std::memset(buffer, '*', sizeof buffer);
    EXPECT_EQ(lstrcpyn(buffer, "abcdef", cases[i].limit), buffer) << "case " << i;
    if (cases[i].text == nullptr) {
      EXPECT_EQ(buffer[0], '*') << "case " << i;
      continue;
    }
    EXPECT_STREQ(buffer, cases[i].text) << "case " << i;
    const size_t used = std::strlen(cases[i].text) + 1;
    EXPECT_EQ(buffer[used], '*') << "case " << i << ": wrote past the terminator";
  }
}

TEST(Strings, CopyConcatenateAndMeasure) {
  char buffer[16];
  std::memset(buffer, '*', sizeof buffer);
  EXPECT_EQ(lstrcpy(buffer, "pal"), buffer);
  EXPECT_EQ(lstrcat(buffer, "ette"), buffer);
  EXPECT_STREQ(buffer, "palette");
  EXPECT_EQ(buffer[8], '*');
  EXPECT_EQ(lstrlen(buffer), 7);
  EXPECT_EQ(lstrlen(""), 0);
  EXPECT_EQ(lstrlen(nullptr), 0);
  EXPECT_EQ(lstrcat(buffer, ""), buffer);
  EXPECT_STREQ(buffer, "palette");
  lstrcpy(buffer, buffer + 3);  // shifting text down within one buffer
  EXPECT_STREQ(buffer, "ette");
}

struct ComparePair {
  const char* a;
  const char* b;
  INT16 case_sensitive;  // lstrcmp(a, b)
  INT16 case_blind;      // lstrcmpi(a, b)
};

// Each pair is also checked the other way round.
const ComparePair kPairs[] = {
    /* 0 */ {"abc", "abc", 0, 0},
    /* 1 */ {"e", "Z", -1, -1},  // dictionary order, not byte order
    /* 2 */ {"A", "a", -1, 0},   // upper case first when the letters tie
    /* 3 */ {"a", "B", -1, -1},
    /* 4 */ {"Aaa", "aaa", -1, 0},
    /* 5 */ {"aaa", "Aab", -1, -1},  // a later letter outweighs an earlier case
    /* 6 */ {"aB", "Ab", 1, 0},      // the first case difference decides
    /* 7 */ {"ab", "abc", -1, -1},
    /* 8 */ {"", "a", -1, -1},
    /* 9 */ {"", "", 0, 0},
    /* 10 */ {"abcz", "abcdefg", 1, 1},
    /* 11 */ {"co-op", "coop", -1, -1},  // the hyphen weighs as itself
    /* 12 */ {"10", "9", -1, -1},
    /* 13 */ {"a b", "ab", -1, -1},
    /* 14 */ {"a_b", "aZb", 1, 1},     // '_' lies above 'Z'
    /* 15 */ {"[", "a", 1, 1},         // and so does '[', above the folded 'A'
    /* 16 */ {"\xC9", "\xE9", -1, 0},  // E acute and e acute
    /* 17 */ {"f", "\xE9", -1, -1},    // accented letters sort after Z
    /* 18 */ {"\x8A", "\x9A", -1, 0},  // S caron pair of code page 1252
    /* 19 */ {"\x9F", "\xFF", -1, 0},  // Y diaeresis pair
    /* 20 */ {"\xDF", "\xFF", 1, 1},   // y diaeresis weighs as its upper case 0x9F
    /* 21 */ {"file.txt", "FILE.TXT", 1, 0},
    /* 22 */ {"readme", "README.TXT", -1, -1},
};

TEST(Strings, ComparisonFollowsDictionaryOrder) {
  for (size_t i = 0; i < std::size(kPairs); ++i) {
    const ComparePair& p = kPairs[i];
    EXPECT_EQ(lstrcmp(p.a, p.b), p.case_sensitive) << "case " << i;
    EXPECT_EQ(lstrcmp(p.b, p.a), -p.case_sensitive) << "case " << i << " swapped";
    EXPECT_EQ(lstrcmpi(p.a, p.b), p.case_blind) << "case " << i;
    EXPECT_EQ(lstrcmpi(p.b, p.a), -p.case_blind) << "case " << i << " swapped";
  }
}

TEST(Strings, SortingByComparisonGivesDictionaryOrder) {
  const char* words[] = {"b", "Ab", "a", "B", "ab", "A", "aB"};
  std::sort(std::begin(words), std::end(words), [](const char* x, const char* y) { return lstrcmp(x, y) < 0; });
  const char* expected[] = {"A", "a", "Ab", "aB", "ab", "B", "b"};
  for (size_t i = 0; i < std::size(words); ++i) EXPECT_STREQ(words[i], expected[i]) << "position " << i;
}

}  // namespace
