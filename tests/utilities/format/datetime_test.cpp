// Date values, DOS words and Date/Time formats.
#include <cstring>
#include <limits>

#include "format_fixture.h"

namespace pnv::test {
namespace {

class DateTimeTest : public FormatTest {};

struct Ymd {
  INT16 y, m, d, h, mi, s;
};

Ymd unpack(double value) {
  Ymd f{};
  EXPECT_EQ(FMTUNPACKDATETIME(&value, &f.y, &f.m, &f.d, &f.h, &f.mi, &f.s), 1) << value;
  return f;
}

TEST(DateValueTest, PacksDaysAcrossTheCalendarChange) {
  const struct {
    INT16 y, m, d;
    double value;
  } cases[] = {
      {1899, 12, 30, 0.0},    {1900, 1, 1, 2.0},         {1900, 3, 1, 61.0},
      {2000, 2, 29, 36585.0}, {1582, 10, 15, -115858.0}, {1582, 10, 4, -115859.0},
      {1980, 1, 1, 29221.0},  {1991, 10, 12, 33523.0},   {9999, 12, 31, 2958465.0},
  };
  for (const auto& c : cases) {
    double v = -1;
    EXPECT_EQ(FMTPACKDATETIME(&v, c.y, c.m, c.d, 0, 0, 0), c.d);
    EXPECT_EQ(v, c.value) << c.y << "-" << c.m << "-" << c.d;
    const Ymd back = unpack(c.value);
    EXPECT_EQ(back.y, c.y);
    EXPECT_EQ(back.m, c.m);
    EXPECT_EQ(back.d, c.d);
  }
}

TEST(DateValueTest, UnpacksTimesOfDay) {
  const Ymd a = unpack(33523.625);
  EXPECT_EQ(a.y, 1991);
  EXPECT_EQ(a.m, 10);
  EXPECT_EQ(a.d, 12);
  EXPECT_EQ(a.h, 15);
  EXPECT_EQ(a.mi, 0);
  EXPECT_EQ(a.s, 0);
  const Ymd b = unpack(-1.25);
  EXPECT_EQ(b.y, 1899);
  EXPECT_EQ(b.m, 12);
  EXPECT_EQ(b.d, 28);
  EXPECT_EQ(b.h, 18);
  const Ymd c = unpack(10.99999999);
  EXPECT_EQ(c.d, 9) << "the same day";
  EXPECT_EQ(c.h, 0) << "a raised hour of 24 becomes 0";
  double v = 0;
  FMTPACKDATETIME(&v, 2027, 1, 2, 10, 30, 15);
  const Ymd d = unpack(v);
  EXPECT_EQ(d.h, 10);
  EXPECT_EQ(d.mi, 30);
  EXPECT_EQ(d.s, 15);
}

TEST(DateValueTest, RoundTripsEveryYearInRange) {
  const struct { INT16 m, d; } days[] = {{1, 1}, {2, 28}, {3, 1}, {7, 14}, {12, 31}};
  for (INT16 year = -9999; year <= 9999; ++year) {
    if (year == 0) continue;
    for (const auto& day : days) {
      double v = 0;
      FMTPACKDATETIME(&v, year, day.m, day.d, 6, 0, 0);
      const Ymd f = unpack(v);
      ASSERT_TRUE(f.y == year && f.m == day.m && f.d == day.d && f.h == 6)
          << year << "-" << day.m << "-" << day.d << " came back as " << f.y << "-" << f.m << "-" << f.d;
    }
  }
}

TEST(DateValueTest, ValuesOutOfRangeDoNotUnpack) {
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), 1e308, -1e308, 2958466.0, -5000000.0}) {
    INT16 y = 7, m = 7, d = 7, h = 7, mi = 7, s = 7;
    EXPECT_EQ(FMTUNPACKDATETIME(&v, &y, &m, &d, &h, &mi, &s), 0) << v;
    EXPECT_EQ(y | m | d | h | mi | s, 0);
  }
}

