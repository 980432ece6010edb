// The unit names the kit's start-up loads from the string table.
#include <string>

#include "units_fixture.h"

namespace pnv::test {
namespace {

struct NameCase {
  INT16 unit;
  const char* plural;
  const char* singular;
  const char* abbreviation;
};

std::string plural(INT16 unit) {
  char name[WCTL_UNIT_NAME_SIZE] = "#";
  EXPECT_EQ(WCTLGETUNITSTRING(name, unit), 1);
  return name;
}
std::string singular(INT16 unit) {
  char name[WCTL_UNIT_NAME_SIZE] = "#";
  EXPECT_EQ(WCTLGETUNITSTRINGSINGULAR(name, unit), 1);
  return name;
}
std::string abbreviation(INT16 unit) {
  char name[WCTL_UNIT_NAME_SIZE] = "#";
  EXPECT_EQ(WCTLGETUNITSTRINGABBREV(name, unit), 1);
  return name;
}

TEST_F(UnitsTest, EveryNamedUnitHasItsThreeNames) {
  const NameCase cases[] = {
      {0, "", "", ""},
      {1, "inches", "inch", "inches"},
      {2, "millimeters", "millimeter", "mm"},
      {3, "picas, points", "pica", "picas"},
      {4, "points", "point", "points"},
      {5, "centimeters", "centimeter", "cm"},
      {6, "pixels", "pixel", "pixels"},
      {7, "feet", "foot", "ft"},
      {8, "miles", "mile", "mi"},
      {9, "meters", "meter", "m"},
      {10, "kilometers", "kilometer", "km"},
      {11, "degrees", "degree", "degrees"},
      // Beyond the named units: the last one; below them: none.
      {12, "degrees", "degree", "degrees"},
      {20, "degrees", "degree", "degrees"},
      {-1, "", "", ""},
      {-32768, "", "", ""},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(plural(c.unit), c.plural) << c.unit;
    EXPECT_EQ(singular(c.unit), c.singular) << c.unit;
    EXPECT_EQ(abbreviation(c.unit), c.abbreviation) << c.unit;
  }
}

TEST_F(UnitsTest, NamesAreEmptyUntilTheKitStarts) {
  utl::walctl::forget_unit_state();
  EXPECT_EQ(plural(WCTL_UNIT_INCHES), "");
  utl::walctl::load_unit_names();
  EXPECT_EQ(plural(WCTL_UNIT_INCHES), "inches");
}

}  // namespace
}  // namespace pnv::test
