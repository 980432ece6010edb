// The spinner: a small scroll bar turned into an up arrow, a middle strip
// and a down arrow. A held arrow steps the parent at once, again after half
// a second and then ten times a second; dragging the strip steps it by half
// the strip's height per step.
#include <algorithm>
#include <cstdlib>

#include "bmb.h"
#include "ctlclass.h"
#include "export_guard.h"
#include "foundation/library_instance.h"
#include "kit_shared.h"
#include "pnvutl40_ids.h"
#include "spinner_layout.h"
#include "spinner_state.h"

using namespace pnv::utl::kit;

namespace {

constexpr UINT kRepeatTimer = 1;
constexpr UINT kFirstRepeat = 500;
constexpr UINT kNextRepeats = 100;

// The one press in progress anywhere: the mouse capture allows no other.
struct SpinnerPress {
  HWND window = 0;
  SpinnerZone zone = SpinnerZone::kNone;
  RECT rect{};
  bool inside = false;  // at the last tick
  bool dragging = false;
  POINT last{};
  UINT interval = 0;
};

SpinnerPress g_press;
HCURSOR g_drag_cursor = 0;

SpinnerZones zones_of(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return spinner_zones(client);
}

void fill_row(HDC dc, int left, int right, int y, HBRUSH brush) {
  RECT row{static_cast<INT16>(left), static_cast<INT16>(y), static_cast<INT16>(right), static_cast<INT16>(y + 1)};
  FillRect(dc, &row, brush);
}

// Rows grow one pixel each side per row away from the tip.
void draw_arrow(HDC dc, const RECT& zone, bool up, HBRUSH brush) {
  const int rows = zone.bottom - zone.top - 6;
  const int centre = (zone.right + zone.left - 1) / 2;
  for (int i = 0; i < rows; ++i) {
    const int y = up ? zone.top + 3 + i : zone.bottom - 4 - i;
    fill_row(dc, centre - i, centre + i + 1, y, brush);
  }
}

HBRUSH arrow_brush(HWND window) {
  return IsWindowEnabled(window) ? static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)) : kit_brushes().shadow;
}

void draw_zone(HDC dc, const SpinnerZones& zones, SpinnerZone zone, bool pressed, HBRUSH arrow) {
  RECT r = zone_rect(zones, zone);
  if (kit_brushes().face != 0) FillRect(dc, &r, kit_brushes().face);
  BMBDRAW3DFRAME(dc, &r, 0, static_cast<INT16>(pressed ? 1 : -1), 1);
  if (zone == SpinnerZone::kUp) draw_arrow(dc, r, true, arrow);
  if (zone == SpinnerZone::kDown) {
    draw_arrow(dc, r, false, arrow);
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT left{r.left, r.top, static_cast<INT16>(r.left + 1), r.bottom};
    RECT right{static_cast<INT16>(r.right - 1), r.top, r.right, r.bottom};
    FillRect(dc, &left, black);
    FillRect(dc, &right, black);
  }
}

bool pressed_now(HWND window, SpinnerZone zone) {
  return g_press.window == window && g_press.zone == zone && (g_press.inside || g_press.dragging);
}

void paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  const SpinnerZones zones = zones_of(window);
  const HBRUSH arrow = arrow_brush(window);
  for (SpinnerZone zone : {SpinnerZone::kUp, SpinnerZone::kMiddle, SpinnerZone::kDown})
    draw_zone(dc, zones, zone, pressed_now(window, zone), arrow);
  // Where the face shows dithered, black frames keep the arrows apart.
  HDC screen = GetDC(0);
  const bool exact = screen != 0 && GetNearestColor(screen, RGB(192, 192, 192)) == RGB(192, 192, 192);
  if (screen != 0) ReleaseDC(0, screen);
  if (!exact) {
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT client;
    GetClientRect(window, &client);
    FrameRect(dc, &client, black);
    FrameRect(dc, &zones.up, black);
  }
  EndPaint(window, &ps);
}

