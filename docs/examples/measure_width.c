/* Asks for a page width in a dialog whose field is described by a
 * measurement control table: the width is typed in inches ("2.5", "2.5 in")
 * or stepped with the spinner, from 0 to 10 inches; OK with a value out of
 * range shows a warning and leaves the dialog open. Prints the width it got.
 * With --live the dialog shows in a window of the desktop for a person;
 * without it the screen is headless, and a dialog nobody answers ends as
 * cancelled. */
#include <stdio.h>
#include <string.h>

#include "measure_width_ids.h"
#include "uikit.h"  /* UI_INIT, UI_SHUTDOWN */
#include "walctl.h" /* the control table and its calls */
#include "win16.h"  /* DialogBox, EndDialog, PnvLiveOpen, ... */

/* The hook that registers the resources compiled from measure_width.rc. */
PNV_DECLARE_RESOURCES(measure_width);

/* The control table: a header naming the first and the last item, then one
 * entry for every item in between. The library keeps the field's state in
 * the entries, so the table lives as long as the dialog. */
static struct {
  WALCTLHEADER header;
  WALCTLENTRY entries[IDC_WIDTH_CAPTION - IDC_WIDTH + 1];
} g_table = {
    {{0, 0, 0, 0}, IDC_WIDTH, IDC_WIDTH_CAPTION, 0, {0, 0}},
    {
        /* kind, enabled by, disabled by, value word, then the kind's own words */
        {WCTL_KIND_NUMEDIT, 0, 0, 1, 0, 10000, 0, 0, 0},              /* scale 1; 0 to 10 inches */
        {WCTL_KIND_SPIN, 0, 0, 0, 0, 0, 0, 0, 0},                     /* its spinner */
        {WCTL_KIND_UNITLABEL, 0, 0, WCTL_UNIT_INCHES, 0, 0, 0, 0, 0}, /* its unit, by name */
        {WCTL_KIND_NONE, 0, 0, 0, 0, 0, 0, 0, 0},                     /* its caption, for messages */
    },
};

static INT16 g_width = 1000; /* thousandths of an inch */

static BOOL CALLBACK width_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  const LPWALCTLTABLE table = (LPWALCTLTABLE)&g_table;
  INT16 width;
  switch (message) {
    case WM_INITDIALOG:
      WCTLINITWALCTL(dialog, table, 0);
      SETWALCTL(dialog, IDC_WIDTH, table, g_width);
      return TRUE;
    case WM_VSCROLL: /* the spinner: the scroll code, and the bar in lParam's high word */
      INCWALCTL(dialog, (INT16)wparam, table, (HWND)HIWORD(lparam), 0);
      return TRUE;
    case WM_COMMAND:
      if (wparam == IDOK) {
        /* Reads what was typed; a value out of range gets the warning, the
         * field gets the focus back and the answer is 0. */
        if (GETVALIDNUMBXVALUE(dialog, IDC_WIDTH, table, &width, NULL, 1)) {
          g_width = width;
          EndDialog(dialog, IDOK);
        }
      } else if (wparam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
      } else if (wparam >= IDC_WIDTH && wparam <= IDC_WIDTH_CAPTION) {
        /* The edit's notifications mark it as typed, so that OK reads it. */
        UPDATEWALCTL(dialog, (INT16)wparam, table, (DWORD)lparam);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

int main(int argc, char** argv) {
  const BOOL live = argc > 1 && strcmp(argv[1], "--live") == 0;
  HINSTANCE instance = PNV_RESOURCE_HOOK(measure_width)("MEASURE");
  int answer;

  if (instance == 0) return 1;
  if (live && !PnvLiveOpen("Page Width", 2)) {
    fprintf(stderr, "this build cannot show a live window\n");
    return 1;
  }
  /* The kit's start-up loads the unit names the table shows. */
  if (!UI_INIT()) return 1;
  answer = DialogBox(instance, MAKEINTRESOURCE(IDD_WIDTH), 0, width_proc);
  UI_SHUTDOWN();
  if (live) PnvLiveClose();

  if (answer != IDOK) {
    printf("cancelled\n");
    return 2;
  }
  printf("width %d thousandths of an inch\n", g_width);
  return 0;
}
