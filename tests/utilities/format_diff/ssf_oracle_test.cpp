// The pinned formatter answers through the harness as it is known to, so a
// wrong install or a broken pipe shows here and not as a flood of
// disagreements.
#include "ssf_oracle.h"

#include <gtest/gtest.h>

namespace pnv::test {
namespace {

TEST(SsfOracleTest, AnswersEveryCaseInOrder) {
  std::string why;
  const std::optional<SsfOracle> oracle = SsfOracle::find(why);
  if (!oracle) GTEST_SKIP() << "spreadsheet formatter unavailable: " << why;
  const std::vector<OracleCase> cases = {
      {"#,##0.00", 1234.5},    {"\"Total: \"0", 12},  {"dddd, mmmm dd, yyyy", 33523.625},
      {"hh:mm:ss", 33523.625}, {"0.00E+00", 0.00012}, {"0.00 %", 0.5},  // a space before the percent sign is refused
  };
  const std::vector<OracleAnswer> answers = oracle->run(cases, why);
  ASSERT_EQ(answers.size(), cases.size()) << why;
  const std::pair<bool, const char*> expected[] = {
      {true, "1,234.50"}, {true, "Total: 12"}, {true, "Saturday, October 12, 1991"},
      {true, "15:00:00"}, {true, "1.20E-04"},  {false, "unrecognized character % in 0.00 %"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(answers[i].ok, expected[i].first) << "case " << i << ": " << answers[i].text;
    EXPECT_EQ(answers[i].text, expected[i].second) << "case " << i;
  }
}

TEST(SsfOracleTest, JsonStringsRoundTrip) {
  for (const std::string& text :
       std::vector<std::string>{"", "plain", "a \"quoted\" \\ back", "tab\there", std::string("\x01\x1f", 2)}) {
    const std::string quoted = json_quote(text);
    size_t at = 0;
    EXPECT_EQ(json_unquote(quoted, at), text);
    EXPECT_EQ(at, quoted.size());
  }
  size_t at = 0;
  EXPECT_EQ(json_unquote("\"unterminated", at), std::nullopt);
}

}  // namespace
}  // namespace pnv::test
