/* The slider's, the owner-drawn menus' and the quick picker's headers
 * compiled as C and called through the shared library. Exits non-zero on
 * the first failed check. */
#include <stdio.h>

#include "ondrmenu.h"
#include "quickpicker.h"
#include "slider.h"
#include "win16.h"

static int g_failures = 0;

#define CHECK(condition)                                              \
  do {                                                                \
    if (!(condition)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
      ++g_failures;                                                   \
    }                                                                 \
  } while (0)

int main(void) {
  QUICKPICKERDRAWPROC draw = 0;
  CHECK(SLDGETPOS(0, 1) == 0);
  CHECK(SLDSETPOS(0, 1, 5, TRUE) == 0);
  CHECK(SLDSETVALUES(0, 1, 0, 10, 1, 5, FALSE) == 0);
  CHECK(SLDREGISTER("CSlider", 0) != 0);
  CHECK(ONDCREATEOWNERDRAWMENU(0) == 0);
  CHECK(ONDPROCESSMESSAGES(0, WM_MEASUREITEM, 0, 0) == 0);
  CHECK(UI_QUICKPICKERBOXPROC(0, WM_MOUSEMOVE, 0, 0) == FALSE);
  (void)draw;
  return g_failures == 0 ? 0 : 1;
}
