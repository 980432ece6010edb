#include "window_helpers.h"

namespace pnv::host {

bool register_window_class(HINSTANCE instance, const char* name, WNDPROC procedure, HBRUSH background) {
  WNDCLASS wc{};
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return RegisterClass(&wc) != 0;
}

void draw_bevel(HDC dc, const RECT& r, HBRUSH light, HBRUSH dark) {
  RECT edge{r.left, r.top, r.right, static_cast<INT16>(r.top + 1)};
  FillRect(dc, &edge, light);
  edge = RECT{r.left, r.top, static_cast<INT16>(r.left + 1), r.bottom};
  FillRect(dc, &edge, light);
  edge = RECT{r.left, static_cast<INT16>(r.bottom - 1), r.right, r.bottom};
  FillRect(dc, &edge, dark);
  edge = RECT{static_cast<INT16>(r.right - 1), r.top, r.right, r.bottom};
  FillRect(dc, &edge, dark);
}

}  // namespace pnv::host
