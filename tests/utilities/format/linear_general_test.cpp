// Linear formats (lengths over units) and General formats (text templates).
#include <cstring>
#include <limits>

#include "format_fixture.h"

namespace pnv::test {
namespace {

class LinearFormatTest : public FormatTest {};

TEST_F(LinearFormatTest, CompilesUnitsOfOneSystemLargestFirst) {
  const struct {
    const char* typed;
    const char* stored;  // null: no Linear format
  } cases[] = {
      {"#,##0 ft 0 /32 in", "#,##0 ft 0 /32 in"},
      {"0 millimeters", "0 millimeters"},
      {"###.## m", "0 m"},
      {"0 km 0.00 m", "0 km 0.00 m"},
      {"0 mi 0 yds ft", "0 mi 0 yds ft"},  // a third name replaces the second
      {"0 mi 0 yds 0 ft", nullptr},        // no third group
      {"0 in 0 ft", nullptr},
      {"0 mm 0 in", nullptr},
      {"0 ft 0 ft", nullptr},
      {"0 furlongs", nullptr},
  };
  for (const auto& c : cases) {
    const FMTID id = load(c.typed);
    if (c.stored == nullptr) {
      if (id != 0) {
        EXPECT_NE(FMTGETFORMATTYPE(m_table, id), FMT_KIND_LINEAR) << c.typed;
      }
      continue;
    }
    ASSERT_NE(id, 0) << c.typed;
    EXPECT_EQ(FMTGETFORMATTYPE(m_table, id), FMT_KIND_LINEAR) << c.typed;
    EXPECT_EQ(stored(id), c.stored);
  }
}

TEST_F(LinearFormatTest, FormatsInchValues) {
  const struct {
    Intl intl;
    const char* stored;
    double inches;
    const char* text;
  } cases[] = {
      {Intl::defaults, "#,##0 ft 0 in", 150.5, "12 ft 7 in"},
      {Intl::defaults, "#,##0 ft 0 /32 in", 150.5, "12 ft 6 1/2 in"},
      {Intl::defaults, "#,##0 ft 0 in", 143.99999, "12 ft 0 in"},
      {Intl::defaults, "#,##0.000 km", 39370.0787, "1.000 km"},
      {Intl::defaults, "0 picas 0 points", 12, "72 picas 0 points"},
      {Intl::defaults, "#,##0 '' 0 \"\"", 150, "12 ' 6 \""},
      {Intl::defaults, "#,##0''\"-\"0 /32\"\"", 150.25, "12'-6 1/4\""},
      {Intl::defaults, "#,##0 mi 0 ft", 63360 * 1234.5, "1,234 mi 2640 ft"},
      {Intl::defaults, "#,##0 ft 0 in", -150.5, "-12 ft 7 in"},
      {Intl::defaults, "0.0 in", 0, "0.0 in"},
      {Intl::comma, "#,##0 m 0.00 cm", 1000, "25 m 40,00 cm"},
      {Intl::comma, "#,##0.000 km", 39370078.7, "1.000,000 km"},
      {Intl::clock24, "#,##0 ft 0 in", 150.5, "12 ft 7 in"},
  };
  for (const auto& c : cases) {
    restart(c.intl);
    const FMTID id = add(FMT_KIND_LINEAR, c.stored);
    EXPECT_EQ(number(c.inches, id), c.text) << intl_name(c.intl) << " " << c.stored << " with " << c.inches;
  }
}

TEST_F(LinearFormatTest, DisplayFormUsesTheUsersSeparators) {
  restart(Intl::comma);
  const FMTID id = add(FMT_KIND_LINEAR, "#,##0 m 0.00 cm");
  EXPECT_EQ(shown(id), "#.##0 m 0,00 cm");
  EXPECT_EQ(load("#.##0 m 0,00 cm"), id);
}

TEST_F(LinearFormatTest, FactorOfTheLastUnit) {
  EXPECT_EQ(FMTGETLINEARFORMATFACTOR(m_table, add(FMT_KIND_LINEAR, "#,##0 m 0.00 cm")), 2.54);
  EXPECT_EQ(FMTGETLINEARFORMATFACTOR(m_table, add(FMT_KIND_LINEAR, "0.000 km")), 0.0000254);
  EXPECT_EQ(FMTGETLINEARFORMATFACTOR(m_table, add(FMT_KIND_LINEAR, "0 picas 0 pts")), 72);
  EXPECT_EQ(FMTGETLINEARFORMATFACTOR(m_table, add(FMT_KIND_LINEAR, "0")), 1.0) << "no unit: inches";
  EXPECT_EQ(FMTGETLINEARFORMATFACTOR(m_table, add(FMT_KIND_NUMERIC, "0.00")), 1.0);
}

TEST_F(LinearFormatTest, InfiniteLengthsHaveADefinedText) {
  const FMTID id = add(FMT_KIND_LINEAR, "#,##0 ft 0 in");
  EXPECT_EQ(number(std::numeric_limits<double>::infinity(), id), "inf ft nan in");
  EXPECT_EQ(number(std::numeric_limits<double>::quiet_NaN(), id), "nan ft nan in");
  EXPECT_EQ(number(1e308, id).substr(0, 4), "8,33");
}

class GeneralFormatTest : public FormatTest {};

TEST_F(GeneralFormatTest, PlainAndTemplates) {
  const FMTID plain = FMTGETDEFAULTGENERALFORMAT(m_table);
  EXPECT_EQ(stored(plain), "General");
  EXPECT_EQ(load("general"), plain) << "either case compiles to the General word";
  EXPECT_EQ(load("GENERAL stuff"), plain);
  const FMTID units = load("\"Total: \"&\" units\"");
  ASSERT_NE(units, 0);
  EXPECT_EQ(FMTGETFORMATTYPE(m_table, units), FMT_KIND_GENERAL);
  char text[64];
  EXPECT_EQ(FMTFORMATSTRING(m_table, "12", units, text, sizeof text, 0), 15);
  EXPECT_STREQ(text, "Total: 12 units");
  EXPECT_EQ(FMTFORMATSTRING(m_table, "\"12", units, text, sizeof text, 0), 15) << "a leading quote is skipped";
  EXPECT_EQ(FMTFORMATSTRING(m_table, "x", plain, text, sizeof text, 0), 1);
  EXPECT_STREQ(text, "x");
  EXPECT_NE(load("\"only text\""), 0) << "a template needs no placeholder";
  EXPECT_EQ(load("& ? &"), 0) << "? is no token of any kind";
  EXPECT_EQ(stored(load("&\t&")), "&\t&");
}

TEST_F(GeneralFormatTest, RealsAreWrittenShort) {
  const FMTID plain = FMTGETDEFAULTGENERALFORMAT(m_table);
  const FMTID twice = load("& \"and\" &");
  const struct {
    Intl intl;
    double value;
    const char* text;
  } cases[] = {
      {Intl::defaults, 33523.625, "33523.6"},    {Intl::defaults, 0.5, "0.5"},
      {Intl::defaults, 1234567, "1.23457e+006"}, {Intl::defaults, 1e-5, "1e-005"},
      {Intl::defaults, -1e308, "-1e+308"},       {Intl::comma, 0.5, "0,5"},
      {Intl::comma, 1234567, "1,23457e+006"},    {Intl::clock24, 100, "100"},
  };
  for (const auto& c : cases) {
    restart(c.intl);
    const FMTID p = FMTGETDEFAULTGENERALFORMAT(m_table);
    EXPECT_EQ(number(c.value, p), c.text) << intl_name(c.intl);
    char direct[32];
    EXPECT_EQ(FMTDOUBLETOSTRING(direct, sizeof direct, &c.value), std::strlen(c.text));
    EXPECT_STREQ(direct, c.text);
  }
  (void)plain;
  (void)twice;
  const FMTID both = load("& \"and\" &");
  EXPECT_EQ(number(2, both), "2 and 2");
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FMTDOUBLETOSTRING(nullptr, 0, &inf), 3) << "\"inf\"";
  EXPECT_EQ(shown(both), "& \"and\" &");
}

TEST_F(GeneralFormatTest, ReplacesTheDecimalSeparator) {
  restart(Intl::comma);
  char a[8] = "1.5";
  EXPECT_EQ(FMTREPLACEDECIMALSEP(a, sizeof a), 3);
  EXPECT_STREQ(a, "1,5");
  char b[8] = "15.";
  EXPECT_EQ(FMTREPLACEDECIMALSEP(b, sizeof b), 3);
  EXPECT_STREQ(b, "15.") << "a separator at the end stays";
  char c[8] = "1.5";
  EXPECT_EQ(FMTREPLACEDECIMALSEP(c, 0), 3);
  EXPECT_STREQ(c, "1.5") << "size 0 leaves the text";
  char d[8] = "12.5";
  EXPECT_EQ(FMTREPLACEDECIMALSEP(d, 3), 4);
  EXPECT_STREQ(d, "12");
  std::string longer(257, '1');
  EXPECT_EQ(FMTREPLACEDECIMALSEP(longer.data(), 300), 0) << "more than 256 characters";
  std::string limit(256, '1');
  limit[3] = '.';
  EXPECT_EQ(FMTREPLACEDECIMALSEP(limit.data(), 257), 256);
  EXPECT_EQ(limit[3], ',');
}

}  // namespace
}  // namespace pnv::test
