#include "face_painter.h"

#include "style_painter.h"

#include <algorithm>

namespace pnv::user::controls {

void fill_colour(HDC dc, const RECT& rect, COLORREF colour) {
  style::fill_colour(dc, Rect{rect.left, rect.top, rect.right, rect.bottom}, colour);
}

void line_colour(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
  RECT r;
  if (y0 == y1)
    SetRect(&r, std::min(x0, x1), y0, std::max(x0, x1), y0 + 1);
  else
    SetRect(&r, x0, std::min(y0, y1), x0 + 1, std::max(y0, y1));
  fill_colour(dc, r, colour);
}

namespace {

// Highlight on the top and left, shadow on the bottom and right, `depth`
// pixels of shadow, inside `r`.
void bevel(HDC dc, const RECT& r, int highlight_depth, int shadow_depth) {
  const COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
  for (int i = 0; i < highlight_depth; ++i) {
    line_colour(dc, r.left + i, r.top + i, r.right - 1 - i, r.top + i, hi);
    line_colour(dc, r.left + i, r.top + i, r.left + i, r.bottom - 1 - i, hi);
  }
  for (int i = 0; i < shadow_depth; ++i) {
    line_colour(dc, r.left + i, r.bottom - 1 - i, r.right - i, r.bottom - 1 - i, sh);
    line_colour(dc, r.right - 1 - i, r.top + i, r.right - 1 - i, r.bottom - i, sh);
  }
}

}  // namespace

RECT draw_push_button(HDC dc, const RECT& rect, bool is_default, bool pressed) {
  const Rect label = style::push_button(dc, Rect{rect.left, rect.top, rect.right, rect.bottom}, pressed, is_default);
  RECT out;
  SetRect(&out, label.left, label.top, label.right, label.bottom);
  return out;
}

void draw_raised_box(HDC dc, const RECT& rect, bool pressed) {
  FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT inside = rect;
  InflateRect(&inside, -1, -1);
  fill_colour(dc, inside, GetSysColor(COLOR_BTNFACE));
  if (pressed) {
    const COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
    line_colour(dc, inside.left, inside.top, inside.right, inside.top, sh);
    line_colour(dc, inside.left, inside.top, inside.left, inside.bottom, sh);
  } else {
    bevel(dc, inside, 1, 2);
  }
}

void draw_check_mark_box(HDC dc, int x, int y, int size, UINT state, bool pressed) {
  RECT box;
  SetRect(&box, x, y, x + size, y + size);
  const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  FrameRect(dc, &box, black);
  RECT inside = box;
  InflateRect(&inside, -1, -1);
  if (pressed) {
    FrameRect(dc, &inside, black);
    InflateRect(&inside, -1, -1);
  }
  fill_colour(dc, inside, state == 2 ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW));
  if (state == 1) {
    // The cross from corner to corner of the box's inside.
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    const int n = inside.right - inside.left;
    for (int i = 0; i < n; ++i) {
      SetPixel(dc, inside.left + i, inside.top + i, ink);
      SetPixel(dc, inside.right - 1 - i, inside.top + i, ink);
    }
  }
}

void draw_radio_mark(HDC dc, int x, int y, int size, bool checked, bool pressed) {
  HPEN pen = CreatePen(PS_SOLID, pressed ? 2 : 1, GetSysColor(COLOR_WINDOWFRAME));
  HBRUSH fill = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, fill);
  Ellipse(dc, x, y, x + size, y + size);
  if (checked) {
    const int inset = std::max(3, size / 3);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, x + inset, y + inset, x + size - inset + 1, y + size - inset + 1);
  }
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(fill);
}

}  // namespace pnv::user::controls
