// Numeric formats: the compile to canonical stored forms, what does not
// compile, and formatting values.
#include <limits>

#include "format_fixture.h"

namespace pnv::test {
namespace {

class NumericFormatTest : public FormatTest {};

TEST_F(NumericFormatTest, CompilesToCanonicalStoredForms) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"###", "0"},           {"#,###.##", "#,##0"},  {"0.000", "0.000"},         {"#,##0.00", "#,##0.00"},
      {"0,000", "0,000"},     {"#,#00", "#,#00"},     {"00,000.0", "00,000.0"},   {"  0.0  ", "0.0"},
      {"0 %", "0 %"},         {"#,##0 M", "#,##0 M"}, {"0.00 e+00", "0.00 e+00"}, {"-0", "-0"},
      {"\"x#\"0", "\"x#\"0"}, {"0 0/32", "0 0/32"},
  };
  for (const auto& c : cases) {
    const FMTID id = load(c.typed);
    ASSERT_NE(id, 0) << c.typed;
    EXPECT_EQ(FMTGETFORMATTYPE(m_table, id), FMT_KIND_NUMERIC) << c.typed;
    EXPECT_EQ(stored(id), c.stored) << c.typed;
  }
}

TEST_F(NumericFormatTest, MalformedDigitGroupsAreNotNumeric) {
  // Each falls through to the later kinds; none of them is Numeric.
  for (const char* typed : {"#,####", "00#", "##,##.0", "0.0#", "0 0,0", "0--0", "0 e+00 0/4", "\"open"}) {
    const FMTID id = load(typed);
    if (id != 0) {
      EXPECT_NE(FMTGETFORMATTYPE(m_table, id), FMT_KIND_NUMERIC) << typed;
    }
  }
  EXPECT_EQ(load("%"), 0) << "a text without a digit group is no Numeric format, and no other kind takes it";
}

TEST_F(NumericFormatTest, FormatsValues) {
  const struct {
    const char* stored;
    double value;
    const char* text;
  } cases[] = {
      {"#,##0.00", 1234.5, "1,234.50"},
      {"0", 1234.5, "1235"},
      {"0.00 %", 0.5, "50.00 %"},
      {"#,##0 M", 1500000, "2 M"},
      {"0.00 e+00", 1234, "1.23 e+03"},
      {"0.00 e+00", 0.00012, "1.20 e-04"},
      {"0.00 e+00", 0, "0.00 e+00"},
      // The value is brought into 1 <= |v| <= 10, so a power of ten may stay
      // at 10: 1e123 x 1e-122 is 9.999999999999998.
      {"0.00 e+00", 1e123, "10.00 e+122"},
      {"0.00 e+00", 10, "10.00 e+00"},
      {"0.00 e+00", -123456, "-1.23 e+05"},
      {"#,##0", -1234, "-1,234"},
      {"#,##0", -123, "-123"},
      {"000", -5, "-005"},
      {"-0", -5, "-5"},
      {"-0", 5, "5"},
      {"0-", -5, "5-"},
      {"0", 3.999, "4"},
      {"$\"$\"#,##0.00", 3.999, "$4.00"},
      {"\"#\"0", 7, "7#"},      // the number lands at the quoted "#"
      {"0.00", 0.125, "0.13"},  // an exact half rounds up
      {"0.00", 1.005, "1.00"},  // 1.005 is a little below it
      {"0", 0.5, "1"},
      {"0", 2.5, "3"},
      {"#,##0 K", 1234567, "1,235 K"},
      {"0 %%", 0.5, "5000 %%"},
      {"0,000", 12, "0,012"},
      {"0 0/4", 1.5, "1 1/2"},
      {"0 0/4", 1.9, "2 "},  // 3.6/4 rounds to a whole
      {"0 0/16", -2.25, "-2 1/4"},
      {"0 0/3", 0.2, "0 1/3"},
  };
  for (const auto& c : cases) {
    const FMTID id = add(FMT_KIND_NUMERIC, c.stored);
    EXPECT_EQ(number(c.value, id), c.text) << c.stored << " with " << c.value;
  }
}

TEST_F(NumericFormatTest, BuiltInCurrencyKeepsItsFrozenSymbol) {
  restart(Intl::comma);
  const FMTID dollars = add(FMT_KIND_NUMERIC, "$\"$\"#,##0.00");
  EXPECT_EQ(number(1234.5, dollars), "$1.234,50");
  EXPECT_EQ(shown(dollars), "DMDM\"$\"#.##0,00") << "another currency is spelled with two symbols and its text";
  const FMTID marks = load("DM#.##0");
  EXPECT_EQ(stored(marks), "$\"DM\"#,##0");
  EXPECT_EQ(shown(marks), "DM#.##0");
  EXPECT_EQ(stored(load("DMDM\"Fr\"0")), "$\"Fr\"0");
  EXPECT_EQ(load("DM0DM"), 0) << "a second currency token";
}

