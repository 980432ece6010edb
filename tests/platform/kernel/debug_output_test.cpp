// OutputDebugString: standard error by default, a per-thread capture for tests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "kernel.h"
#include "testsupport.h"

namespace {

class DebugOutput : public ::testing::Test {
 protected:
  void TearDown() override { PnvDebugCaptureStop(); }
};

std::string captured() {
  const DWORD length = PnvDebugCaptureRead(nullptr, 0);
  std::string text(length + 1, '\0');
  PnvDebugCaptureRead(text.data(), length + 1);
  text.resize(length);
  return text;
}

TEST_F(DebugOutput, ACaptureCollectsTheTextAsWritten) {
  PnvDebugCaptureStart();
  OutputDebugString("------LIST-DUMP-----------");
  OutputDebugString("\r\n");
  OutputDebugString(nullptr);
  OutputDebugString("");
  EXPECT_EQ(captured(), "------LIST-DUMP-----------\r\n");
  PnvDebugCaptureStart();
  EXPECT_EQ(captured(), "") << "starting again begins empty";
}

TEST_F(DebugOutput, ReadingStopsOneShortOfTheBuffer) {
  PnvDebugCaptureStart();
  OutputDebugString("abcdef");
  struct Case {
    DWORD size;
    const char* text;
  };
  const Case cases[] = {
      /* 0 */ {8, "abcdef"},
      /* 1 */ {7, "abcdef"},  // exactly long enough
      /* 2 */ {6, "abcde"},   // one byte short
      /* 3 */ {1, ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    char buffer[10];
    std::memset(buffer, '*', sizeof buffer);
    EXPECT_EQ(PnvDebugCaptureRead(buffer, cases[i].size), 6u) << "case " << i;
    EXPECT_STREQ(buffer, cases[i].text) << "case " << i;
    EXPECT_EQ(buffer[cases[i].size], '*') << "case " << i;
  }
  char untouched = '*';
  EXPECT_EQ(PnvDebugCaptureRead(&untouched, 0), 6u);
  EXPECT_EQ(untouched, '*');
}

TEST_F(DebugOutput, WithoutACaptureTheTextGoesToStandardError) {
  PnvDebugCaptureStart();
  PnvDebugCaptureStop();
  testing::internal::CaptureStderr();
  OutputDebugString("P#1   , L=4 ");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "P#1   , L=4 ");
  EXPECT_EQ(PnvDebugCaptureRead(nullptr, 0), 0u);
}

TEST_F(DebugOutput, EachThreadHasItsOwnCapture) {
  PnvDebugCaptureStart();
  OutputDebugString("main");
  std::string other_text;
  std::thread other([&] {
    PnvDebugCaptureStart();
    OutputDebugString("other");
    other_text = captured();
    PnvDebugCaptureStop();
  });
  other.join();
  EXPECT_EQ(other_text, "other");
  EXPECT_EQ(captured(), "main");
}

}  // namespace
