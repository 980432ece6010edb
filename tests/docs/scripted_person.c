/* A person at a host program's dialog, for the tests that run the README's
 * examples headless. Linked into an example program, it starts before the
 * program's main: whenever the program's modal dialog waits for input, it
 * types the next text of PNV_TYPED (texts separated by "|") through the
 * input driver and presses Enter; when the texts are used up it gives no
 * more input, so the dialog ends as cancelled. Every message box is answered
 * with its default button and written to standard output as
 *   box "CAPTION": TEXT
 * so that the test sees what the person would have read. With PNV_SCREENSHOT
 * set, the dialog is written there as a PNG picture before the first text
 * is typed. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "testsupport.h"
#include "testsupport_user.h"
#include "win16.h"

static const char* g_next;       /* the rest of PNV_TYPED; NULL when used up */
static const char* g_screenshot; /* PNV_SCREENSHOT, until it is taken */

static INT16 read_box(void* context, HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  (void)context;
  (void)owner;
  (void)style;
  printf("box \"%s\": %s\n", caption, text);
  fflush(stdout);
  return 0;
}

static BOOL type_next(void* context, HWND modal_window) {
  char text[128];
  const char* end;
  size_t length;
  (void)context;
  if (g_next == NULL || modal_window == 0) return FALSE;
  if (g_screenshot != NULL) {
    UpdateWindow(modal_window);
    if (!PnvDisplayScreenshotWindow(g_screenshot, modal_window)) printf("no screenshot at %s\n", g_screenshot);
    g_screenshot = NULL;
  }
  end = strchr(g_next, '|');
  length = end != NULL ? (size_t)(end - g_next) : strlen(g_next);
  if (length >= sizeof text) length = sizeof text - 1;
  memcpy(text, g_next, length);
  text[length] = '\0';
  g_next = end != NULL ? end + 1 : NULL;
  PnvInputText(text);
  PnvInputKeyPress(VK_RETURN);
  return TRUE;
}

__attribute__((constructor)) static void start_person(void) {
  g_next = getenv("PNV_TYPED");
  PnvSetMessageBoxResponder(read_box, NULL);
  g_screenshot = getenv("PNV_SCREENSHOT");
  if (g_next != NULL) PnvSetModalIdleHook(type_next, NULL);
}
