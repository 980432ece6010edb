/* The subclassing idiom written in plain C against the platform's headers:
 * read the procedure as a LONG, store a new one, reach the old one with
 * CallWindowProc, store the old one back. Answers 0 when all went well, else
 * the number of the step that failed. */
#include "win16.h"

static LONG g_old;

static LRESULT CALLBACK c_subclass(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_USER + 9) return 99;
  return CallWindowProc((WNDPROC)(uintptr_t)(DWORD)g_old, w, m, wp, lp);
}

int pnv_proc_values_from_c(void) {
  WNDCLASS wc;
  HWND w;
  int failed = 0;
  if (!GetClassInfo(0, "PnvTestWindow", &wc)) return 1;
  w = CreateWindow("PnvTestWindow", "from C", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, NULL);
  if (!w) return 2;
  g_old = SetWindowLong(w, GWL_WNDPROC, PNV_PROC_LONG(c_subclass));
  if (g_old != (LONG)(uintptr_t)wc.lpfnWndProc) failed = 3;
  else if (SendMessage(w, WM_USER + 9, 0, 0) != 99) failed = 4;
  else if (GetWindowTextLength(w) != 6) failed = 5;
  else if (SetWindowLong(w, GWL_WNDPROC, g_old) != PNV_PROC_LONG(c_subclass)) failed = 6;
  else if (SendMessage(w, WM_USER + 9, 0, 0) != 0) failed = 7;
  DestroyWindow(w);
  return failed;
}
