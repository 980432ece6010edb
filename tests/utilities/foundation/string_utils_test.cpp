#include <gtest/gtest.h>

#include <string>

#include "utils.h"

namespace {

TEST(StringUtils, RemovingBlanks) {
  struct Case {
    const char* text;
    const char* all_removed;
    BYTE last_kept;
    const char* leading_removed;
    const char* trailing_removed;
    INT16 trailing_result;
  };
  const Case cases[] = {
      /* 0 */ {" \ta b\t c \t", "abc", 'c', "a b\t c \t", " \ta b\t c", 9},
      /* 1 */ {"", "", 0, "", "", -1},
      /* 2 */ {" \t ", "", 0, "", "", 2},
      /* 3 */ {"x", "x", 'x', "x", "x", 0},
      // Only spaces and tabs count as blanks.
      /* 4 */ {"\n a\r ", "\na\r", '\r', "\n a\r ", "\n a\r", 4},
      /* 5 */ {"caf\xE9 ", "caf\xE9", 0xE9, "caf\xE9 ", "caf\xE9", 4},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    std::string all = c.text, leading = c.text, trailing = c.text;
    EXPECT_EQ(UTLREMOVESPACES(all.data()), c.last_kept) << "case " << i;
    EXPECT_STREQ(all.c_str(), c.all_removed) << "case " << i;
    UTLREMOVELEADINGSPACES(leading.data());
    EXPECT_STREQ(leading.c_str(), c.leading_removed) << "case " << i;
    EXPECT_EQ(UTLREMOVETRAILINGSPACES(trailing.data()), c.trailing_result) << "case " << i;
    EXPECT_STREQ(trailing.c_str(), c.trailing_removed) << "case " << i;
  }
}

TEST(StringUtils, CountsCharactersAndWords) {
  EXPECT_EQ(UTLLSTRNUMCHARS(""), 0);
  EXPECT_EQ(UTLLSTRNUMCHARS("abc\xE9z"), 5);
  const WORD words[] = {0x4100, 0x0041, 0xFFFF, 0, 7};
  EXPECT_EQ(UTLLWSTRLEN(words), 3);
  EXPECT_EQ(UTLLWSTRLEN(words + 3), 0);
}

TEST(StringUtils, FindsCharactersByTheirLowByte) {
  const char text[] = "a.b.c";
  EXPECT_EQ(UTL_FSTRCHR(text, '.'), text + 1);
  EXPECT_EQ(UTL_FSTRRCHR(text, '.'), text + 3);
  EXPECT_EQ(UTL_FSTRCHR(text, 0x412E), text + 1) << "the high byte is ignored";
  EXPECT_EQ(UTL_FSTRCHR(text, 'z'), nullptr);
  EXPECT_EQ(UTL_FSTRRCHR(text, 'z'), nullptr);
  EXPECT_EQ(UTL_FSTRCHR(text, 'a'), text);
  EXPECT_EQ(UTL_FSTRRCHR(text, 'c'), text + 4);
  EXPECT_EQ(UTL_FSTRCHR(text, 0), text + 5);
  EXPECT_EQ(UTL_FSTRRCHR(text, 0), text + 5);
  EXPECT_EQ(UTL_FSTRCHR("", 'a'), nullptr);
}

TEST(StringUtils, FindsTheFirstCharacterOfASet) {
  const char text[] = "name=value;x";
  EXPECT_EQ(UTL_FSTRPBRK(text, ";="), text + 4);
  EXPECT_EQ(UTL_FSTRPBRK(text, "x"), text + 11);
  EXPECT_EQ(UTL_FSTRPBRK(text, "#!"), nullptr);
  EXPECT_EQ(UTL_FSTRPBRK(text, ""), nullptr);
  EXPECT_EQ(UTL_FSTRPBRK("", ";"), nullptr);
}

TEST(StringUtils, TokensSplitAtEachDelimiter) {
  char text[] = "a,b";
  EXPECT_STREQ(UTL_FSTRTOK(text, ","), "a");
  EXPECT_STREQ(UTL_FSTRTOK(nullptr, ","), "b");
  EXPECT_EQ(UTL_FSTRTOK(nullptr, ","), nullptr);
  EXPECT_EQ(UTL_FSTRTOK(nullptr, ","), nullptr);

  // Leading and doubled delimiters give empty tokens; the set may change.
  char fields[] = ";x;;y z";
  EXPECT_STREQ(UTL_FSTRTOK(fields, ";"), "");
  EXPECT_STREQ(UTL_FSTRTOK(nullptr, ";"), "x");
  EXPECT_STREQ(UTL_FSTRTOK(nullptr, ";"), "");
  char* last = UTL_FSTRTOK(nullptr, " ;");
  EXPECT_STREQ(last, "y");
  EXPECT_EQ(last, fields + 4);
  EXPECT_STREQ(UTL_FSTRTOK(nullptr, ";"), "z");
  EXPECT_EQ(UTL_FSTRTOK(nullptr, ";"), nullptr);

  // A trailing delimiter leaves one empty token.
  char trailing[] = "a,";
  EXPECT_STREQ(UTL_FSTRTOK(trailing, ","), "a");
  EXPECT_STREQ(UTL_FSTRTOK(nullptr, ","), "");
  EXPECT_EQ(UTL_FSTRTOK(nullptr, ","), nullptr);
}

TEST(StringUtils, NewTextDropsTheOldContinuation) {
  char first[] = "p,q";
  char second[] = "r";
  EXPECT_STREQ(UTL_FSTRTOK(first, ","), "p");
  EXPECT_STREQ(UTL_FSTRTOK(second, ","), "r");
  EXPECT_EQ(UTL_FSTRTOK(nullptr, ","), nullptr);
}

}  // namespace
