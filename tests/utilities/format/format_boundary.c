/* The formatting engine's header compiled as plain C against the shared
 * library: a host formats a number and a date, parses both back and saves a
 * table. */
#include <stdio.h>
#include <string.h>

#include "format.h"

#define CHECK(cond)                                              \
  do {                                                           \
    if (!(cond)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      return 1;                                                  \
    }                                                            \
  } while (0)

int main(void) {
  char text[64];
  double value = 1234.5;
  double date = 0;
  HFMTTABLE table;
  FMTID id;
  FMTRECORD record;

  CHECK(sizeof record == 10);
  CHECK(FMTFORMATINIT() == 1);
  table = FMTFORMATTABLE_CTOR();
  CHECK(table != 0);
  CHECK(FMTADDDEFAULTFORMATS(table, 0) == 1);
  id = FMTLOADFORMATSTRING(table, "#,##0.00");
  CHECK(id != 0 && FMTGETFORMATTYPE(table, id) == FMT_KIND_NUMERIC);
  CHECK(FMTFORMATDOUBLE(table, &value, id, text, sizeof text) == 8 && strcmp(text, "1,234.50") == 0);
  CHECK(FMTPACKDATETIME(&date, 1991, 10, 12, 15, 0, 0) == 12);
  id = FMTLOADFORMATSTRING(table, "d MMMM yyyy h:mm am");
  CHECK(FMTFORMATDATETIME(table, &date, id, text, sizeof text) > 0 && strcmp(text, "12 October 1991 3:00 pm") == 0);
  CHECK(FMTSTRINGTODOUBLE(&value, "-2.5e1") == 1 && value == -25.0);
  CHECK(FMTSTRINGTODATETIME(&value, "10/12/1991 15:00") == 1 && value == date);
  CHECK(FMTGETLINEARFORMATFACTOR(table, FMTLOADFORMATSTRING(table, "0 km 0.00 m")) == 0.0254);
  FMTFORMATTABLE_DTOR(table);
  CHECK(FMTFORMATSHUTDOWN() == 1);
  return 0;
}
