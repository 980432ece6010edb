#include "style_painter.h"

#include <algorithm>

#include "display.h"
#include "system_brushes.h"

namespace pnv::user::style {
namespace {

RECT to_rect(const Rect& r) {
  RECT out;
  SetRect(&out, r.left, r.top, r.right, r.bottom);
  return out;
}

void bar(HDC dc, int x, int y, int w, int h, int colour_index) { fill(dc, Rect{x, y, x + w, y + h}, colour_index); }

void bevel(HDC dc, const Rect& r, int depth, int top_left, int bottom_right) {
  for (int i = 0; i < depth; ++i) {
    const Rect q{r.left + i, r.top + i, r.right - i, r.bottom - i};
    if (q.empty()) return;
    bar(dc, q.left, q.top, q.width() - 1, 1, top_left);
    bar(dc, q.left, q.top, 1, q.height() - 1, top_left);
    bar(dc, q.left, q.bottom - 1, q.width(), 1, bottom_right);
    bar(dc, q.right - 1, q.top, 1, q.height(), bottom_right);
  }
}

}  // namespace

void fill(HDC dc, const Rect& r, int colour_index) {
  if (r.empty()) return;
  const RECT rc = to_rect(r);
  FillRect(dc, &rc, sys_brush(colour_index));
}

void fill_colour(HDC dc, const Rect& r, COLORREF colour) {
  if (r.empty()) return;
  const RECT rc = to_rect(r);
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rc, brush);
  DeleteObject(brush);
}

void frame(HDC dc, const Rect& r, int colour_index, int thickness) {
  for (int i = 0; i < thickness; ++i) {
    const Rect q{r.left + i, r.top + i, r.right - i, r.bottom - i};
    if (q.empty()) return;
    const RECT rc = to_rect(q);
    FrameRect(dc, &rc, sys_brush(colour_index));
  }
}

void raised(HDC dc, const Rect& r, int depth) { bevel(dc, r, depth, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW); }

void sunken(HDC dc, const Rect& r, int depth) { bevel(dc, r, depth, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT); }

Rect push_button(HDC dc, const Rect& r, bool pressed, bool default_button) {
  if (r.width() < 4 || r.height() < 4) {
    fill(dc, r, COLOR_BTNFACE);
    return r;
  }
  const int outline = default_button ? 2 : 1;
  // The outline's four corner pixels stay as they were: Windows 3.1 buttons
  // have rounded corners.
  bar(dc, r.left + 1, r.top, r.width() - 2, outline, COLOR_WINDOWFRAME);
  bar(dc, r.left + 1, r.bottom - outline, r.width() - 2, outline, COLOR_WINDOWFRAME);
  bar(dc, r.left, r.top + 1, outline, r.height() - 2, COLOR_WINDOWFRAME);
  bar(dc, r.right - outline, r.top + 1, outline, r.height() - 2, COLOR_WINDOWFRAME);
  const Rect face{r.left + outline, r.top + outline, r.right - outline, r.bottom - outline};
  fill(dc, face, COLOR_BTNFACE);
  if (pressed) {
    bar(dc, face.left, face.top, face.width(), 1, COLOR_BTNSHADOW);
    bar(dc, face.left, face.top, 1, face.height(), COLOR_BTNSHADOW);
    return Rect{face.left + 2, face.top + 2, face.right, face.bottom};
  }
  bevel(dc, face, 2, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
  return Rect{face.left + 2, face.top + 2, face.right - 2, face.bottom - 2};
}

void arrow(HDC dc, const Rect& r, Arrow direction, int colour_index) {
  const bool vertical = direction == Arrow::kUp || direction == Arrow::kDown;
  const int span = vertical ? r.width() : r.height();
  const int height = std::max(1, std::min((span + 1) / 2 - 1, vertical ? r.height() : r.width()) - 1);
  const int cx = r.left + r.width() / 2;
  const int cy = r.top + r.height() / 2;
  for (int i = 0; i < height; ++i) {
    // Row i of the triangle, from its tip.
    const int half = i;
    switch (direction) {
      case Arrow::kUp:
        bar(dc, cx - half, cy - height / 2 + i, 2 * half + 1, 1, colour_index);
        break;
      case Arrow::kDown:
        bar(dc, cx - half, cy + (height - 1) / 2 - i, 2 * half + 1, 1, colour_index);
        break;
      case Arrow::kLeft:
        bar(dc, cx - height / 2 + i, cy - half, 1, 2 * half + 1, colour_index);
        break;
      case Arrow::kRight:
        bar(dc, cx + (height - 1) / 2 - i, cy - half, 1, 2 * half + 1, colour_index);
        break;
    }
  }
}

void system_box(HDC dc, const Rect& r) {
  fill(dc, r, COLOR_BTNFACE);
  // The "space bar": a white bar with a black shadow, in the middle.
  const int w = std::max(3, r.width() * 7 / 12);
  const int x = r.left + (r.width() - w) / 2;
  const int y = r.top + r.height() / 2 - 1;
  bar(dc, x + 1, y + 1, w, 3, COLOR_WINDOWFRAME);
  bar(dc, x, y, w, 3, COLOR_BTNHIGHLIGHT);
  frame(dc, Rect{x, y, x + w, y + 3}, COLOR_WINDOWFRAME);
}

void caption_button(HDC dc, const Rect& r, Arrow direction, bool pressed) {
  fill(dc, r, COLOR_BTNFACE);
  if (pressed) {
    bevel(dc, r, 1, COLOR_BTNSHADOW, COLOR_BTNFACE);
  } else {
    bevel(dc, r, 2, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
  }
  const int inset = r.width() / 4;
  Rect glyph{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
  if (pressed) glyph = raster::offset(glyph, 1, 1);
  arrow(dc, glyph, direction, COLOR_BTNTEXT);
}

void focus_rect(HDC dc, const Rect& r) {
  if (r.empty()) return;
  // The outline's pixels on one colour of a checkerboard, each inverted
  // once, so that drawing it again restores the pixels.
  const int parity = (r.left + r.top) & 1;
  auto dot = [&](int x, int y) {
    if (((x + y) & 1) != parity) return;
    const RECT px{static_cast<INT16>(x), static_cast<INT16>(y), static_cast<INT16>(x + 1), static_cast<INT16>(y + 1)};
    InvertRect(dc, &px);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    if (r.height() > 1) dot(x, r.bottom - 1);
  }
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.width() > 1) dot(r.right - 1, y);
  }
}

}  // namespace pnv::user::style
