#include <regex>
#include <sstream>

#include "list_invariants.h"

namespace pnv::test {
namespace {

class ListDumpTest : public ListmanTest {
 protected:
  void SetUp() override {
    ListmanTest::SetUp();
    PnvDebugCaptureStart();
  }
  void TearDown() override {
    PnvDebugCaptureStop();
    ListmanTest::TearDown();
  }
  // The captured lines; the address line, which differs from run to run, is
  // checked for its form and replaced by "&LIST".
  static std::vector<std::string> captured_lines() {
    std::string text(PnvDebugCaptureRead(nullptr, 0) + 1, '\0');
    text.resize(PnvDebugCaptureRead(text.data(), static_cast<DWORD>(text.size())));
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      std::string line = text.substr(start, end - start);
      if (line.rfind("&LIST =", 0) == 0) {
        EXPECT_TRUE(std::regex_match(line, std::regex("&LIST =[0-9a-f]+ *"))) << line;
        EXPECT_EQ(line.size(), 17u) << line;  // the field is 10 wide
        line = "&LIST";
      }
      lines.push_back(line);
    }
    EXPECT_EQ(start, text.size()) << "a line without its end";
    return lines;
  }
};

TEST_F(ListDumpTest, ListDumpsShowTheHeaderAndEachElement) {
  const HLIST list = LIST_CTOR();
  LIST_PUSH(list, "\x01\x02\xAB", 3);
  LIST_PUTITH(list, 2, "0123456789abcdefX", 17);
  EXPECT_EQ(DBUGSHOWLISTSUMMARY(list), 3);
  EXPECT_EQ(captured_lines(), (std::vector<std::string>{"------LIST-DUMP-----------", "&LIST",
                                                        "NumBlks=3          spaOffset=6         "}));
  PnvDebugCaptureStop();
  PnvDebugCaptureStart();
  EXPECT_EQ(DBUGSHOWLISTVERBOSE(list), 3);
  const std::string tail16 = [] {
    std::string s;
    for (int i = 1; i < 16; ++i) s += "-- ";
    return s;
  }();
  EXPECT_EQ(captured_lines(),
            (std::vector<std::string>{"------LIST-DUMP-----------", "&LIST", "NumBlks=3          spaOffset=6         ",
                                      "0 , L=3 , O=16:", " 1  2 AB -- -- -- -- -- -- -- -- -- -- -- -- -- ",
                                      "1 , L=0 , O=19:", "2 , L=17, O=19:",
                                      "30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 ", "58 " + tail16}));
  LIST_DTOR(list);
}

TEST_F(ListDumpTest, PropertyListDumpsShowIdsInHex) {
  const HPLIST plist = PLIST_CTOR(PLIST_SPAOFFSET);
  PLIST_PUTPROP(plist, 0x1F, "\x0A\xFF", 2);
  PLIST_PUTPROP(plist, 0xABCD, "0123456789abcdefg", 17);
  EXPECT_EQ(DBUGSHOWPLISTSUMMARY(plist), 2);
  EXPECT_EQ(captured_lines(), (std::vector<std::string>{"------PLIST DUMP summary--", "&LIST",
                                                        "NumBlks=2          spaOffset=8         "}));
  PnvDebugCaptureStop();
  PnvDebugCaptureStart();
  EXPECT_EQ(DBUGSHOWPLISTVERBOSE(plist), 2);
  EXPECT_EQ(captured_lines(),
            (std::vector<std::string>{"------PLIST DUMP----------", "&LIST", "NumBlks=2          spaOffset=8         ",
                                      "spaProp=e         ", "P#abcd, L=11, O=12:", "30313233343536373839616263646566",
                                      "67. . . . . . . . . . . . . . . ",
                                      "P#1f  , L=2 , O=23:", " AFF. . . . . . . . . . . . . . "}));
  PLIST_DTOR(plist);
}

TEST_F(ListDumpTest, DumpsOfListsThatCannotBeLockedWriteNothing) {
  EXPECT_EQ(DBUGSHOWLISTSUMMARY(0), -1);
  EXPECT_EQ(DBUGSHOWLISTVERBOSE(0), -1);
  EXPECT_EQ(DBUGSHOWPLISTSUMMARY(0), -1);
  EXPECT_EQ(DBUGSHOWPLISTVERBOSE(0), -1);
  EXPECT_TRUE(captured_lines().empty());
  EXPECT_EQ(conditions(), (std::vector<int>(4, 1001)));
}

}  // namespace
}  // namespace pnv::test
