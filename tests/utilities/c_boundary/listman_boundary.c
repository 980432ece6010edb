/* The containers' public headers compiled as C and called through the
 * shared library: a block list and a property list built, read back and
 * written out as an image. Exits non-zero on the first failed check. */
#include <stdio.h>
#include <string.h>

#include "listman.h"
#include "plist.h"
#include "testsupport.h"

static int g_failures = 0;
static int g_boxes = 0;

#define CHECK(condition)                                              \
  do {                                                                \
    if (!(condition)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
      ++g_failures;                                                   \
    }                                                                 \
  } while (0)

_Static_assert(sizeof(LISTHEADER) == 6, "list header is three words");
_Static_assert(sizeof(PLISTHEADER) == 8, "property-list header is four words");

static INT16 count_box(void* context, HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  (void)context;
  (void)owner;
  (void)text;
  (void)caption;
  (void)style;
  ++g_boxes;
  return 0;
}

static INT16 CALLBACK count_lengths(void FAR* element, WORD length, WORD index, DWORD user) {
  (void)element;
  (void)index;
  (void)user;
  return length == 3 ? 0 : 1; /* stops at the first 3-byte element */
}

static void check_block_list(void) {
  HLIST list = LIST_CTOR();
  CHECK(list != 0);
  CHECK(LIST_PUSH(list, "ABCDE", 5) == 1);
  CHECK(LIST_PUSH(list, "xyz", 3) == 2);
  CHECK(LIST_INSERTTOP(list, "0", 1) == 3);
  CHECK(LIST_PUTITH(list, 5, "five", 4) == 0);
  CHECK(LIST_SIZE(list) == 6);
  CHECK(LIST_EXISTITH(list, 3) == 0 && LIST_EXISTITH(list, 5) == 1);
  CHECK(LIST_FINDCOMPLETEELEMENT(list, 0, "xyz", 3) == 2);
  CHECK(LIST_ENUM(list, count_lengths, 0) == 2);
  {
    char buffer[8] = {0};
    CHECK(LIST_GETITH(list, 1, buffer, sizeof buffer) == 5 && memcmp(buffer, "ABCDE", 5) == 0);
  }
  {
    const LISTHEADER* header = (const LISTHEADER*)MemLock(list, MEM_LOCK_READ);
    WORD length = 0;
    const char* element = (const char*)LIST_LGETITH((void*)header, 5, &length);
    CHECK(header != NULL && header->NumBlks == 6 && header->spaOffset == LIST_SPAOFFSET);
    CHECK(header->wLength == MemSize(list) && LIST_LLENGTH(header) == header->wLength);
    CHECK(element != NULL && length == 4 && memcmp(element, "five", 4) == 0);
    MemUnlock(list);
  }
  CHECK(LIST_POP(list, NULL, 0) == 5);
  CHECK(LIST_DTOR(list) == 1);
}

static void check_property_list(void) {
  HPLIST plist = PLIST_CTOR(PLIST_SPAOFFSET);
  WORD word = 0x4321;
  unsigned char image[64];
  HPLIST rebuilt = 0;
  const void* end;
  CHECK(plist != 0);
  CHECK(PLIST_PUTPROP(plist, 5, "e5", 2) == 0);
  CHECK(PLIST_PUTPROP(plist, 9, &word, 2) == 0);
  CHECK(PLIST_PUTPROP(plist, 7, "g7", 2) == 0);
  CHECK(PLIST_GETWORDPROP(plist, 9) == 0x4321);
  CHECK(PLIST_PROPSIZE(plist, 7) == 2 && PLIST_EXISTPROP(plist, 6) == 0);
  CHECK(MemSize(plist) == 28);
  end = PLIST_COPYTOADDRESS(image, plist);
  CHECK(end == image + 4 + 28);
  end = PLIST_READFROMADDRESS(image, &rebuilt);
  CHECK(end == image + 4 + 28 && rebuilt != 0);
  CHECK(MemSize(rebuilt) == 30 && PLIST_GETWORDPROP(rebuilt, 9) == 0x4321);
  PLIST_DTOR(rebuilt);
  PLIST_DTOR(plist);
}

int main(void) {
  PnvSetMessageBoxResponder(count_box, NULL);
  check_block_list();
  check_property_list();
  CHECK(g_boxes == 0);
  /* A failure is reported through a box and answered with the failure result. */
  CHECK(LIST_PUSH(0, "x", 1) == -1 && g_boxes == 1);
  if (g_failures == 0) printf("listman C boundary: all checks passed\n");
  return g_failures == 0 ? 0 : 1;
}
