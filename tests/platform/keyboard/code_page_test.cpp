// Conversion between the ANSI (1252) and OEM (437) character sets.
#include <gtest/gtest.h>

#include <cstring>

#include "keyboard.h"

namespace {

BYTE to_oem(BYTE c) {
  char text[2] = {static_cast<char>(c), '\0'};
  AnsiToOem(text, text);
  return static_cast<BYTE>(text[0]);
}

BYTE to_ansi(BYTE c) {
  char text[2] = {static_cast<char>(c), '\0'};
  OemToAnsi(text, text);
  return static_cast<BYTE>(text[0]);
}

struct Pair {
  BYTE from;
  BYTE to;
};

TEST(CodePages, AnsiToOem) {
  const Pair cases[] = {
      /* 0 */ {'A', 'A'},    /* 1 */ {'~', '~'},
      /* 2 */ {0xDC, 0x9A},   // U diaeresis
      /* 3 */ {0xE9, 0x82},   // e acute
      /* 4 */ {0xC7, 0x80},   // C cedilla
      /* 5 */ {0xDF, 0xE1},   // sharp s
      /* 6 */ {0xA3, 0x9C},   // pound
      /* 7 */ {0xA0, 0xFF},   // no-break space
      /* 8 */ {0xB0, 0xF8},   // degree
      /* 9 */ {0xC0, 'A'},    // A grave: not in 437, the letter stays
      /* 10 */ {0xD5, 'O'},   // O tilde
      /* 11 */ {0x8A, 'S'},   // S caron
      /* 12 */ {0x93, '"'},   // curly quote
      /* 13 */ {0x96, '-'},   // en dash
      /* 14 */ {0x80, 'E'},   // euro
      /* 15 */ {0xA7, 0x15},  // section sign, one of 437's low glyphs
      /* 16 */ {0x81, '_'},   // no character at all, and no wildcard either
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(to_oem(cases[i].from), cases[i].to) << "case " << i;
}

TEST(CodePages, OemToAnsi) {
  const Pair cases[] = {
      /* 0 */ {'z', 'z'},
      /* 1 */ {0x9A, 0xDC},   // U diaeresis
      /* 2 */ {0x82, 0xE9},   // e acute
      /* 3 */ {0x84, 0xE4},   // a diaeresis
      /* 4 */ {0xE1, 0xDF},   // sharp s
      /* 5 */ {0xFF, 0xA0},   // no-break space
      /* 6 */ {0xE6, 0xB5},   // micro
      /* 7 */ {0xC4, '-'},    // horizontal line
      /* 8 */ {0xB3, '|'},    // vertical line
      /* 9 */ {0xDA, '+'},    // corner
      /* 10 */ {0xBE, '+'},   // double corner
      /* 11 */ {0xB0, '#'},   // light shade
      /* 12 */ {0xE3, 'p'},   // pi
      /* 13 */ {0xA9, 0xAC},  // reversed not sign becomes not sign
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(to_ansi(cases[i].from), cases[i].to) << "case " << i;
}

TEST(CodePages, LettersBothSetsShareSurviveTheRoundTrip) {
  const BYTE letters[] = {0xC4, 0xC5, 0xC6, 0xC9, 0xD1, 0xD6, 0xE0, 0xE2, 0xE4, 0xE7,
                          0xE8, 0xEA, 0xEF, 0xF1, 0xF4, 0xF6, 0xFA, 0xFC, 0xFF, 0xBF};
  for (BYTE c : letters) {
    EXPECT_GE(to_oem(c), 0x80) << int{c};
    EXPECT_EQ(to_ansi(to_oem(c)), c) << int{c};
  }
  for (int c = 0; c < 0x80; ++c) {
    EXPECT_EQ(to_oem(static_cast<BYTE>(c)), c);
    EXPECT_EQ(to_ansi(static_cast<BYTE>(c)), c);
  }
}

TEST(CodePages, StringsStopAtTheTerminatorAndBuffersConvertTheirLength) {
  char out[8];
  std::memset(out, '*', sizeof out);
  EXPECT_EQ(AnsiToOem("\xC9t\xE9", out), -1);
  EXPECT_STREQ(out, "\x90t\x82");
  EXPECT_EQ(out[4], '*');
  EXPECT_EQ(OemToAnsi(out, out), -1);
  EXPECT_STREQ(out, "\xC9t\xE9");

  const char source[] = {'\xE9', '\0', '\xDC', 'x'};
  std::memset(out, '*', sizeof out);
  AnsiToOemBuff(source, out, 3);
  EXPECT_EQ(std::memcmp(out, "\x82\0\x9A*", 4), 0) << "past the zero, not past the length";
  OemToAnsiBuff(out, out, 3);
  EXPECT_EQ(std::memcmp(out, "\xE9\0\xDC*", 4), 0);
}

}  // namespace