void redraw_zone(HWND window, SpinnerZone zone, bool pressed) {
  HDC dc = GetDC(window);
  draw_zone(dc, zones_of(window), zone, pressed, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(window, dc);
}

void notify(HWND window, WPARAM code, WORD low) {
  SendMessage(GetParent(window), WM_VSCROLL, code, MAKELPARAM(low, window));
}

void tick(HWND window) {
  if (g_press.window != window || g_press.dragging) return;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(window, &p);
  const bool inside = PtInRect(&g_press.rect, p) != 0;
  if (inside != g_press.inside) {
    g_press.inside = inside;
    redraw_zone(window, g_press.zone, inside);
  }
  if (!inside) return;
  notify(window, g_press.zone == SpinnerZone::kUp ? SB_LINEUP : SB_LINEDOWN, 0);
  const UINT next = g_press.interval == 0 ? kFirstRepeat : kNextRepeats;
  if (next != g_press.interval) {
    g_press.interval = next;
    SetTimer(window, kRepeatTimer, next, nullptr);
  }
}

void press(HWND window, LPARAM lparam) {
  const POINT p{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))};
  const SpinnerZones zones = zones_of(window);
  const SpinnerZone zone = spinner_hit(zones, p);
  if (zone == SpinnerZone::kNone || g_press.window != 0) return;
  g_press = SpinnerPress{};
  g_press.window = window;
  g_press.zone = zone;
  g_press.rect = zone_rect(zones, zone);
  SetCapture(window);
  if (zone == SpinnerZone::kMiddle) {
    g_press.dragging = true;
    g_press.last = p;
    redraw_zone(window, zone, true);
    return;
  }
  tick(window);
}

void drag(HWND window, POINT p) {
  SetCursor(spinner_drag_cursor());
  const int step = std::max(1, (g_press.rect.bottom - g_press.rect.top) / 2);
  const int steps = (p.y - g_press.last.y) / step;
  if (steps == 0) return;
  g_press.last = p;
  notify(window, steps > 0 ? SB_LINEDOWN : SB_LINEUP, static_cast<WORD>(std::abs(steps) - 1));
  notify(window, SB_ENDSCROLL, 0);
}

void pointer_moved(HWND window, LPARAM lparam) {
  const POINT p{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))};
  if (g_press.window == window && g_press.dragging) {
    drag(window, p);
    return;
  }
  if (g_press.window == 0 && spinner_hit(zones_of(window), p) == SpinnerZone::kMiddle) SetCursor(spinner_drag_cursor());
}

void release(HWND window) {
  if (g_press.window != window) return;
  const bool dragged = g_press.dragging;
  g_press = SpinnerPress{};
  if (GetCapture() == window) ReleaseCapture();
  KillTimer(window, kRepeatTimer);
  notify(window, SB_ENDSCROLL, 0);
  if (dragged) notify(window, SB_ENDSCROLL, 0);
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

LRESULT spinner_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      if (!IsWindowVisible(window)) break;
      paint(window);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      press(window, lparam);
      return 0;
    case WM_TIMER:
      if (wparam == kRepeatTimer) tick(window);
      return 0;
    case WM_MOUSEMOVE:
      pointer_moved(window, lparam);
      return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
      release(window);
      return 0;
    case WM_ENABLE:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      if (g_press.window == window) {
        g_press = SpinnerPress{};
        KillTimer(window, kRepeatTimer);
        if (GetCapture() == window) ReleaseCapture();
      }
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

namespace pnv::utl::kit {

HCURSOR spinner_drag_cursor() {
  if (g_drag_cursor == 0) g_drag_cursor = LoadCursor(library_instance(), MAKEINTRESOURCE(IDCUR_SPIN_DRAG));
  return g_drag_cursor;
}

void release_spinner_cursor() {
  if (g_drag_cursor != 0) DestroyCursor(g_drag_cursor);
  g_drag_cursor = 0;
}

}  // namespace pnv::utl::kit

extern "C" {

PNV_API LRESULT CALLBACK CTLCLASS_NUMBOXSCROLLCLASSPROC(HWND window, UINT message, WPARAM wparam,
                                                        LPARAM lparam) noexcept {
  return pnv::guarded(static_cast<LRESULT>(0), [&] { return spinner_proc(window, message, wparam, lparam); });
}

}  // extern "C"
