// Frames and captions in the Windows 3.1 look. A sizing frame (WS_THICKFRAME)
// is a black line, a band of the border colour and a black line; a dialog
// frame (DS_MODALFRAME, or WS_DLGFRAME without WS_BORDER) is the same with a
// band of the caption colour; WS_BORDER alone is one black line. The caption
// sits inside the frame with a black line under it.
#include "nonclient.h"

#include <string>

#include "dispatch.h"
#include "style_painter.h"
#include "system_brushes.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

int metric(int index) { return GetSystemMetrics(index); }

int frame_width(FrameKind kind) {
  switch (kind) {
    case FrameKind::kThick:
      return metric(SM_CXFRAME);
    case FrameKind::kDialog:
      return metric(SM_CXDLGFRAME);
    case FrameKind::kBorder:
      return metric(SM_CXBORDER);
    default:
      return 0;
  }
}

int caption_height() { return metric(SM_CYCAPTION) - metric(SM_CYBORDER); }

}  // namespace

bool has_caption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

FrameKind frame_kind(DWORD style, DWORD ex_style) {
  if ((style & WS_THICKFRAME) != 0) return FrameKind::kThick;
  if ((ex_style & WS_EX_DLGMODALFRAME) != 0 || (style & WS_CAPTION) == WS_DLGFRAME) return FrameKind::kDialog;
  if ((style & WS_BORDER) != 0) return FrameKind::kBorder;
  return FrameKind::kNone;
}

FrameInsets frame_insets(DWORD style, DWORD ex_style, bool menu) {
  const int f = frame_width(frame_kind(style, ex_style));
  FrameInsets in{f, f, f, f};
  if (has_caption(style)) in.top += caption_height();
  if (menu && (style & WS_CHILD) == 0) in.top += metric(SM_CYMENU);
  if ((style & WS_VSCROLL) != 0) in.right += metric(SM_CXVSCROLL);
  if ((style & WS_HSCROLL) != 0) in.bottom += metric(SM_CYHSCROLL);
  return in;
}

FrameLayout frame_layout(const Window& w) {
  FrameLayout l;
  l.frame = frame_width(frame_kind(w.style, w.ex_style));
  const int width = w.rect.width();
  int top = l.frame;
  if (has_caption(w.style)) {
    l.caption = Rect{l.frame, l.frame, width - l.frame, l.frame + caption_height() - 1};
    const int box = metric(SM_CXSIZE);
    int right = l.caption.right;
    if ((w.style & WS_SYSMENU) != 0) {
      l.system_box = Rect{l.caption.left, l.caption.top, l.caption.left + box, l.caption.bottom};
      l.caption.left = l.system_box.right;
    }
    // WS_MINIMIZEBOX and WS_MAXIMIZEBOX share bits with WS_GROUP and
    // WS_TABSTOP: only top-level windows have the boxes.
    if (!w.is_child() && (w.style & WS_MAXIMIZEBOX) != 0) {
      l.maximize_box = Rect{right - box, l.caption.top, right, l.caption.bottom};
      right = l.maximize_box.left;
    }
    if (!w.is_child() && (w.style & WS_MINIMIZEBOX) != 0) {
      l.minimize_box = Rect{right - box, l.caption.top, right, l.caption.bottom};
      right = l.minimize_box.left;
    }
    l.caption.right = right;
    top += caption_height();
  }
  if (w.menu != 0 && !w.is_child()) l.menu_bar = Rect{l.frame, top, width - l.frame, top + metric(SM_CYMENU)};
  return l;
}

void nc_calc_size(const Window& w, RECT* rect) {
  if (w.minimized) {
    rect->right = rect->left;
    rect->bottom = rect->top;
    return;
  }
  const FrameInsets in = frame_insets(w.style, w.ex_style, w.menu != 0);
  rect->left = static_cast<INT16>(rect->left + in.left);
  rect->top = static_cast<INT16>(rect->top + in.top);
  rect->right = static_cast<INT16>(std::max<int>(rect->left, rect->right - in.right));
  rect->bottom = static_cast<INT16>(std::max<int>(rect->top, rect->bottom - in.bottom));
}

