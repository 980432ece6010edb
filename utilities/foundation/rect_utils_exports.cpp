// Rectangles in the suite's y-up convention: top is the larger y.
#include <algorithm>

#include "export_guard.h"
#include "utils.h"

namespace {

bool is_nonempty_y_up(const RECT& r) { return r.left < r.right && r.bottom < r.top; }

bool between_inclusive(INT16 value, INT16 a, INT16 b) { return std::min(a, b) <= value && value <= std::max(a, b); }

INT16 magnitude(int value) { return static_cast<INT16>(value < 0 ? -value : value); }

}  // namespace

extern "C" {

PNV_API BOOL UTLUNIONRECT(RECT FAR* a, const RECT FAR* b) noexcept {
  a->left = std::min(a->left, b->left);
  a->right = std::max(a->right, b->right);
  a->top = std::max(a->top, b->top);
  a->bottom = std::min(a->bottom, b->bottom);
  return is_nonempty_y_up(*a);
}

PNV_API BOOL UTLINTERSECTRECT(RECT FAR* a, const RECT FAR* b) noexcept {
  a->left = std::max(a->left, b->left);
  a->right = std::min(a->right, b->right);
  a->top = std::min(a->top, b->top);
  a->bottom = std::max(a->bottom, b->bottom);
  return is_nonempty_y_up(*a);
}

PNV_API BOOL UTLPTINRECT(const RECT FAR* rect, POINT point) noexcept {
  return rect->left <= point.x && point.x <= rect->right && between_inclusive(point.y, rect->top, rect->bottom);
}

PNV_API INT16 VRNFLIPRECTWIN(RECT FAR* rect) noexcept {
  const INT16 old_top = rect->top;
  rect->top = rect->bottom;
  rect->bottom = old_top;
  return old_top;
}

PNV_API RECT UTLGETCENTEREDSQUAREINRECT(const RECT FAR* rect) noexcept {
  const INT16 w = magnitude(rect->right - rect->left);
  const INT16 h = magnitude(rect->bottom - rect->top);
  const INT16 s = std::min(w, h);
  // C++ division truncates toward zero, as the halves must.
  const int dx = (s - w) / 2;
  const int dy = (s - h) / 2;
  // Inflating by a negative step shrinks a y-down rectangle; a y-up one
  // (top above bottom) needs the step the other way round to shrink too.
  const int top_step = rect->top <= rect->bottom ? dy : -dy;
  RECT square = *rect;
  square.left = static_cast<INT16>(rect->left - dx);
  square.right = static_cast<INT16>(rect->right + dx);
  square.top = static_cast<INT16>(rect->top - top_step);
  square.bottom = static_cast<INT16>(rect->bottom + top_step);
  return square;
}

}  // extern "C"