TEST(DosWordTest, PacksAndChecksTimes) {
  EXPECT_EQ(FMTPACKTIME(13, 45, 31), 28079);
  INT16 h = 9, m = 9, s = 9;
  EXPECT_EQ(FMTUNPACKTIME(0xFFFF, &h, &m, &s), 0);
  EXPECT_EQ(h | m | s, 0);
  EXPECT_EQ(FMTUNPACKTIME(28079, &h, &m, &s), 1);
  EXPECT_EQ(h, 13);
  EXPECT_EQ(m, 45);
  EXPECT_EQ(s, 30);
  EXPECT_EQ(FMTUNPACKTIME(FMTPACKTIME(24, 60, 60), &h, &m, &s), 1) << "24, 60 and 60 are still valid";
  EXPECT_EQ(FMTUNPACKTIME(FMTPACKTIME(25, 0, 0), &h, &m, &s), 0);
}

TEST_F(DateTimeTest, CompilesDateAndTimeFormats) {
  const struct {
    const char* typed;
    const char* stored;  // null: not a Date/Time format
  } cases[] = {
      {"dddd, MMMM dd, yyyy", "dddd, MMMM dd, yyyy"},
      {"M/d/yy", "M/d/yy"},
      {"mm", "mm"},
      {"h:mm am", "h:mm am"},
      {"hh:mm:ss AM", "hh:mm:ss AM"},
      {"yyyy\"-\"MM", "yyyy\"-\"MM"},
      {"yyyyy", nullptr},
      {"M//d", nullptr},
      {"hhh", nullptr},
      {"h:mm pm", nullptr},
      {"\"at\"", nullptr},  // no field
  };
  for (const auto& c : cases) {
    const FMTID id = load(c.typed);
    if (c.stored == nullptr) {
      if (id != 0) {
        EXPECT_NE(FMTGETFORMATTYPE(m_table, id), FMT_KIND_DATETIME) << c.typed;
      }
      continue;
    }
    ASSERT_NE(id, 0) << c.typed;
    EXPECT_EQ(FMTGETFORMATTYPE(m_table, id), FMT_KIND_DATETIME) << c.typed;
    EXPECT_EQ(stored(id), c.stored);
  }
}

TEST_F(DateTimeTest, FormatsUnderEachIntlSetting) {
  const struct {
    Intl intl;
    const char* stored;
    double value;
    const char* text;
    const char* shown;
  } cases[] = {
      {Intl::defaults, "dddd, MMMM dd, yyyy", 33523.625, "Saturday, October 12, 1991", "dddd, MMMM dd, yyyy"},
      {Intl::defaults, "ddd MMM d yy", 33523.625, "Sat Oct 12 91", "ddd MMM d yy"},
      {Intl::defaults, "h:mm am", 33523.625, "3:00 pm", "h:mm am"},
      {Intl::defaults, "hh:mm AM", 33523.0, "12:00 AM", "hh:mm AM"},
      {Intl::defaults, "hh:mm", 33523.625, "15:00", "hh:mm"},
      {Intl::defaults, "M/d/yy", 33523.625, "10/12/91", "M/d/yy"},
      {Intl::defaults, "MM/dd/yyyy y yyy", 2.0, "01/01/1900  ", "MM/dd/yyyy y yyy"},
      {Intl::comma, "M/d/yy", 33523.625, "10.12.91", "M.d.yy"},
      {Intl::comma, "dddd, d MMMM", 33523.625, "Saturday; 12 October", "dddd; d MMMM"},
      {Intl::clock24, "h:mm am", 33523.625, "3:00 pm", "h:mm am"},
      {Intl::clock24, "hh:mm:ss", 33523.5 + 1.0 / 86400, "12:00:01", "hh:mm:ss"},
  };
  for (const auto& c : cases) {
    restart(c.intl);
    const FMTID id = add(FMT_KIND_DATETIME, c.stored);
    EXPECT_EQ(date(c.value, id), c.text) << intl_name(c.intl) << " " << c.stored;
    EXPECT_EQ(shown(id), c.shown) << intl_name(c.intl) << " " << c.stored;
  }
}

