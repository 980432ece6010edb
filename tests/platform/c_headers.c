/* The platform's headers are plain C: this program is compiled as C11 with
 * every warning an error, and calls a few functions through them. */
#include <string.h>

#include "win16.h"

int main(void) {
  HGLOBAL h = GlobalAlloc(GHND, 16);
  char* p = (char*)GlobalLock(h);
  if (!p) return 1;
  lstrcpy(p, "plain C");
  int ok = lstrlen(p) == 7 && GlobalSize(h) == 16;
  GlobalUnlock(h);
  GlobalFree(h);
  return ok ? 0 : 1;
}