TEST_F(NumericFormatTest, EmptyCurrencySettingMeansNoCurrencyToken) {
  // No "Intl" section: sCurrency is empty, so "$" is no token at all.
  EXPECT_EQ(load("$0"), 0);
  const FMTID id = add(FMT_KIND_NUMERIC, "$\"$\"0.00");
  EXPECT_EQ(shown(id), "\"$\"0.00") << "the frozen text shows as a literal";
  EXPECT_EQ(number(2, id), "$2.00");
}

TEST_F(NumericFormatTest, UnderEachIntlSetting) {
  const struct {
    Intl intl;
    const char* typed;
    const char* stored;
    const char* shown;
    double value;
    const char* text;
  } cases[] = {
      {Intl::defaults, "#,##0.00", "#,##0.00", "#,##0.00", 1234567.891, "1,234,567.89"},
      {Intl::comma, "#.##0,00", "#,##0.00", "#.##0,00", 1234567.891, "1.234.567,89"},
      {Intl::clock24, "#,##0.00", "#,##0.00", "#,##0.00", -0.004, "-0.00"},
      {Intl::comma, "0,0 %", "0.0 %", "0,0 %", 0.1234, "12,3 %"},
      {Intl::comma, "0;0", "", "", 0, ""},  // ";" lists are separators, not digits: "0;0" needs a second group
      {Intl::clock24, "$#,##0", "$\"$\"#,##0", "$#,##0", 12.5, "$13"},
  };
  for (const auto& c : cases) {
    restart(c.intl);
    const FMTID id = load(c.typed);
    if (*c.stored == '\0') continue;
    ASSERT_NE(id, 0) << intl_name(c.intl) << " " << c.typed;
    EXPECT_EQ(stored(id), c.stored) << intl_name(c.intl);
    EXPECT_EQ(shown(id), c.shown) << intl_name(c.intl);
    EXPECT_EQ(number(c.value, id), c.text) << intl_name(c.intl);
  }
}

TEST_F(NumericFormatTest, ValuesOutsideEveryRange) {
  const FMTID grouped = add(FMT_KIND_NUMERIC, "#,##0.00");
  const FMTID exponent = add(FMT_KIND_NUMERIC, "0.00 e+00");
  const FMTID fraction = add(FMT_KIND_NUMERIC, "0 0/8");
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(number(inf, grouped), "inf");
  EXPECT_EQ(number(-inf, grouped), "-inf");
  EXPECT_EQ(number(nan, grouped), "nan");
  EXPECT_EQ(number(inf, exponent), "inf e+00");
  EXPECT_EQ(number(nan, fraction), "nan ");
  EXPECT_EQ(number(1e308, exponent), "10.00 e+307");
  EXPECT_EQ(number(-1e308, exponent), "-10.00 e+307");
  EXPECT_EQ(number(1e-15, exponent), "1.00 e-15");
  EXPECT_EQ(number(4.9e-324, exponent), "0.00 e+00") << "values below 2.2e-16 are not raised";
  // 1e308 with grouping has 411 characters: the work text keeps 255.
  char text[400];
  const double big = 1e308;
  EXPECT_EQ(FMTFORMATDOUBLE(m_table, &big, grouped, text, sizeof text), 255);
  EXPECT_EQ(std::string(text).substr(0, 8), "100,000,");
}

TEST_F(NumericFormatTest, FractionsAndExponentsExcludeEachOther) {
  EXPECT_EQ(load("0.0 0/4"), 0) << "a fraction needs groups without decimals";
  EXPECT_EQ(load("0/4"), 0) << "a fraction needs two groups";
  const FMTID id = load("0 e+00 0/4");
  if (id != 0) {
    EXPECT_NE(FMTGETFORMATTYPE(m_table, id), FMT_KIND_NUMERIC);
  }
}

TEST_F(NumericFormatTest, StoredTextWithAnUnknownTokenShowsWhatCameBeforeIt) {
  const FMTID id = add(FMT_KIND_NUMERIC, "\"n=\" 0 x 0");
  EXPECT_EQ(number(5, id), "n= # ") << "the loop stops at x; the number is not rendered";
  EXPECT_EQ(shown(id), "\"n=\" 0 ");
}

}  // namespace
}  // namespace pnv::test
