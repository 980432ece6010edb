/* The foundation's public headers compiled as C and called through the
 * shared library: the boundary really is C. Exits non-zero on the first
 * check that fails. */
#define _DEFAULT_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "testsupport.h"
#include "tmpfile.h"
#include "uimsg.h"
#include "user.h"
#include "utils.h"
#include "utlmem.h"

static int g_failures = 0;

#define CHECK(condition)                                              \
  do {                                                                \
    if (!(condition)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
      ++g_failures;                                                   \
    }                                                                 \
  } while (0)

static int g_boxes = 0;
static char g_caption[128];

static INT16 record_box(void* context, HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  (void)context;
  (void)owner;
  (void)text;
  ++g_boxes;
  strncpy(g_caption, caption ? caption : "", sizeof g_caption - 1);
  return style == 4112 ? IDOK : IDCANCEL;
}

static void check_rectangles_and_strings(void) {
  RECT a = {0, 10, 10, 0};
  RECT b = {5, 20, 20, 5};
  POINT p = {5, 5};
  char text[] = "a,b";
  char path[32] = "C:\\A\\BBBB\\CCCC\\D.TXT";
  CHECK(UTLUNIONRECT(&a, &b) == 1);
  CHECK(a.left == 0 && a.top == 20 && a.right == 20 && a.bottom == 0);
  CHECK(UTLPTINRECT(&a, p) == 1);
  CHECK(VRNFLIPRECTWIN(&a) == 20 && a.top == 0);
  CHECK(strcmp(UTL_FSTRTOK(text, ","), "a") == 0);
  CHECK(strcmp(UTL_FSTRTOK(NULL, ","), "b") == 0);
  CHECK(UTL_FSTRTOK(NULL, ",") == NULL);
  CHECK(UTLCORRECTPATHNAMELENGTH(path, 14) == 1);
  CHECK(strcmp(path, "C:\\...\\D.TXT") == 0);
}

static void check_memory_and_reports(void) {
  MEMHANDLE handle = 0;
  void FAR* pointer = NULL;
  CHECK(UTLINTERNALALLOCANDLOCKMEM(&handle, &pointer, 16, "cprog", 1) == 1);
  CHECK(handle != 0 && pointer != NULL);
  memcpy(pointer, "boundary", 9);
  CHECK(UTLINTERNALREALLOCANDLOCKMEM(&handle, &pointer, 4000, "cprog", 2) == 1);
  CHECK(pointer != NULL && strcmp((const char*)pointer, "boundary") == 0);
  CHECK(UTLUNLOCKANDFREEMEM(&handle) == 1 && handle == 0);

  PnvSetMessageBoxResponder(record_box, NULL);
  PnvFaultArm(PNV_FAULT_MEM_ALLOC, 1, FALSE);
  CHECK(UTLINTERNALALLOCANDLOCKMEM(&handle, &pointer, 16, "cprog", 3) == 0);
  PnvFaultDisarm();
  CHECK(handle == 0 && pointer == NULL);
  CHECK(UIMSG_FATALERROR(UIMSG_COND_BAD_ARGUMENT, "cprog.c", 4, "", 0) == IDOK);
  CHECK(g_boxes == 2);
  PnvSetMessageBoxResponder(NULL, NULL);
}

static void check_temporary_files(void) {
  char root[] = "/tmp/pnv-c-boundary-XXXXXX";
  INT16 id = 0;
  char back[8] = "";
  CHECK(mkdtemp(root) != NULL);
  PnvTestSetMachineRoot(root);
  CHECK(TMPSTARTUPTMPFILEMAN() == 1);
  id = TMPCREATEFILEFROMMEM("seven!", 7);
  CHECK(id == 1);
  CHECK(TMPGETTMPFILELENGTH(id) == 7);
  CHECK(TMPREADFILETOMEM(id, back, 0) == 1 && strcmp(back, "seven!") == 0);
  CHECK(TMPDELETETMPFILE(id) == 0);
  CHECK(TMPOPENTMPFILE(id, 0) == 0);
  TMPSHUTDOWNTMPFILEMAN();
  PnvTestSetMachineRoot(NULL);
}

int main(void) {
  check_rectangles_and_strings();
  check_memory_and_reports();
  check_temporary_files();
  if (g_failures == 0) printf("foundation C boundary: all checks passed\n");
  return g_failures == 0 ? 0 : 1;
}