int nc_hit_test(const Window& w, POINT screen) {
  const Rect outer = window_on_screen(w);
  if (!outer.contains(screen.x, screen.y)) return HTNOWHERE;
  const Rect client = client_on_screen(w);
  if (client.contains(screen.x, screen.y)) return HTCLIENT;
  if (w.minimized) return HTCAPTION;
  const int x = screen.x - outer.left;
  const int y = screen.y - outer.top;
  const FrameLayout l = frame_layout(w);
  const FrameKind kind = frame_kind(w.style, w.ex_style);
  if (kind == FrameKind::kThick &&
      (x < l.frame || y < l.frame || x >= outer.width() - l.frame || y >= outer.height() - l.frame)) {
    const int corner = metric(SM_CXSIZE);
    const bool left = x < corner, right = x >= outer.width() - corner;
    const bool top = y < corner, bottom = y >= outer.height() - corner;
    if (top && left) return HTTOPLEFT;
    if (top && right) return HTTOPRIGHT;
    if (bottom && left) return HTBOTTOMLEFT;
    if (bottom && right) return HTBOTTOMRIGHT;
    if (x < l.frame) return HTLEFT;
    if (x >= outer.width() - l.frame) return HTRIGHT;
    if (y < l.frame) return HTTOP;
    return HTBOTTOM;
  }
  if (l.system_box.contains(x, y)) return HTSYSMENU;
  if (l.minimize_box.contains(x, y)) return HTMINBUTTON;
  if (l.maximize_box.contains(x, y)) return HTMAXBUTTON;
  if (!l.caption.empty() && y >= l.caption.top && y < l.caption.bottom + 1 && x >= l.frame &&
      x < outer.width() - l.frame)
    return HTCAPTION;
  if (l.menu_bar.contains(x, y)) return HTMENU;
  const Rect c{client.left - outer.left, client.top - outer.top, client.right - outer.left, client.bottom - outer.top};
  if ((w.style & WS_VSCROLL) != 0 && x >= c.right && y >= c.top && y < c.bottom) return HTVSCROLL;
  if ((w.style & WS_HSCROLL) != 0 && y >= c.bottom && x >= c.left && x < c.right) return HTHSCROLL;
  if ((w.style & WS_VSCROLL) != 0 && (w.style & WS_HSCROLL) != 0 && x >= c.right && y >= c.bottom) return HTGROWBOX;
  return HTBORDER;
}

