/* The unit conversions through their public header, compiled as plain C
 * and linked against the shared library. */
#include <stdio.h>
#include <string.h>

#include "walctl.h"

static int failures = 0;

static void expect_text(const char* got, const char* want, const char* what) {
  if (strcmp(got, want) != 0) {
    printf("%s: \"%s\", expected \"%s\"\n", what, got, want);
    ++failures;
  }
}

int main(void) {
  INT16 value = 0;
  char name[WCTL_UNIT_NAME_SIZE];
  expect_text(WCTLCONVTOUNITSTRING(1500, WCTL_UNIT_INCHES, 0), " 1.50", "inches");
  expect_text(WCTLCONVTOUNITSTRING(581, WCTL_UNIT_PICAS, 0), "3,6", "picas");
  expect_text(CONVDOUBLETOSTRING(5.0), "5.0", "real");
  if (!CONVFROMUNITSTRING("  -1.5 ", WCTL_UNIT_INCHES, &value, 0) || value != -1500) {
    printf("typed inches: %d\n", value);
    ++failures;
  }
  if (WCTLCONVTOPIXEL(1000, 96) != 96 || WCTLCONVFROMPIXEL(96, 96) != 1000) {
    printf("pixels\n");
    ++failures;
  }
  if (WCTLSHOWINCHESTOTHOUSANDTHS(1) != 1) ++failures;
  expect_text(WCTLCONVTOUNITSTRING(1500, WCTL_UNIT_INCHES, 0), " 1.500", "thousandths");
  WCTLSHOWINCHESTOTHOUSANDTHS(0);
  /* The names come with the kit's start-up; before it they are empty. */
  if (WCTLGETUNITSTRING(name, WCTL_UNIT_MILLIMETERS) != 1 || WCTLGETUNITSTRINGSINGULAR(name, 3) != 1 ||
      WCTLGETUNITSTRINGABBREV(name, 20) != 1) {
    ++failures;
  }
  printf("%d failed\n", failures);
  return failures ? 1 : 0;
}
