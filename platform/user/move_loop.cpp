// The move loop of WM_SYSCOMMAND SC_MOVE: the window's outline follows the
// pointer (or the arrow keys) until the button is released or Enter is
// pressed, then the window moves there; Escape leaves it where it was. As
// in Windows 3.1, only an inverted outline moves during the drag.
#include "dispatch.h"
#include "modal_loop.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

void invert_outline(const Rect& r) {
  const HDC dc = GetDC(0);
  if (dc == 0) return;
  const int t = GetSystemMetrics(SM_CXFRAME) - 1;
  PatBlt(dc, r.left, r.top, r.width(), t, DSTINVERT);
  PatBlt(dc, r.left, r.bottom - t, r.width(), t, DSTINVERT);
  PatBlt(dc, r.left, r.top + t, t, r.height() - 2 * t, DSTINVERT);
  PatBlt(dc, r.right - t, r.top + t, t, r.height() - 2 * t, DSTINVERT);
  ReleaseDC(0, dc);
}

}  // namespace

void run_move_loop(HWND window, bool by_mouse, POINT start) {
  const Window* w = find_window(window);
  if (w == nullptr || w->maximized) return;
  const Rect origin = window_on_screen(*w);
  if (!by_mouse) {
    // The keyboard move starts with the pointer in the middle of the caption.
    start = POINT{static_cast<INT16>(origin.left + origin.width() / 2), static_cast<INT16>(origin.top + 8)};
  }
  Rect outline = origin;
  bool finished = false;
  bool cancelled = false;
  SetCapture(window);
  invert_outline(outline);
  auto move_outline_to = [&](int x, int y) {
    invert_outline(outline);
    outline = raster::offset(origin, x - start.x, y - start.y);
    invert_outline(outline);
  };
  POINT pointer = start;
  const ModalEnd end = run_modal_loop(
      window, [&] { return finished || find_window(window) == nullptr; },
      [&](MSG& msg) {
        switch (msg.message) {
          case WM_MOUSEMOVE:
            pointer = msg.pt;
            move_outline_to(pointer.x, pointer.y);
            return true;
          case WM_LBUTTONUP:
            pointer = msg.pt;
            move_outline_to(pointer.x, pointer.y);
            finished = true;
            return true;
          case WM_KEYDOWN:
          case WM_SYSKEYDOWN: {
            const int step = 8;
            switch (msg.wParam) {
              case VK_LEFT:
                pointer.x = static_cast<INT16>(pointer.x - step);
                break;
              case VK_RIGHT:
                pointer.x = static_cast<INT16>(pointer.x + step);
                break;
              case VK_UP:
                pointer.y = static_cast<INT16>(pointer.y - step);
                break;
              case VK_DOWN:
                pointer.y = static_cast<INT16>(pointer.y + step);
                break;
              case VK_RETURN:
                finished = true;
                return true;
              case VK_ESCAPE:
                finished = cancelled = true;
                return true;
              default:
                return true;
            }
            move_outline_to(pointer.x, pointer.y);
            return true;
          }
          case WM_KEYUP:
          case WM_SYSKEYUP:
          case WM_CHAR:
          case WM_SYSCHAR:
          case WM_LBUTTONDOWN:
          case WM_RBUTTONDOWN:
          case WM_RBUTTONUP:
            return true;
          default:
            return false;
        }
      });
  invert_outline(outline);
  if (GetCapture() == window) ReleaseCapture();
  w = find_window(window);
  if (w == nullptr || cancelled || end != ModalEnd::kDone) return;
  // Back to the parent's coordinates.
  const int dx = outline.left - origin.left;
  const int dy = outline.top - origin.top;
  if (dx != 0 || dy != 0)
    MoveWindow(window, w->rect.left + dx, w->rect.top + dy, w->rect.width(), w->rect.height(), TRUE);
}

}  // namespace pnv::user