namespace {

void paint_frame(HDC dc, const Window& w, FrameKind kind, int f, bool active) {
  const Rect all{0, 0, w.rect.width(), w.rect.height()};
  if (kind == FrameKind::kNone) return;
  style::frame(dc, all, COLOR_WINDOWFRAME);
  if (kind == FrameKind::kBorder || f < 2) return;
  const int band = kind == FrameKind::kThick ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                             : (active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  const Rect inside{1, 1, all.right - 1, all.bottom - 1};
  style::frame(dc, inside, band, f - 2);
  style::frame(dc, Rect{f - 1, f - 1, all.right - f + 1, all.bottom - f + 1}, COLOR_WINDOWFRAME);
  if (kind == FrameKind::kThick) {
    // The sizing frame's corner marks.
    const int c = GetSystemMetrics(SM_CXSIZE) + 1;
    auto tick = [&](int x, int y, int wdt, int hgt) {
      style::fill(dc, Rect{x, y, x + wdt, y + hgt}, COLOR_WINDOWFRAME);
    };
    tick(c, 0, 1, f);
    tick(all.right - c - 1, 0, 1, f);
    tick(c, all.bottom - f, 1, f);
    tick(all.right - c - 1, all.bottom - f, 1, f);
    tick(0, c, f, 1);
    tick(all.right - f, c, f, 1);
    tick(0, all.bottom - c - 1, f, 1);
    tick(all.right - f, all.bottom - c - 1, f, 1);
  }
}

void paint_caption(HDC dc, const Window& w, const FrameLayout& l, bool active) {
  const Rect band{l.frame, l.caption.top, w.rect.width() - l.frame, l.caption.bottom};
  style::fill(dc, band, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  style::fill(dc, Rect{band.left, band.bottom, band.right, band.bottom + 1}, COLOR_WINDOWFRAME);
  if (!l.system_box.empty()) {
    style::system_box(dc, l.system_box);
    style::fill(dc, Rect{l.system_box.right, band.top, l.system_box.right + 1, band.bottom}, COLOR_WINDOWFRAME);
  }
  if (!l.maximize_box.empty())
    style::caption_button(dc, l.maximize_box, w.maximized ? style::Arrow::kDown : style::Arrow::kUp, false);
  if (!l.minimize_box.empty()) {
    style::caption_button(dc, l.minimize_box, style::Arrow::kDown, false);
    style::fill(dc, Rect{l.minimize_box.left - 1, band.top, l.minimize_box.left, band.bottom}, COLOR_WINDOWFRAME);
  } else if (!l.maximize_box.empty()) {
    style::fill(dc, Rect{l.maximize_box.left - 1, band.top, l.maximize_box.left, band.bottom}, COLOR_WINDOWFRAME);
  }
  RECT text;
  SetRect(&text, l.caption.left + 1, l.caption.top, l.caption.right - 1, l.caption.bottom);
  const HGDIOBJ old_font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  DrawText(dc, w.text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old_font);
}

NcPartPainter g_scroll_bar_painter = nullptr;
NcPartPainter g_menu_bar_painter = nullptr;

}  // namespace

void set_window_scroll_bar_painter(NcPartPainter painter) { g_scroll_bar_painter = painter; }

namespace {
NcScrollPress g_scroll_press = nullptr;
}  // namespace

void set_window_scroll_bar_press(NcScrollPress press) { g_scroll_press = press; }

void nc_scroll_press(HWND window, int hit, POINT screen) {
  if (g_scroll_press != nullptr) g_scroll_press(window, hit, screen);
}
void set_menu_bar_painter(NcPartPainter painter) { g_menu_bar_painter = painter; }

namespace {
NcMenuPress g_menu_press = nullptr;
NcMenuKey g_menu_key = nullptr;
NcMenuGone g_menu_gone = nullptr;
}  // namespace

void set_menu_bar_press(NcMenuPress press) { g_menu_press = press; }
void set_menu_bar_key(NcMenuKey key) { g_menu_key = key; }
void set_menu_window_gone(NcMenuGone gone) { g_menu_gone = gone; }
void nc_menu_press(HWND window, int hit, POINT screen) {
  if (g_menu_press != nullptr) g_menu_press(window, hit, screen);
}
void nc_menu_key(HWND window, UINT character) {
  if (g_menu_key != nullptr) g_menu_key(window, character);
}
void nc_menu_window_gone(HWND window) {
  if (g_menu_gone != nullptr) g_menu_gone(window);
}

void nc_paint(HWND handle, bool active) {
  const Window* w = find_window(handle);
  if (w == nullptr || w->minimized) return;
  const HDC dc = GetWindowDC(handle);
  if (dc == 0) return;
  const FrameKind kind = frame_kind(w->style, w->ex_style);
  const FrameLayout l = frame_layout(*w);
  paint_frame(dc, *w, kind, l.frame, active);
  if (has_caption(w->style)) paint_caption(dc, *w, l, active);
  if (!l.menu_bar.empty()) {
    if (g_menu_bar_painter != nullptr) {
      g_menu_bar_painter(handle, dc, l.menu_bar);
    } else {
      style::fill(dc, l.menu_bar, COLOR_MENU);
    }
  }
  const Rect c{w->client.left, w->client.top, w->client.right, w->client.bottom};
  const bool v = (w->style & WS_VSCROLL) != 0, h = (w->style & WS_HSCROLL) != 0;
  const Rect vbar{c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom};
  const Rect hbar{c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
  if (v) g_scroll_bar_painter ? g_scroll_bar_painter(handle, dc, vbar) : style::fill(dc, vbar, COLOR_SCROLLBAR);
  if (h) g_scroll_bar_painter ? g_scroll_bar_painter(handle, dc, hbar) : style::fill(dc, hbar, COLOR_SCROLLBAR);
  if (v && h) style::fill(dc, Rect{vbar.left, hbar.top, vbar.right, hbar.bottom}, COLOR_BTNFACE);
  ReleaseDC(handle, dc);
}

}  // namespace pnv::user
