// Window and client rectangles, coordinate mapping and hit testing.
#include "dispatch.h"
#include "guard.h"
#include "nonclient.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

void set(RECT* out, const Rect& r) { SetRect(out, r.left, r.top, r.right, r.bottom); }

HWND search(HWND parent, POINT screen, int* hit) {
  const Window* p = find_window(parent);
  if (p == nullptr) return 0;
  const std::vector<HWND> children = p->children;
  for (HWND child : children) {
    const Window* c = find_window(child);
    if (c == nullptr || !c->visible_bit() || !window_on_screen(*c).contains(screen.x, screen.y)) continue;
    if ((c->style & WS_DISABLED) != 0) {
      // A disabled top-level window answers an error to the pointer; a
      // disabled child gives the point to its parent.
      if (c->is_child()) return 0;
      *hit = HTERROR;
      return child;
    }
    const int code = static_cast<INT16>(send(child, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
    if (code == HTTRANSPARENT) continue;
    if (code == HTCLIENT) {
      int inner = HTNOWHERE;
      if (const HWND deeper = search(child, screen, &inner)) {
        *hit = inner;
        return deeper;
      }
    }
    *hit = code;
    return child;
  }
  return 0;
}

}  // namespace

HWND window_at(POINT screen, int* hit) {
  int code = HTNOWHERE;
  const HWND found = search(desktop_handle(), screen, &code);
  if (hit != nullptr) *hit = found != 0 ? code : HTNOWHERE;
  return found;
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

void GetWindowRect(HWND window, RECT FAR* rect) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr || rect == nullptr) return;
  set(rect, window_on_screen(*w));
}

void GetClientRect(HWND window, RECT FAR* rect) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr || rect == nullptr) return;
  SetRect(rect, 0, 0, w->client.width(), w->client.height());
}

void AdjustWindowRectEx(RECT FAR* rect, DWORD style, BOOL menu, DWORD ex_style) noexcept {
  if (rect == nullptr) return;
  const FrameInsets in = frame_insets(style & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL), ex_style, menu != FALSE);
  SetRect(rect, rect->left - in.left, rect->top - in.top, rect->right + in.right, rect->bottom + in.bottom);
}

void AdjustWindowRect(RECT FAR* rect, DWORD style, BOOL menu) noexcept { AdjustWindowRectEx(rect, style, menu, 0); }

void ClientToScreen(HWND window, POINT FAR* point) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr || point == nullptr) return;
  const POINT o = client_origin(*w);
  point->x = static_cast<INT16>(point->x + o.x);
  point->y = static_cast<INT16>(point->y + o.y);
}

void ScreenToClient(HWND window, POINT FAR* point) noexcept {
  const Window* w = find_window(window);
  if (w == nullptr || point == nullptr) return;
  const POINT o = client_origin(*w);
  point->x = static_cast<INT16>(point->x - o.x);
  point->y = static_cast<INT16>(point->y - o.y);
}

void MapWindowPoints(HWND from, HWND to, POINT FAR* points, UINT count) noexcept {
  if (points == nullptr) return;
  POINT a{0, 0}, b{0, 0};
  if (from != 0) {
    const Window* w = find_window(from);
    if (w == nullptr) return;
    a = client_origin(*w);
  }
  if (to != 0) {
    const Window* w = find_window(to);
    if (w == nullptr) return;
    b = client_origin(*w);
  }
  for (UINT i = 0; i < count; ++i) {
    points[i].x = static_cast<INT16>(points[i].x + a.x - b.x);
    points[i].y = static_cast<INT16>(points[i].y + a.y - b.y);
  }
}

HWND WindowFromPoint(POINT point) noexcept {
  return guarded<HWND>(0, [&]() -> HWND {
    int hit = HTNOWHERE;
    const HWND found = window_at(point, &hit);
    return found != 0 ? found : desktop_handle();
  });
}

HWND ChildWindowFromPoint(HWND parent, POINT point) noexcept {
  const Window* p = find_window(parent);
  if (p == nullptr) return 0;
  if (!(Rect{0, 0, p->client.width(), p->client.height()}).contains(point.x, point.y)) return 0;
  const POINT o = client_origin(*p);
  for (HWND child : p->children) {
    const Window* c = find_window(child);
    if (c != nullptr && window_on_screen(*c).contains(point.x + o.x, point.y + o.y)) return child;
  }
  return parent;
}

}  // extern "C"
