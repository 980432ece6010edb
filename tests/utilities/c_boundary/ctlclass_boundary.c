/* The kit's start-up and control-class headers compiled as C and called
 * through the shared library: a counted start-up, the getters, a colour
 * answer and the procedures as plain function pointers. Exits non-zero on
 * the first failed check. */
#include <stdio.h>

#include "ctlclass.h"
#include "uikit.h"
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
  WNDPROC procedures[5];
  WNDENUMPROC callback = CTLCLASS_DOSUBCLASS;
  DLGPROC dummy = CTLCLASS_DUMMYDLGPROC;
  HDC screen;
  procedures[0] = CTLCLASS_GROUPCLASSPROC;
  procedures[1] = CTLCLASS_STATICCLASSPROC;
  procedures[2] = CTLCLASS_RADIOBUTTONCLASSPROC;
  procedures[3] = CTLCLASS_COMBOBOXCLASSPROC;
  procedures[4] = CTLCLASS_NUMBOXSCROLLCLASSPROC;
  CHECK(procedures[4] != NULL && callback != NULL && dummy != NULL);

  CHECK(CTLCLASS_GETDIALOGFONT() == 0);
  CHECK(UI_INIT() == 1);
  CHECK(CTLCLASS_GETDIALOGFONT() != 0);
  CHECK(CTLCLASS_GETDIALOGFONTHEIGHT() > 0);
  screen = GetDC(0);
  CHECK(CTLCLASS_SETCONTROLCOLOREX(WM_CTLCOLOR, screen, CTLCOLOR_DLG, 1) == CTLCLASS_GET3DFACEBRUSH());
  CHECK(CTLCLASS_SETCONTROLCOLOREX(WM_CTLCOLOR, screen, CTLCOLOR_DLG, 0) == 0);
  ReleaseDC(0, screen);
  CHECK(dummy(0, WM_INITDIALOG, 0, 0) == 0);
  UI_SHUTDOWN();
  CHECK(CTLCLASS_GET3DFACEBRUSH() == 0);
  return g_failures == 0 ? 0 : 1;
}