TEST_F(DateTimeTest, BrokenFormatsAndValuesGiveEmptyText) {
  const FMTID broken = add(FMT_KIND_DATETIME, "yyyyy");
  char text[32] = "x";
  const double value = 33523.625;
  EXPECT_EQ(FMTFORMATDATETIME(m_table, &value, broken, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  const FMTID good = add(FMT_KIND_DATETIME, "d/M/yyyy");
  for (double v : {1e308, -1e308, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(FMTFORMATDATETIME(m_table, &v, good, text, sizeof text), 0) << v;
    EXPECT_EQ(FMTDATETIMETOSTRING(text, sizeof text, &v), 0) << v;
  }
  double old = 0;
  FMTPACKDATETIME(&old, -9999, 1, 1, 0, 0, 0);
  EXPECT_EQ(date(old, good), "1/1/-9999");
}

TEST_F(DateTimeTest, PlainDateTimeText) {
  const struct {
    Intl intl;
    double value;
    const char* text;
  } cases[] = {
      {Intl::defaults, 2.75, "18:00:00"},
      {Intl::defaults, 33523.0, "10/12/1991"},
      {Intl::defaults, 33523.625, "10/12/1991 15:00:00"},
      {Intl::comma, 2.75, "6:00:00 pm"},
      {Intl::comma, 33523.625, "12.10.1991 3:00:00 pm"},
      {Intl::clock24, 33523.25, "10/12/1991 06:00:00"},
  };
  for (const auto& c : cases) {
    restart(c.intl);
    char text[64];
    EXPECT_EQ(FMTDATETIMETOSTRING(text, sizeof text, &c.value), std::strlen(c.text));
    EXPECT_STREQ(text, c.text) << intl_name(c.intl);
    const FMTID general = FMTGETDEFAULTGENERALFORMAT(m_table);
    EXPECT_EQ(date(c.value, general), c.text) << "General formats show dates this way";
  }
}

TEST_F(DateTimeTest, DefaultFormatsFollowTheSettings) {
  put("c/windows/win.ini", "[intl]\r\niDate=1\r\niTLZero=1\r\ns1159=AM\r\n");
  FMTHANDLEWININIFORMATCHANGES(0);
  const double v = 33523.375;
  char text[64];
  FMTDATETIMETOSTRING(text, sizeof text, &v);
  EXPECT_STREQ(text, "12/10/1991 09:00:00 am") << "d/M/yyyy and hh:mm:ss am";
  put("c/windows/win.ini", "[intl]\r\niDate=2\r\n");
  FMTHANDLEWININIFORMATCHANGES(0);
  FMTDATETIMETOSTRING(text, sizeof text, &v);
  EXPECT_STREQ(text, "1991/10/12 9:00:00");
}

TEST_F(DateTimeTest, LongDateAndTimeFormat) {
  const struct {
    Intl intl;
    const char* long_date;
    const char* text;  // 33523.625; empty when the format does not compile
  } cases[] = {
      {Intl::defaults, "dddd d MMMM yyyy", "Saturday 12 October 1991  3:00:00 pm"},
      {Intl::defaults, "d'. 'MMMM yyyy", "12. October 1991  3:00:00 pm"},
      {Intl::clock24, "yyyy/MM/dd", "1991/10/12  15:00:00"},
      {Intl::comma, "d MMMM yyyy", "12 October 1991  3:00:00 pm"},
  };
  for (const auto& c : cases) {
    put("c/windows/win.ini", intl_section(c.intl) + "sLongDate=" + c.long_date + "\r\n");
    restart(c.intl);
    put("c/windows/win.ini", (c.intl == Intl::defaults ? std::string("[intl]\r\n") : intl_section(c.intl)) +
                                 "sLongDate=" + c.long_date + "\r\n");
    const FMTID id = FMTLOADWININIDATETIME(m_table);
    ASSERT_NE(id, 0) << c.long_date;
    EXPECT_EQ(date(33523.625, id), c.text);
  }
  put("c/windows/win.ini", "[intl]\r\nsTime=.\r\n");
  FMTHANDLEWININIFORMATCHANGES(0);
  EXPECT_EQ(FMTLOADWININIDATETIME(m_table), 0) << "the time part only compiles with \":\"";
}

TEST_F(DateTimeTest, DosTimeStamps) {
  char text[64];
  // 12 October 1995, 15:00:10
  const WORD dos_date = static_cast<WORD>((15 << 9) | (10 << 5) | 12);
  const WORD dos_time = static_cast<WORD>((15 << 11) | (0 << 5) | 5);
  put("c/windows/win.ini", "[intl]\r\nsLongDate=MMMM d, yyyy\r\n");
  EXPECT_EQ(FMTDISPLAYDOSDATETIME(dos_date, dos_time, text, sizeof text), 28);
  EXPECT_STREQ(text, "October 12, 1995  3:00:10 pm");
  put("c/windows/win.ini", "[intl]\r\nsTime=.\r\n");
  FMTHANDLEWININIFORMATCHANGES(0);
  EXPECT_EQ(FMTDISPLAYDOSDATETIME(dos_date, dos_time, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace pnv::test
