/* The screens' public headers compiled as C and called through the shared
 * library: a progress meter opened, moved and closed, a welcome request a
 * minimised program gets no window for, and a message the credits leave to
 * the program. Exits non-zero on the first failed check. */
#include <stdio.h>

#include "credits.h"
#include "progress.h"
#include "welcome.h"
#include "win16.h"

static int g_failures = 0;

#define CHECK(condition)                                              \
  do {                                                                \
    if (!(condition)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
      ++g_failures;                                                   \
    }                                                                 \
  } while (0)

_Static_assert(sizeof(WLCDESCRIPTION) == 26, "the welcome description is thirteen words");

int main(void) {
  WLCDESCRIPTION description = {0};
  INT16 meter;
  DLGPROC meter_procedure = PMDIALOGFUNCTION;
  DLGPROC welcome_procedure = WLCDLGWELCOME;
  TIMERPROC credits_timer = CRETIMERPROC;

  CHECK(meter_procedure != NULL && welcome_procedure != NULL && credits_timer != NULL);
  meter = PMET_INIT(0, 0, 50, 0, "Working", "Step one", PMET_NOCANCEL);
  CHECK(meter >= 1 && meter <= 10);
  CHECK(PMET_GETRANGE(meter) == 50);
  CHECK(PMET_UPDATEPERCENT(meter, PMET_NEXT) == PMET_SHOWN);
  CHECK(PMET_UPDATEMESSAGE(meter, "Step two") == PMET_SHOWN);
  CHECK(PMET_ISCANCELLED(meter) == 0);
  CHECK(PMET_CLOSE(meter) == 1);
  CHECK(PMET_UPDATEPERCENT(meter, 1) == PMET_NOMETER);

  CHECK(WLCWELCOMEBOX(&description, SW_SHOWMINNOACTIVE) == 0);
  WLCENDWELCOMEWINDOW();
  CHECK(CREDLGPROC(0, WM_PAINT, 0, 0) == 0);
  return g_failures == 0 ? 0 : 1;
}
