// The non-client area in the Windows 3.1 look: which frame a style gives,
// how thick it is, where the caption and its boxes are.
#pragma once

#include "window.h"

namespace pnv::user {

enum class FrameKind { kNone, kBorder, kDialog, kThick };

FrameKind frame_kind(DWORD style, DWORD ex_style);
// Widths of the frame on each side, caption and menu bar included.
struct FrameInsets {
  int left = 0, top = 0, right = 0, bottom = 0;
};
FrameInsets frame_insets(DWORD style, DWORD ex_style, bool menu);
bool has_caption(DWORD style);

// Window-relative rectangles of the parts.
struct FrameLayout {
  Rect caption;     // the caption bar, empty without one
  Rect system_box;  // the system-menu box, empty without WS_SYSMENU
  Rect minimize_box;
  Rect maximize_box;
  Rect menu_bar;
  int frame = 0;  // thickness of the outer frame
};
FrameLayout frame_layout(const Window& w);

// DefWindowProc's WM_NCCALCSIZE, WM_NCHITTEST and WM_NCPAINT.
void nc_calc_size(const Window& w, RECT* rect);
int nc_hit_test(const Window& w, POINT screen);
void nc_paint(HWND window, bool active);

// The scroll-bar and menu-bar code draws its own parts of the frame: it
// installs a painter for the part's rectangle (window coordinates, in the
// window's context). Without one the part is filled with its colour.
using NcPartPainter = void (*)(HWND window, HDC window_dc, const Rect& part);
void set_window_scroll_bar_painter(NcPartPainter painter);
void set_menu_bar_painter(NcPartPainter painter);

// A press on a window's scroll bar (hit HTVSCROLL or HTHSCROLL, the point on
// the screen) goes to the scroll-bar code, which follows it to the release.
using NcScrollPress = void (*)(HWND window, int hit, POINT screen);
void set_window_scroll_bar_press(NcScrollPress press);
void nc_scroll_press(HWND window, int hit, POINT screen);
// The menu code tracks a window's menu bar and system menu: a press on the
// bar or the system box (hit HTMENU or HTSYSMENU, the point on the screen),
// the keyboard's way in (character 0 for Alt or F10 alone, else the
// character typed with Alt), and the window going away (its menus go too).
using NcMenuPress = void (*)(HWND window, int hit, POINT screen);
using NcMenuKey = void (*)(HWND window, UINT character);
using NcMenuGone = void (*)(HWND window);
void set_menu_bar_press(NcMenuPress press);
void set_menu_bar_key(NcMenuKey key);
void set_menu_window_gone(NcMenuGone gone);
void nc_menu_press(HWND window, int hit, POINT screen);
void nc_menu_key(HWND window, UINT character);
void nc_menu_window_gone(HWND window);

}  // namespace pnv::user
