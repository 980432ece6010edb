#include "foundation/fatal_report.h"

#include <gtest/gtest.h>

#include <string>

#include "box_recorder.h"
#include "user.h"

namespace pnv::utl {
namespace {

using pnv::test::BoxRecorder;

constexpr const char* kMemoryText = "A problem occurred accessing memory.  Refer to Pictova! On-line Help";
constexpr const char* kUnexpectedText = "Unexpected condition encountered.  Refer to Pictova! On-line Help.";

class FatalReportTest : public ::testing::Test {
 protected:
  void SetUp() override { load_fatal_report_texts(); }
  void TearDown() override { forget_fatal_report_texts(); }
};

struct CaptionCase {
  INT16 condition;
  const char* module;
  INT16 line;
  const char* product;
  const char* caption;
};

TEST_F(FatalReportTest, CaptionNamesConditionModuleAndLine) {
  const CaptionCase cases[] = {
      /* 0 */ {1001, "listman", 301, nullptr, "Pictova!  Condition #1001-LISTMAN-0301"},
      /* 1 */ {5002, "walctl", 254, "", "  Condition #5002-WALCTL-0254"},
      /* 2 */ {1000, "format.c", 12345, nullptr, "Pictova!  Condition #1000-FORMAT-12345"},
      /* 3 */ {5003, "opendlg2", 7, "Host", "Host  Condition #5003-OPENDLG2-0007"},
      // Only the first dot ends the name.
      /* 4 */ {5001, "a.b.c", 1, nullptr, "Pictova!  Condition #5001-A-0001"},
      // A negative line keeps its sign and its four digits.
      /* 5 */ {5002, "walctl", -3, nullptr, "Pictova!  Condition #5002-WALCTL--0003"},
      // Longer than 15 characters: cut, never overflowed.
      /* 6 */ {1002, "averyveryverylongmodulename", 9, nullptr, "Pictova!  Condition #1002-AVERYVERYVERYLO-0009"},
      /* 7 */ {1000, nullptr, 1, nullptr, "Pictova!  Condition #1000--0001"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CaptionCase& c = cases[i];
    BoxRecorder boxes;
    EXPECT_EQ(UIMSG_FATALERROR(c.condition, c.module, c.line, c.product, 0), IDOK) << "case " << i;
    ASSERT_EQ(boxes.boxes().size(), 1u) << "case " << i;
    EXPECT_EQ(boxes.boxes()[0].caption, c.caption) << "case " << i;
  }
}

TEST_F(FatalReportTest, MemoryFlagChoosesTheTextOnly) {
  BoxRecorder boxes;
  UIMSG_FATALERROR(1001, "listman", 301, nullptr, 1);
  UIMSG_FATALERROR(1001, "listman", 301, nullptr, 0);
  UIMSG_FATALERROR(1001, "listman", 301, nullptr, 0x100);  // any non-zero word
  ASSERT_EQ(boxes.boxes().size(), 3u);
  EXPECT_EQ(boxes.boxes()[0].text, kMemoryText);
  EXPECT_EQ(boxes.boxes()[1].text, kUnexpectedText);
  EXPECT_EQ(boxes.boxes()[2].text, kMemoryText);
  for (const auto& box : boxes.boxes()) {
    EXPECT_EQ(box.caption, "Pictova!  Condition #1001-LISTMAN-0301");
    EXPECT_EQ(box.style, 4112u);
    EXPECT_EQ(box.owner, 0);
  }
}

// The box comes with the error beep, once per report, memory or not.
TEST_F(FatalReportTest, SoundsTheErrorBeepWithEachBox) {
  BoxRecorder boxes;
  PnvBeepRecordStart();
  UIMSG_FATALERROR(1000, "format", 10, nullptr, 1);
  UIMSG_FATALERROR(5002, "walctl", 254, "", 0);
  UINT beeps[4] = {};
  const DWORD count = PnvBeepRecordRead(beeps, 4);
  PnvBeepRecordStop();
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(beeps[0], static_cast<UINT>(MB_ICONHAND));
  EXPECT_EQ(beeps[1], static_cast<UINT>(MB_ICONHAND));
  EXPECT_EQ(boxes.boxes().size(), 2u);
}

TEST_F(FatalReportTest, AnswersWhatTheBoxAnswers) {
  BoxRecorder boxes(IDCANCEL);
  EXPECT_EQ(UIMSG_FATALERROR(5002, "walctl", 1, nullptr, 0), IDCANCEL);
}

TEST_F(FatalReportTest, LongProductNameIsCutToTheCaption) {
  const std::string product(2000, 'P');
  BoxRecorder boxes;
  UIMSG_FATALERROR(5002, "walctl", 254, product.c_str(), 0);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, std::string(79, 'P'));
}

TEST(FatalReportBeforeStartUp, ShowsAnEmptyBox) {
  forget_fatal_report_texts();
  BoxRecorder boxes;
  EXPECT_EQ(UIMSG_FATALERROR(1000, "format", 10, nullptr, 1), IDOK);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "");
  EXPECT_EQ(boxes.boxes()[0].text, "");
  EXPECT_EQ(boxes.boxes()[0].style, 4112u);
}

}  // namespace
}  // namespace pnv::utl
