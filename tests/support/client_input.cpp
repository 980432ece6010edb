#include "client_input.h"

#include "testsupport_user.h"

namespace pnv::test {

namespace {

void pump() { PnvPumpMessages(10000); }

}  // namespace

POINT client_to_screen(HWND window, int x, int y) {
  POINT p{static_cast<INT16>(x), static_cast<INT16>(y)};
  ClientToScreen(window, &p);
  return p;
}

void press_at(HWND window, int x, int y) {
  const POINT p = client_to_screen(window, x, y);
  PnvInputMouseButton(p.x, p.y, PNV_BUTTON_LEFT, TRUE);
  pump();
}

void release_at(HWND window, int x, int y) {
  const POINT p = client_to_screen(window, x, y);
  PnvInputMouseButton(p.x, p.y, PNV_BUTTON_LEFT, FALSE);
  pump();
}

void move_pointer_to(HWND window, int x, int y) {
  const POINT p = client_to_screen(window, x, y);
  PnvInputMouseMove(p.x, p.y);
  pump();
}

}  // namespace pnv::test
