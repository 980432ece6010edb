// Saving format tables to settings files and loading them back.
#include <cstring>

#include "../foundation/box_recorder.h"
#include "format_fixture.h"
#include "kernel_profile.h"
#include "testsupport.h"

namespace pnv::test {
namespace {

constexpr char kFile[] = "C:\\APP\\APP.INI";
constexpr char kHostFile[] = "c/app/app.ini";

class FormatIniTest : public FormatTest {
 protected:
  void SetUp() override {
    FormatTest::SetUp();
    put(kHostFile, "");
  }
  std::string line(const char* key) {
    char value[300] = {};
    GetPrivateProfileString("Formats", key, "(none)", value, sizeof value, kFile);
    return value;
  }
};

TEST_F(FormatIniTest, SavesTheBuiltInFormats) {
  ASSERT_EQ(FMTADDDEFAULTFORMATS(m_table, 0), 1);
  EXPECT_EQ(FMTSAVEFORMATSTRINGSTOINI(m_table, kFile, "Formats"), 22);
  EXPECT_EQ(line("1,0"), "General");
  EXPECT_EQ(line("2,0"), "M/d/yy");
  EXPECT_EQ(line("2,1"), "dddd, MMMM dd, yyyy");
  EXPECT_EQ(line("3,2"), "#,##0 mi 0 ft");
  EXPECT_EQ(line("3,5"), "#,##0 '' 0 \"\"");
  EXPECT_EQ(line("4,16"), "$\"$\"#,##0.00");
  EXPECT_EQ(line("4,20"), "0.00 e+00");
}

TEST_F(FormatIniTest, SavingAnEmptyTableEmptiesTheSection) {
  put(kHostFile, "[Formats]\r\n4,7=0.000\r\n[Other]\r\nx=1\r\n");
  EXPECT_EQ(FMTSAVEFORMATSTRINGSTOINI(m_table, kFile, "Formats"), 0);
  EXPECT_EQ(line("4,7"), "(none)");
  char other[8];
  GetPrivateProfileString("Other", "x", "", other, sizeof other, kFile);
  EXPECT_STREQ(other, "1");
}

TEST_F(FormatIniTest, LoadsLinesAndIgnoresBadOnes) {
  put(kHostFile, "[Formats]\r\n4,7=0.000\r\n4=0.0000\r\n2,3=\r\n3,9=#,##0 ft 0 in\r\n");
  EXPECT_EQ(FMTLOADFORMATSTRINGSFROMINI(m_table, kFile, "Formats"), 1);
  const FMTID three = add(FMT_KIND_GENERAL, "0.000");
  EXPECT_EQ(record(three).bKind, FMT_KIND_NUMERIC) << "a user format";
  EXPECT_EQ(record(three).wOrder, 7);
  EXPECT_EQ(record(add(FMT_KIND_GENERAL, "#,##0 ft 0 in")).wOrder, 9);
  EXPECT_EQ(FMTGETFORMATSTRINGSIZE(m_table, FMTADDSTDFORMAT(0, 4, "0.0000", 0)), 0) << "no comma: ignored";
  EXPECT_EQ(PLIST_ENUM(
                m_table, [](void*, WORD, WORD, DWORD) -> INT16 { return 1; }, 0),
            2);
}

TEST_F(FormatIniTest, LoadingTwiceAddsNothingAndResetsOrders) {
  put(kHostFile, "[Formats]\r\n4,7=0.000\r\n");
  FMTLOADFORMATSTRINGSFROMINI(m_table, kFile, "Formats");
  const FMTID id = add(FMT_KIND_NUMERIC, "0.000");
  FMTRECORD r = record(id);
  r.wOrder = 99;
  PLIST_PUTPROP(m_table, id, &r, sizeof r);
  FMTLOADFORMATSTRINGSFROMINI(m_table, kFile, "Formats");
  EXPECT_EQ(record(id).wOrder, 7);
  EXPECT_EQ(PLIST_ENUM(
                m_table, [](void*, WORD, WORD, DWORD) -> INT16 { return 1; }, 0),
            1);
}

TEST_F(FormatIniTest, LoadingOverBuiltInsKeepsTheirFlags) {
  FMTADDDEFAULTFORMATS(m_table, FMT_KIND_NUMERIC);
  put(kHostFile, "[Formats]\r\n4,3=0.00\r\n");
  FMTLOADFORMATSTRINGSFROMINI(m_table, kFile, "Formats");
  const FMTRECORD r = record(add(FMT_KIND_NUMERIC, "0.00"));
  EXPECT_EQ(r.wOrder, 3);
  EXPECT_EQ(r.bKind, FMT_KIND_NUMERIC | FMT_STANDARD_FLAG);
}

// Every format survives a save and a load into a fresh table: quoted
// templates and texts longer than 79 characters too.
TEST_F(FormatIniTest, RoundTrips) {
  FMTADDDEFAULTFORMATS(m_table, 0);
  const std::string long_literal = "0 \"" + std::string(120, 'x') + "\"";
  const char* extras[] = {"\"Total: \"&\" units\"", long_literal.c_str(), "\"a\"\"b\""};
  for (const char* e : extras) ASSERT_NE(load(e), 0) << e;
  ASSERT_NE(add(FMT_KIND_GENERAL, "'x'"), 0);
  const WORD saved = FMTSAVEFORMATSTRINGSTOINI(m_table, kFile, "Formats");
  EXPECT_EQ(saved, 26);
  const HFMTTABLE copy = FMTFORMATTABLE_CTOR();
  EXPECT_EQ(FMTLOADFORMATSTRINGSFROMINI(copy, kFile, "Formats"), 1);
  EXPECT_EQ(PLIST_ENUM(
                copy, [](void*, WORD, WORD, DWORD) -> INT16 { return 1; }, 0),
            26);
  PLIST_ENUM(
      m_table,
      [](void* value, WORD id, WORD, DWORD user) -> INT16 {
        FMTRECORD mine;
        std::memcpy(&mine, value, sizeof mine);
        FMTRECORD theirs{};
        const HFMTTABLE other = user;
        EXPECT_GT(PLIST_UGETPROP(other, id, &theirs, sizeof theirs), 0) << id;
        EXPECT_EQ(theirs.wOrder, mine.wOrder) << id;
        EXPECT_EQ(theirs.bKind, mine.bKind & FMT_KIND_MASK) << id;
        return 1;
      },
      copy);
  FMTFORMATTABLE_DTOR(copy);
}

TEST_F(FormatIniTest, MemoryFailures) {
  FMTADDDEFAULTFORMATS(m_table, FMT_KIND_NUMERIC);
  BoxRecorder boxes;
  PnvFaultArm(PNV_FAULT_MEM_ALLOC, 1, 1);
  const WORD loaded = FMTLOADFORMATSTRINGSFROMINI(m_table, kFile, "Formats");
  const WORD saved = FMTSAVEFORMATSTRINGSTOINI(m_table, kFile, "Formats");
  PnvFaultDisarm();
  EXPECT_EQ(loaded, 0) << "the key list's memory";
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(boxes.boxes().size(), 1u) << "the context block's allocation is reported";
}

}  // namespace
}  // namespace pnv::test
