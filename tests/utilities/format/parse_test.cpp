// Reading typed numbers and dates back.
#include <cstdio>
#include <ctime>
#include <limits>

#include "format_fixture.h"

namespace pnv::test {
namespace {

class ParseTest : public FormatTest {
 protected:
  // The value, or the marker -999 when the text is refused (the result
  // must then be untouched).
  double as_number(const char* text) {
    double v = -999;
    const WORD ok = FMTSTRINGTODOUBLE(&v, text);
    EXPECT_EQ(ok == 0, v == -999) << text;
    return v;
  }
  // "y-m-d h:mi:s", or "refused".
  std::string as_date(const char* text) {
    double v = -999;
    if (FMTSTRINGTODATETIME(&v, text) == 0) {
      EXPECT_EQ(v, -999);
      return "refused";
    }
    INT16 y, m, d, h, mi, s;
    FMTUNPACKDATETIME(&v, &y, &m, &d, &h, &mi, &s);
    char out[64];
    std::snprintf(out, sizeof out, "%d-%d-%d %d:%02d:%02d", y, m, d, h, mi, s);
    return out;
  }
};

TEST_F(ParseTest, Numbers) {
  const struct {
    Intl intl;
    const char* text;
    double value;
  } cases[] = {
      {Intl::defaults, "  -12.5e2 ", -1250},
      {Intl::defaults, "1,234", -999},
      {Intl::defaults, ".5", -999},
      {Intl::defaults, "3d2", 300},
      {Intl::defaults, "+7", 7},
      {Intl::defaults, "2.5 B -1", 0.25},
      {Intl::defaults, "1e", 1},
      {Intl::defaults, "", -999},
      {Intl::defaults, "-", -999},
      {Intl::defaults, "12 x", -999},
      {Intl::comma, "1,5", 1.5},
      {Intl::comma, "1.5", -999},
      {Intl::comma, "-0,25", -0.25},
      {Intl::clock24, "42", 42},
  };
  for (const auto& c : cases) {
    restart(c.intl);
    EXPECT_DOUBLE_EQ(as_number(c.text), c.value) << intl_name(c.intl) << " '" << c.text << "'";
  }
}

TEST_F(ParseTest, NumbersOutsideEveryRange) {
  EXPECT_EQ(as_number("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(as_number("1e-400"), 0.0);
  EXPECT_EQ(as_number("0e400"), 0.0) << "not NaN";
  EXPECT_DOUBLE_EQ(as_number("0.001e310"), 1e307);
  EXPECT_EQ(as_number(std::string(400, '9').c_str()), std::numeric_limits<double>::infinity());
}

TEST_F(ParseTest, DatesAndTimes) {
  char this_year[16];
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::snprintf(this_year, sizeof this_year, "%d", local.tm_year + 1900);
  const std::string jan2 = std::string(this_year) + "-1-2 0:00:00";
  const std::string feb1 = std::string(this_year) + "-2-1 0:00:00";
  const struct {
    Intl intl;
    const char* text;
    std::string parsed;
  } cases[] = {
      {Intl::defaults, "2/30/93", "1993-3-1 0:00:00"},  // day 29 kept for February, then packed
      {Intl::defaults, "12/31/49", "2049-12-31 0:00:00"},
      {Intl::defaults, "12/31/50", "1950-12-31 0:00:00"},
      {Intl::defaults, "1/2", jan2},
      {Intl::defaults, "14:30", "1900-1-1 14:30:00"},
      {Intl::defaults, "7:61", "1900-1-1 7:59:00"},
      {Intl::defaults, "5/6/93 13:45:10", "1993-5-6 13:45:10"},
      {Intl::defaults, "13:45 x", "refused"},
      {Intl::defaults, "", "refused"},
      {Intl::defaults, "   ", "refused"},
      {Intl::defaults, "13/45/2000", "2000-12-31 0:00:00"},
      {Intl::defaults, "2:15 pm", "refused"},  // no s2359 under the defaults
      {Intl::comma, "31.12.1999", "1999-12-31 0:00:00"},
      {Intl::comma, "1.2", feb1},
      {Intl::comma, "2:15 pm", "1900-1-1 14:15:00"},
      {Intl::comma, "12:05 am", "1900-1-1 0:05:00"},
      {Intl::comma, "12:05 PM", "1900-1-1 12:05:00"},
      {Intl::comma, "9:30 A", "1900-1-1 9:30:00"},
      {Intl::clock24, "23:59:57", "1900-1-1 23:59:57"},
      // Within 1.8 s of the next hour the hour is raised; at midnight it
      // becomes 0 of the same day.
      {Intl::clock24, "14:59:59", "1900-1-1 15:00:00"},
      {Intl::clock24, "99:99:99", "1900-1-1 0:00:00"},
  };
  for (const auto& c : cases) {
    restart(c.intl);
    EXPECT_EQ(as_date(c.text), c.parsed) << intl_name(c.intl) << " '" << c.text << "'";
  }
}

TEST_F(ParseTest, TwoNumbersThatMayBeADecimal) {
  put("c/windows/win.ini", "[intl]\r\nsDate=.\r\nsDecimal=.\r\n");
  FMTHANDLEWININIFORMATCHANGES(0);
  EXPECT_EQ(as_date("1.5"), "refused") << "not taken as a date";
  EXPECT_EQ(as_date("1.5.2020"), "2020-1-5 0:00:00") << "three numbers are a date (iDate 0: month first)";
}

TEST_F(ParseTest, TimeAfterADateWithoutSeparators) {
  EXPECT_EQ(as_date("93"), "refused") << "a number alone is neither a date nor a time";
  EXPECT_EQ(as_date("99999999999999999999/1/1"), "2001-12-1 0:00:00") << "a huge month is clamped like any other";
}

}  // namespace
}  // namespace pnv::test
