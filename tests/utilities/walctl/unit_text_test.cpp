// Internal values shown in each unit's notation.
#include <cstring>
#include <string>

#include "units_fixture.h"

namespace pnv::test {
namespace {

using utl::walctl::ScopedConversionContext;

struct ShowCase {
  LONG value;
  INT16 unit;
  INT16 resolution;
  Context context;
  const char* text;
};

TEST_F(UnitsTest, ShowsEachUnitInItsNotation) {
  const ShowCase cases[] = {
      /* 0 */ {1500, WCTL_UNIT_INCHES, 0, {}, " 1.50"},
      /* 1 */ {1500, WCTL_UNIT_INCHES, 0, {.thousandths = 1}, " 1.500"},
      /* 2 */ {1500, WCTL_UNIT_MILLIMETERS, 0, {}, " 38.1"},
      /* 3 */ {1500, WCTL_UNIT_POINTS, 0, {}, " 108.0"},
      /* 4 */ {1500, WCTL_UNIT_CENTIMETERS, 0, {}, " 3.81"},
      /* 5 */ {-500, WCTL_UNIT_INCHES, 0, {}, "-0.50"},
      /* 6 */ {0, WCTL_UNIT_INCHES, 0, {}, " 0.00"},
      // A small negative value does not show as "-0.00".
      /* 7 */ {-3, WCTL_UNIT_INCHES, 0, {}, " 0.00"},
      /* 8 */ {-10, WCTL_UNIT_INCHES, 0, {}, "-0.01"},
      /* 9 */ {-3, WCTL_UNIT_THOUSANDTHS, 0, {}, "-0.003"},
      /* 10 */ {-1, WCTL_UNIT_DEGREES, 0, {}, "-0.1"},
      /* 11 */ {-1, WCTL_UNIT_MILLIMETERS, 0, {}, " 0.0"},
      /* 12 */ {-1, WCTL_UNIT_INCHES, 0, {.thousandths = 1}, "-0.001"},
      /* 13 */ {900, WCTL_UNIT_DEGREES, 0, {}, " 90.0"},
      /* 14 */ {1234, WCTL_UNIT_HUNDREDTHS, 0, {}, " 12.34"},
      /* 15 */ {1234, WCTL_UNIT_HUNDREDTHS, 0, {.thousandths = 1}, " 12.340"},
      /* 16 */ {55, WCTL_UNIT_TENTHS, 0, {}, " 5.5"},
      /* 17 */ {1234, WCTL_UNIT_THOUSANDTHS, 0, {}, " 1.234"},
      // A plain number is shown like inches, without a factor.
      /* 18 */ {7, WCTL_UNIT_NUMBER, 0, {}, " 7.00"},
      /* 19 */ {-42, WCTL_UNIT_INTEGER, 0, {}, "-42"},
      /* 20 */ {0, WCTL_UNIT_INTEGER, 0, {}, "0"},
      // Integers keep 16 bits: 70000 is 4464 in a 16-bit integer.
      /* 21 */ {70000, WCTL_UNIT_INTEGER, 0, {}, "4464"},
      /* 22 */ {1000, WCTL_UNIT_PIXELS, 96, {}, " 96.0"},
      /* 23 */ {10, WCTL_UNIT_PIXELS, 96, {}, " 1.0"},  // 0.96 pixels rounds to one
                                                        // Picas and points: p,q with twelve points to the pica.
      /* 24 */ {500, WCTL_UNIT_PICAS, 0, {}, "3,0"},
      /* 25 */ {581, WCTL_UNIT_PICAS, 0, {}, "3,6"},
      /* 26 */ {-581, WCTL_UNIT_PICAS, 0, {}, "-3,6"},
      /* 27 */ {-42, WCTL_UNIT_PICAS, 0, {}, "-0,3"},
      /* 28 */ {-1, WCTL_UNIT_PICAS, 0, {}, "0,0"},   // no sign when both are zero
      /* 29 */ {830, WCTL_UNIT_PICAS, 0, {}, "5,0"},  // 4.999 picas: twelve points carry
      // The scale factor multiplies on the way out; below 1 it is ignored.
      /* 30 */ {1000, WCTL_UNIT_FEET, 0, {.scale = 10}, " 10.00"},
      /* 31 */ {1000, WCTL_UNIT_FEET, 0, {.scale = 0}, " 1.00"},
      /* 32 */ {1000, WCTL_UNIT_FEET, 0, {.scale = -5}, " 1.00"},
      /* 33 */ {1000, WCTL_UNIT_PIXELS, 96, {.scale = 2}, " 192.0"},
      // The override replaces a length of inches to points, nothing else.
      /* 34 */ {1500, WCTL_UNIT_INCHES, 0, {.unit_override = WCTL_UNIT_MILLIMETERS}, " 38.1"},
      /* 35 */ {1500, WCTL_UNIT_POINTS, 0, {.unit_override = WCTL_UNIT_PICAS}, "9,0"},
      /* 36 */ {1500, WCTL_UNIT_CENTIMETERS, 0, {.unit_override = WCTL_UNIT_MILLIMETERS}, " 3.81"},
      /* 37 */ {1500, WCTL_UNIT_INCHES, 0, {.unit_override = WCTL_UNIT_CENTIMETERS}, " 1.50"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ShowCase& c = cases[i];
    ScopedConversionContext in_force(context_of(c.context));
    EXPECT_STREQ(WCTLCONVTOUNITSTRING(c.value, c.unit, c.resolution), c.text) << "case " << i;
  }
  EXPECT_TRUE(m_boxes.boxes().empty());
}

TEST_F(UnitsTest, WidestValueFitsTheSharedText) {
  ScopedConversionContext in_force({1, 32767, 0});
  for (const int unit : {WCTL_UNIT_NUMBER, WCTL_UNIT_THOUSANDTHS, WCTL_UNIT_PIXELS, WCTL_UNIT_PICAS}) {
    const std::string text = WCTLCONVTOUNITSTRING(-2147483647 - 1, unit, 32767);
    EXPECT_LT(text.size(), 128u) << unit;
    EXPECT_EQ(text[0], '-') << unit << ": " << text;
  }
}

TEST_F(UnitsTest, ThousandthsSwitchStaysUntilTurnedOff) {
  EXPECT_EQ(WCTLSHOWINCHESTOTHOUSANDTHS(1), 1);
  EXPECT_STREQ(WCTLCONVTOUNITSTRING(1250, WCTL_UNIT_INCHES, 0), " 1.250");
  EXPECT_STREQ(WCTLCONVTOUNITSTRING(1250, WCTL_UNIT_FEET, 0), " 1.25");  // feet keep two decimals
  EXPECT_EQ(WCTLSHOWINCHESTOTHOUSANDTHS(0), 0);
  EXPECT_STREQ(WCTLCONVTOUNITSTRING(1250, WCTL_UNIT_INCHES, 0), " 1.25");
}

TEST_F(UnitsTest, ContextComesBackAfterAConversion) {
  {
    ScopedConversionContext in_force({1, 10, WCTL_UNIT_POINTS});
    EXPECT_STREQ(WCTLCONVTOUNITSTRING(1000, WCTL_UNIT_INCHES, 0), " 720.0");
  }
  EXPECT_STREQ(WCTLCONVTOUNITSTRING(1000, WCTL_UNIT_INCHES, 0), " 1.00");
}

TEST_F(UnitsTest, UnknownUnitIsReportedAndShowsNothing) {
  for (const INT16 unit : {INT16{17}, INT16{-1}, INT16{32767}}) {
    m_boxes.clear();
    EXPECT_STREQ(WCTLCONVTOUNITSTRING(1000, unit, 0), "") << unit;
    ASSERT_EQ(m_boxes.boxes().size(), 1u) << unit;
    EXPECT_NE(m_boxes.boxes()[0].caption.find("#5002-WALCTL-"), std::string::npos) << m_boxes.boxes()[0].caption;
  }
  // The real-number type is shown as an integer, without a report.
  m_boxes.clear();
  EXPECT_STREQ(WCTLCONVTOUNITSTRING(-7, WCTL_UNIT_REAL, 0), "-7");
  EXPECT_TRUE(m_boxes.boxes().empty());
}

TEST_F(UnitsTest, ResultTextIsSharedAndOverwritten) {
  char* first = WCTLCONVTOUNITSTRING(1000, WCTL_UNIT_INCHES, 0);
  char* second = CONVDOUBLETOSTRING(2.5);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "2.50000000000000");
}

TEST_F(UnitsTest, PixelsAtAResolution) {
  EXPECT_EQ(WCTLCONVTOPIXEL(1000, 96), 96);
  EXPECT_EQ(WCTLCONVTOPIXEL(1000, 300), 300);
  EXPECT_EQ(WCTLCONVTOPIXEL(5, 96), 0);  // 0.48 rounds down
  EXPECT_EQ(WCTLCONVTOPIXEL(6, 96), 1);  // 0.576 rounds up
  EXPECT_EQ(WCTLCONVTOPIXEL(-1000, 72), -72);
  EXPECT_EQ(WCTLCONVTOPIXEL(2147483647, 32767), 2147483647) << "beyond 32 bits keeps to the end";
  EXPECT_EQ(WCTLCONVFROMPIXEL(96, 96), 1000);
  EXPECT_EQ(WCTLCONVFROMPIXEL(1, 96), 10);  // 10.42 thousandths, floored
  EXPECT_EQ(WCTLCONVFROMPIXEL(300, 300), 1000);
  // In single precision 3276 / 100 lies just below 32.76.
  EXPECT_EQ(WCTLCONVFROMPIXEL(3276, 100), 32759);
  EXPECT_EQ(WCTLCONVFROMPIXEL(3200, 100), 32000);
  EXPECT_EQ(WCTLCONVFROMPIXEL(3277, 100), -1) << "32770 does not fit";
  EXPECT_EQ(WCTLCONVFROMPIXEL(65535, 96), -1);
  EXPECT_EQ(WCTLCONVFROMPIXEL(120, 0), 120) << "no resolution leaves the number as it is";
}

struct RealCase {
  double value;
  const char* text;
};

TEST_F(UnitsTest, RealsWrittenInFull) {
  const RealCase cases[] = {
      /* 0 */ {5.0, "5.0"},
      /* 1 */ {0.0, "0.0"},
      /* 2 */ {-0.0, "0.0"},
      /* 3 */ {-12.0, "-12.0"},
      /* 4 */ {2.5, "2.50000000000000"},
      /* 5 */ {-2.5, "-2.50000000000000"},
      // Digits are taken from the fraction one by one, never rounded.
      /* 6 */ {1.0 / 3.0, "0.33333333333333"},
      /* 7 */ {2.0 / 3.0, "0.66666666666666"},
      /* 8 */ {0.1, "0.10000000000000"},
      /* 9 */ {123.000000000000001, "123.0"},  // the same double as 123
                                               // A value between -1 and 0 keeps its sign.
      /* 10 */ {-0.25, "-0.25000000000000"},
      /* 11 */ {1e15, "1000000000000000.0"},
      // Too wide for the text: exponent form rather than a cut number.
      /* 12 */ {1e300, "1.00000000000000e+300"},
      /* 13 */ {-1.5e200, "-1.50000000000000e+200"},
      /* 14 */ {1.0 / 0.0, "inf"},
      /* 15 */ {-1.0 / 0.0, "-inf"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_STREQ(CONVDOUBLETOSTRING(cases[i].value), cases[i].text) << "case " << i;
  }
  EXPECT_STREQ(CONVDOUBLETOSTRING(std::numeric_limits<double>::quiet_NaN()), "nan");
}

}  // namespace
}  // namespace pnv::test
