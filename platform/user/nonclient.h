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

}  // namespace pnv::user
