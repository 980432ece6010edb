// Case conversion and character stepping in code page 1252.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "kernel.h"

namespace {

LPSTR as_argument(BYTE c) { return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(c)); }
BYTE as_character(LPSTR result) { return static_cast<BYTE>(reinterpret_cast<uintptr_t>(result)); }

TEST(AnsiCase, PairsOfTheCodePage) {
  struct Case {
    BYTE lower;
    BYTE upper;
  };
  const Case pairs[] = {
      /* 0 */ {'a', 'A'},   /* 1 */ {'z', 'Z'}, /* 2 */ {0xE0, 0xC0},  // a grave
      /* 3 */ {0xE9, 0xC9},                                            // e acute
      /* 4 */ {0xFE, 0xDE},                                            // thorn
      /* 5 */ {0x9A, 0x8A},                                            // s caron
      /* 6 */ {0x9C, 0x8C},                                            // oe
      /* 7 */ {0x9E, 0x8E},                                            // z caron
      /* 8 */ {0xFF, 0x9F},                                            // y diaeresis
  };
  for (size_t i = 0; i < std::size(pairs); ++i) {
    EXPECT_EQ(AnsiUpperChar(pairs[i].lower), pairs[i].upper) << "case " << i;
    EXPECT_EQ(AnsiLowerChar(pairs[i].upper), pairs[i].lower) << "case " << i;
  }
  // Characters without a single-byte partner stay as they are.
  const BYTE caseless[] = {0xDF /* sharp s */, 0xB5 /* micro */, 0xF7 /* divide */, 0xD7 /* times */, '1', '_'};
  for (size_t i = 0; i < std::size(caseless); ++i) {
    EXPECT_EQ(AnsiUpperChar(caseless[i]), caseless[i]) << "caseless " << i;
    EXPECT_EQ(AnsiLowerChar(caseless[i]), caseless[i]) << "caseless " << i;
  }
}

TEST(AnsiCase, TheTablesAgreeWithEachOtherAndWithAscii) {
  for (int c = 0; c < 256; ++c) {
    const BYTE b = static_cast<BYTE>(c);
    EXPECT_EQ(AnsiUpperChar(AnsiLowerChar(b)), AnsiUpperChar(b)) << c;
    EXPECT_EQ(AnsiLowerChar(AnsiUpperChar(b)), AnsiLowerChar(b)) << c;
    if (c < 0x80) {
      EXPECT_EQ(AnsiUpperChar(b), std::toupper(c)) << c;
      EXPECT_EQ(AnsiLowerChar(b), std::tolower(c)) << c;
    }
  }
}

TEST(AnsiCase, StringsAreConvertedInPlace) {
  char text[] = "Caf\xE9 \xDF\xFF-12";
  EXPECT_EQ(AnsiUpper(text), text);
  EXPECT_STREQ(text, "CAF\xC9 \xDF\x9F-12");
  EXPECT_EQ(AnsiLower(text), text);
  EXPECT_STREQ(text, "caf\xE9 \xDF\xFF-12");
}

TEST(AnsiCase, ASmallValueIsACharacterNotAString) {
  EXPECT_EQ(as_character(AnsiUpper(as_argument('q'))), 'Q');
  EXPECT_EQ(as_character(AnsiUpper(as_argument(0xE9))), 0xC9);
  EXPECT_EQ(as_character(AnsiLower(as_argument('Q'))), 'q');
  EXPECT_EQ(as_character(AnsiLower(as_argument(0x9F))), 0xFF);
  EXPECT_EQ(AnsiUpper(nullptr), nullptr) << "character 0";
}

TEST(AnsiCase, BuffersConvertExactlyTheirLength) {
  char text[] = "ab\0cd\xE9";
  EXPECT_EQ(AnsiUpperBuff(text, 4), 4u);
  EXPECT_EQ(std::memcmp(text, "AB\0Cd\xE9", 6), 0) << "past zeros, and not past the length";
  EXPECT_EQ(AnsiLowerBuff(text, 6), 6u);
  EXPECT_EQ(std::memcmp(text, "ab\0cd\xE9", 6), 0);
  EXPECT_EQ(AnsiUpperBuff(text, 0), 0u);
  EXPECT_EQ(text[0], 'a') << "a length of 0 converts nothing";
}

TEST(AnsiStepping, NextAndPrevMoveOneCharacterAndStopAtTheEnds) {
  const char text[] = "a\xE9z";
  EXPECT_EQ(AnsiNext(text), text + 1);
  EXPECT_EQ(AnsiNext(text + 1), text + 2) << "no lead bytes in this code page";
  EXPECT_EQ(AnsiNext(text + 3), text + 3) << "stays on the terminator";
  EXPECT_EQ(AnsiPrev(text, text + 3), text + 2);
  EXPECT_EQ(AnsiPrev(text, text + 1), text);
  EXPECT_EQ(AnsiPrev(text, text), text) << "never before the start";
  for (int c = 0; c < 256; ++c) EXPECT_FALSE(IsDBCSLeadByte(static_cast<BYTE>(c))) << c;
}

}  // namespace
