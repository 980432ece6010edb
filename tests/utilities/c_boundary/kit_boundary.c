/* The kit's public headers compiled as C and called through the shared
 * library: a button registry, a frame, a palette and the wait cursor's
 * nesting. Exits non-zero on the first failed check. */
#include <stdio.h>

#include "bmb.h"
#include "uicur.h"
#include "uidlg.h"
#include "utlwin.h"
#include "win16.h"

static int g_failures = 0;

#define CHECK(condition)                                              \
  do {                                                                \
    if (!(condition)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
      ++g_failures;                                                   \
    }                                                                 \
  } while (0)

_Static_assert(sizeof(BMBBUTTON) == 6, "a button record is three handles");
_Static_assert(sizeof(BMBREGISTRYINFO) == 4, "the registry's own property is two words");

int main(void) {
  HBMBREGISTRY registry;
  HDC screen;
  HPALETTE palette;
  RECT r = {0, 0, 10, 10};
  PLISTENUMPROC callback = BMBBITMAPBUTTONSCALLBACK;
  CHECK(MemStartup() != 0);
  CHECK(BMBINITIALIZED(0) == 0);
  registry = BMBINIT(0, 1);
  CHECK(registry != 0);
  CHECK(BMBRECORDBITMAPBUTTON(registry, 3000) == 1);
  CHECK(callback != 0);
  screen = GetDC(0);
  BMBDRAW3DFRAME(screen, &r, 0, -2, 1);
  CHECK(GetPixel(screen, 1, 1) == RGB(255, 255, 255));
  ReleaseDC(0, screen);
  CHECK(BMBSHUTDOWN(registry) == 1);
  palette = UTLCREATESTANDARDPALETTE(256);
  CHECK(palette != 0);
  DeleteObject(palette);
  UICUR_SETWAITCURSOR();
  UICUR_UPDATEWAITCURSOR();
  UICUR_RESETWAITCURSOR();
  CHECK(UI_PROCESSCOMBOBOXSELCHANGE(0, 1, MAKELPARAM(0, 8)) == 1);
  MemShutdown();
  return g_failures == 0 ? 0 : 1;
}
