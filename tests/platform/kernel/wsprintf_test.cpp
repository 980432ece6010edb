// wsprintf and wvsprintf: the conversions, 16-bit and 32-bit arguments, and
// the 1024-byte output limit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel.h"

namespace {

std::string format_int(const char* format, int value) {
  char out[64];
  const INT16 length = wsprintf(out, format, value);
  EXPECT_EQ(length, static_cast<INT16>(std::strlen(out))) << format;
  return out;
}

TEST(Wsprintf, ShortIntegerConversions) {
  struct Case {
    const char* format;
    int value;
    const char* expected;
  };
  const Case cases[] = {
      /* 0 */ {"%d", -1, "-1"},
      /* 1 */ {"%d", 40000, "-25536"},  // only the low word counts
      /* 2 */ {"%d", 0x12345, "9029"},
      /* 3 */ {"%i", -7, "-7"},
      /* 4 */ {"%u", -1, "65535"},
      /* 5 */ {"%u", 0x10002, "2"},
      /* 6 */ {"%x", 0xABCD, "abcd"},
      /* 7 */ {"%X", 0xABCD, "ABCD"},
      /* 8 */ {"%x", -1, "ffff"},
      /* 9 */ {"%#x", 255, "0xff"},
      /* 10 */ {"%#X", 255, "0XFF"},
      /* 11 */ {"%#06x", 42, "0x002a"},
      /* 12 */ {"%4.4d", 7, "0007"},
      /* 13 */ {"%4.4d", 1001, "1001"},
      /* 14 */ {"%4.4d", 12345, "12345"},
      /* 15 */ {"%4.4d", -7, "-0007"},
      /* 16 */ {"%.3x", 10, "00a"},
      /* 17 */ {"%5d", 42, "   42"},
      /* 18 */ {"%-5d|", 42, "42   |"},
      /* 19 */ {"%05d", -42, "-0042"},
      /* 20 */ {"%-05d|", -42, "-42  |"},  // left alignment pads with spaces
      /* 21 */ {"%2d", 12345, "12345"},    // a narrow field does not cut
      /* 22 */ {"%d", -32768, "-32768"},
      /* 23 */ {"%c", 'A', "A"},
      /* 24 */ {"%3c|", 'A' + 0x100, "  A|"},  // only the low byte
      /* 25 */ {"%-3c|", 'A', "A  |"},
      /* 26 */ {"100%%", 0, "100%"},
      /* 27 */ {"%q", 0, "q"},  // an unknown type is written as is
      /* 28 */ {"end%", 0, "end"},
      /* 29 */ {"%.0d", 0, "0"},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(format_int(cases[i].format, cases[i].value), cases[i].expected) << "case " << i;
}

TEST(Wsprintf, LongIntegerConversions) {
  struct Case {
    const char* format;
    DWORD value;
    const char* expected;
  };
  const Case cases[] = {
      /* 0 */ {"%ld", static_cast<DWORD>(-100000), "-100000"},
      /* 1 */ {"%ld", 0x80000000u, "-2147483648"},
      /* 2 */ {"%li", 70000, "70000"},
      /* 3 */ {"%lu", 0xFFFFFFFFu, "4294967295"},
      /* 4 */ {"%lx", 0xDEADBEEFu, "deadbeef"},
      /* 5 */ {"%lX", 0xDEADBEEFu, "DEADBEEF"},
      /* 6 */ {"%-10lx|", 0x1234, "1234      |"},
      /* 7 */ {"%#lx", 0x10000, "0x10000"},
      /* 8 */ {"%08lX", 0xBEEF, "0000BEEF"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char out[64];
    wsprintf(out, cases[i].format, cases[i].value);
    EXPECT_STREQ(out, cases[i].expected) << "case " << i;
  }
}

TEST(Wsprintf, StringConversions) {
  struct Case {
    const char* format;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      /* 0 */ {"[%s]", "abc", "[abc]"},
      /* 1 */ {"[%.2s]", "abc", "[ab]"},
      /* 2 */ {"[%.5s]", "abc", "[abc]"},
      /* 3 */ {"[%5s]", "abc", "[  abc]"},
      /* 4 */ {"[%-5s]", "abc", "[abc  ]"},
      /* 5 */ {"[%5.1s]", "abc", "[    a]"},
      /* 6 */ {"[%s]", "", "[]"},
      /* 7 */ {"[%s]", nullptr, "[(null)]"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char out[64];
    wsprintf(out, cases[i].format, cases[i].value);
    EXPECT_STREQ(out, cases[i].expected) << "case " << i;
  }
}

TEST(Wsprintf, MixedArgumentsAreTakenInOrder) {
  char out[80];
  EXPECT_EQ(wsprintf(out, "%s  Condition #%4.4d-%s-%4.4d", "", 5002, "WALCTL", 254), 29);
  EXPECT_STREQ(out, "  Condition #5002-WALCTL-0254");
  wsprintf(out, "%d %ld %d %c %s", 1, static_cast<LONG>(70000), -2, 'z', "end");
  EXPECT_STREQ(out, "1 70000 -2 z end");
  wsprintf(out, "NumBlks=%-10x spaOffset=%-10x", 3, 0x1C);
  EXPECT_STREQ(out, "NumBlks=3          spaOffset=1c        ");
}

INT16 forward(LPSTR out, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  const INT16 length = wvsprintf(out, format, args);
  va_end(args);
  return length;
}

TEST(Wsprintf, WvsprintfTakesTheCallersArguments) {
  char out[32];
  EXPECT_EQ(forward(out, "%s=%u", "size", 65535u), 10);
  EXPECT_STREQ(out, "size=65535");
}

TEST(Wsprintf, OutputStopsAt1024BytesWithTheTerminator) {
  struct Case {
    size_t characters;  // produced by the format
    INT16 result;
  };
  const Case cases[] = {
      /* 0 */ {1022, 1022},
      /* 1 */ {1023, 1023},  // exactly fills the limit
      /* 2 */ {1024, 1023},  // one longer
      /* 3 */ {5000, 1023},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string long_text(cases[i].characters, 'x');
    std::string buffer(1100, '*');
    // The same limit applies to plain text, to %s and to a wide field.
    EXPECT_EQ(wsprintf(buffer.data(), long_text.c_str()), cases[i].result) << "case " << i;
    EXPECT_EQ(buffer[cases[i].result], '\0') << "case " << i;
    EXPECT_EQ(buffer[cases[i].result + 1], '*') << "case " << i << ": wrote past the limit";
    EXPECT_EQ(wsprintf(buffer.data(), "%s", long_text.c_str()), cases[i].result) << "case " << i;
    const std::string wide = "%" + std::to_string(cases[i].characters) + "d";
    buffer.assign(1100, '*');
    EXPECT_EQ(wsprintf(buffer.data(), wide.c_str(), 5), cases[i].result) << "case " << i;
    // Right-aligned, the digit is the field's last character and is the one lost.
    EXPECT_EQ(buffer[cases[i].result - 1], cases[i].characters <= 1023 ? '5' : ' ') << "case " << i;
    EXPECT_EQ(buffer[cases[i].result + 1], '*') << "case " << i;
  }
}

}  // namespace
