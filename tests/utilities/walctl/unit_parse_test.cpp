// What the user types into a measurement field, read back as an internal
// value.
#include <string>

#include "units_fixture.h"
#include "walctl/unit_convert.h"
#include "walctl/unit_parse.h"
#include "walctl/unit_table.h"

namespace pnv::test {
namespace {

using utl::walctl::ScopedConversionContext;

constexpr std::optional<INT16> kRefused = std::nullopt;

struct TypedCase {
  const char* text;
  INT16 unit;
  Context context;
  std::optional<INT16> internal;
};

TEST_F(UnitsTest, ReadsTypedNumbers) {
  const TypedCase cases[] = {
      /* 0 */ {"1.5", WCTL_UNIT_INCHES, {}, 1500},
      /* 1 */ {"  -1.5 ", WCTL_UNIT_INCHES, {}, -1500},
      /* 2 */ {"- 1.5", WCTL_UNIT_INCHES, {}, -1500},
      /* 3 */ {"+2", WCTL_UNIT_INCHES, {}, 2000},
      /* 4 */ {".5", WCTL_UNIT_INCHES, {}, 500},
      /* 5 */ {"5.", WCTL_UNIT_INCHES, {}, 5000},
      /* 6 */ {"0.0005", WCTL_UNIT_INCHES, {}, 1},  // 0.5 rounds away from zero
      /* 7 */ {"-0.0005", WCTL_UNIT_INCHES, {}, -1},
      /* 8 */ {"0.0004", WCTL_UNIT_INCHES, {}, 0},
      // After integer digits with no point, the rest is not read.
      /* 9 */ {"1,5", WCTL_UNIT_INCHES, {}, 1000},
      /* 10 */ {"12abc", WCTL_UNIT_INCHES, {}, 12000},
      // A unit name after the number is passed over: the field's unit holds.
      /* 11 */ {"2.5 in", WCTL_UNIT_INCHES, {}, 2500},
      /* 12 */ {"2.5 in", WCTL_UNIT_MILLIMETERS, {}, 98},
      /* 13 */ {"3 cm", WCTL_UNIT_CENTIMETERS, {}, 1181},
      /* 14 */ {"1' 6\"", WCTL_UNIT_FEET, {}, 1000},
      // After a point, the fraction must end in a blank or the end.
      /* 15 */ {"1.5.2", WCTL_UNIT_INCHES, {}, kRefused},
      /* 16 */ {"2.5in", WCTL_UNIT_INCHES, {}, kRefused},
      /* 17 */ {"1.5,", WCTL_UNIT_INCHES, {}, kRefused},
      /* 18 */ {".", WCTL_UNIT_INCHES, {}, kRefused},
      /* 19 */ {"", WCTL_UNIT_INCHES, {}, kRefused},
      /* 20 */ {"   ", WCTL_UNIT_INCHES, {}, kRefused},
      /* 21 */ {"-", WCTL_UNIT_INCHES, {}, kRefused},
      /* 22 */ {"abc", WCTL_UNIT_INCHES, {}, kRefused},
      /* 23 */ {"--1", WCTL_UNIT_INCHES, {}, kRefused},
      // The point is "." whatever the user's decimal separator.
      /* 24 */ {",5", WCTL_UNIT_INCHES, {}, kRefused},
      // Beyond -32767..32767 is refused, not wrapped.
      /* 25 */ {"40", WCTL_UNIT_INCHES, {}, kRefused},
      /* 26 */ {"32.767", WCTL_UNIT_INCHES, {}, 32767},
      /* 27 */ {"-32.767", WCTL_UNIT_INCHES, {}, -32767},
      /* 28 */ {"32.768", WCTL_UNIT_INCHES, {}, kRefused},
      /* 29 */ {"99999999999999999999999999999999999999999999999", WCTL_UNIT_INCHES, {}, kRefused},
      /* 30 */ {"38.1", WCTL_UNIT_MILLIMETERS, {}, 1500},
      /* 31 */ {"108", WCTL_UNIT_POINTS, {}, 1500},
      /* 32 */ {"3.81", WCTL_UNIT_CENTIMETERS, {}, 1500},
      /* 33 */ {"90", WCTL_UNIT_DEGREES, {}, 900},
      /* 34 */ {"12.34", WCTL_UNIT_HUNDREDTHS, {}, 1234},
      /* 35 */ {"-7", WCTL_UNIT_INTEGER, {}, -7},
      /* 36 */ {"7.6", WCTL_UNIT_INTEGER, {}, 8},
      /* 37 */ {"1.234", WCTL_UNIT_THOUSANDTHS, {}, 1234},
      // The scale factor divides on the way in.
      /* 38 */ {" 10", WCTL_UNIT_FEET, {.scale = 10}, 1000},
      /* 39 */ {"300", WCTL_UNIT_MILES, {.scale = 10}, 30000},
      /* 40 */ {"400", WCTL_UNIT_MILES, {.scale = 10}, kRefused},
      /* 41 */ {" 10", WCTL_UNIT_FEET, {.scale = 0}, 10000},
      // The override reads a length in the overriding unit.
      /* 42 */ {"38.1", WCTL_UNIT_INCHES, {.unit_override = WCTL_UNIT_MILLIMETERS}, 1500},
      /* 43 */ {"3,6", WCTL_UNIT_POINTS, {.unit_override = WCTL_UNIT_PICAS}, 581},
      /* 44 */ {"38.1", WCTL_UNIT_CENTIMETERS, {.unit_override = WCTL_UNIT_MILLIMETERS}, 15000},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TypedCase& c = cases[i];
    ScopedConversionContext in_force(context_of(c.context));
    EXPECT_EQ(typed(c.text, c.unit), c.internal) << "case " << i << " \"" << c.text << "\"";
  }
  EXPECT_TRUE(m_boxes.boxes().empty());
}

TEST_F(UnitsTest, ReadsPicasAndPoints) {
  const TypedCase cases[] = {
      /* 0 */ {"3,6", WCTL_UNIT_PICAS, {}, 581},  // 3.5 picas
      /* 1 */ {" 3 , 6 ", WCTL_UNIT_PICAS, {}, 581},
      /* 2 */ {"3 6", WCTL_UNIT_PICAS, {}, 581},  // the comma may be left out
      /* 3 */ {"3", WCTL_UNIT_PICAS, {}, 498},    // picas alone, as a field may show them
      /* 4 */ {"3,", WCTL_UNIT_PICAS, {}, 498},
      /* 5 */ {"-3,6", WCTL_UNIT_PICAS, {}, -581},
      /* 6 */ {"-0,3", WCTL_UNIT_PICAS, {}, -42},
      /* 7 */ {"  -0,3", WCTL_UNIT_PICAS, {}, -42},
      /* 8 */ {"0,3", WCTL_UNIT_PICAS, {}, 42},
      /* 9 */ {"3,-6", WCTL_UNIT_PICAS, {}, 415},   // 2.5 picas
      /* 10 */ {"0,18", WCTL_UNIT_PICAS, {}, 249},  // points past a pica still count
      /* 11 */ {",6", WCTL_UNIT_PICAS, {}, kRefused},
      /* 12 */ {"3.5", WCTL_UNIT_PICAS, {}, kRefused},
      /* 13 */ {"3,6p", WCTL_UNIT_PICAS, {}, kRefused},
      /* 14 */ {"3,-", WCTL_UNIT_PICAS, {}, kRefused},
      /* 15 */ {"3 picas", WCTL_UNIT_PICAS, {}, kRefused},
      /* 16 */ {"", WCTL_UNIT_PICAS, {}, kRefused},
      /* 17 */ {"198", WCTL_UNIT_PICAS, {}, kRefused},  // 32877
      /* 18 */ {"197,0", WCTL_UNIT_PICAS, {}, 32711},
      /* 19 */ {"99999999999999999999999999,99999999999999999999", WCTL_UNIT_PICAS, {}, kRefused},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TypedCase& c = cases[i];
    ScopedConversionContext in_force(context_of(c.context));
    EXPECT_EQ(typed(c.text, c.unit), c.internal) << "case " << i << " \"" << c.text << "\"";
  }
}

TEST_F(UnitsTest, ShownTextReadsBackToTheSameValue) {
  const INT16 units[] = {WCTL_UNIT_NUMBER,     WCTL_UNIT_INCHES,     WCTL_UNIT_MILLIMETERS, WCTL_UNIT_PICAS,
                         WCTL_UNIT_POINTS,     WCTL_UNIT_FEET,       WCTL_UNIT_DEGREES,     WCTL_UNIT_INTEGER,
                         WCTL_UNIT_HUNDREDTHS, WCTL_UNIT_THOUSANDTHS};
  for (const INT16 unit : units) {
    // Units whose text is coarser than the internal step read back to the
    // nearest value the text can say. (At the very ends a rounded text can
    // say a value beyond the range: -32767 shows as "-32.77" inches.)
    for (const LONG value : {0, 1000, -1000, 1500, 12345, -32000, 32000}) {
      const std::string shown = WCTLCONVTOUNITSTRING(value, unit, 0);
      const std::optional<INT16> back = typed(shown.c_str(), unit);
      ASSERT_TRUE(back.has_value()) << unit << " \"" << shown << "\"";
      const std::string again = WCTLCONVTOUNITSTRING(*back, unit, 0);
      EXPECT_EQ(again, shown) << "unit " << unit << " value " << value;
    }
  }
}

TEST_F(UnitsTest, OnlyTheFirst127CharactersAreRead) {
  const std::string spaces(126, ' ');
  EXPECT_EQ(typed((spaces + "7").c_str(), WCTL_UNIT_INTEGER), 7);
  EXPECT_EQ(typed((spaces + " 7").c_str(), WCTL_UNIT_INTEGER), kRefused);
  // A number cut at the 127th character reads as far as it goes.
  EXPECT_EQ(typed((spaces + "1.5").c_str(), WCTL_UNIT_INCHES), 1000);
}

TEST_F(UnitsTest, UnknownOrRealUnitIsReportedAndRefused) {
  for (const INT16 unit : {INT16{WCTL_UNIT_REAL}, INT16{17}, INT16{-1}}) {
    m_boxes.clear();
    EXPECT_EQ(typed("1", unit), kRefused) << unit;
    ASSERT_EQ(m_boxes.boxes().size(), 1u) << unit;
    EXPECT_NE(m_boxes.boxes()[0].caption.find("#5002-WALCTL-"), std::string::npos);
  }
  EXPECT_EQ(CONVFROMUNITSTRING(nullptr, WCTL_UNIT_INCHES, nullptr, 0), 0);
}

struct StepCase {
  INT16 unit;
  utl::walctl::StepSize size;
  const char* shown;
  bool up;
  INT16 internal;
};

// A spin arrow adds its step to the shown number and converts it back.
TEST_F(UnitsTest, SpinStepsInDisplayUnits) {
  using utl::walctl::StepSize;
  const StepCase cases[] = {
      /* 0 */ {WCTL_UNIT_INCHES, StepSize::kSmall, " 1.00", true, 1010},
      /* 1 */ {WCTL_UNIT_INCHES, StepSize::kLarge, " 1.00", false, 900},
      /* 2 */ {WCTL_UNIT_PICAS, StepSize::kSmall, "3,6", true, 595},  // one point more
      /* 3 */ {WCTL_UNIT_NUMBER, StepSize::kMedium, " 1.00", true, 6},
      /* 4 */ {WCTL_UNIT_NUMBER, StepSize::kLarge, " 1.00", true, 11},
      /* 5 */ {WCTL_UNIT_KILOMETERS, StepSize::kMedium, " 1.00", true, 3000},
      /* 6 */ {WCTL_UNIT_MILLIMETERS, StepSize::kMedium, " 10.0", false, 374},
      /* 7 */ {WCTL_UNIT_TENTHS, StepSize::kLarge, " 1.0", true, 60},
      /* 8 */ {WCTL_UNIT_HUNDREDTHS, StepSize::kMedium, " 1.00", true, 120},
      /* 9 */ {WCTL_UNIT_THOUSANDTHS, StepSize::kLarge, " 1.000", false, 500},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const StepCase& c = cases[i];
    const std::optional<double> shown = utl::walctl::parse_unit_text(c.shown, c.unit);
    ASSERT_TRUE(shown.has_value()) << "case " << i;
    const float stepped = static_cast<float>(*shown) + utl::walctl::spin_step(c.unit, c.size, c.up);
    EXPECT_EQ(utl::walctl::to_internal(stepped, c.unit, 0), c.internal) << "case " << i;
  }
  EXPECT_FLOAT_EQ(utl::walctl::spin_step(WCTL_UNIT_REAL, StepSize::kSmall, false), -0.0001f);
}

}  // namespace
}  // namespace pnv::test
