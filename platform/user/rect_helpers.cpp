// The rectangle helpers. Right and bottom edges lie outside the rectangle;
// arithmetic wraps at 16 bits as the fields do.
#include <algorithm>

#include "user.h"

namespace {

INT16 w16(int v) { return static_cast<INT16>(v); }

bool empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

}  // namespace

extern "C" {

void SetRect(RECT FAR* rect, int left, int top, int right, int bottom) noexcept {
  if (rect != nullptr) *rect = RECT{w16(left), w16(top), w16(right), w16(bottom)};
}

void SetRectEmpty(RECT FAR* rect) noexcept {
  if (rect != nullptr) *rect = RECT{0, 0, 0, 0};
}

void CopyRect(RECT FAR* destination, const RECT FAR* source) noexcept {
  if (destination != nullptr && source != nullptr) *destination = *source;
}

void OffsetRect(RECT FAR* rect, int dx, int dy) noexcept {
  if (rect == nullptr) return;
  *rect = RECT{w16(rect->left + dx), w16(rect->top + dy), w16(rect->right + dx), w16(rect->bottom + dy)};
}

void InflateRect(RECT FAR* rect, int dx, int dy) noexcept {
  if (rect == nullptr) return;
  *rect = RECT{w16(rect->left - dx), w16(rect->top - dy), w16(rect->right + dx), w16(rect->bottom + dy)};
}

BOOL IntersectRect(RECT FAR* destination, const RECT FAR* a, const RECT FAR* b) noexcept {
  if (destination == nullptr || a == nullptr || b == nullptr) return FALSE;
  const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
               std::min(a->bottom, b->bottom)};
  if (empty(*a) || empty(*b) || empty(r)) {
    *destination = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *destination = r;
  return TRUE;
}

BOOL UnionRect(RECT FAR* destination, const RECT FAR* a, const RECT FAR* b) noexcept {
  if (destination == nullptr || a == nullptr || b == nullptr) return FALSE;
  if (empty(*a) && empty(*b)) {
    *destination = RECT{0, 0, 0, 0};
    return FALSE;
  }
  if (empty(*a)) {
    *destination = *b;
  } else if (empty(*b)) {
    *destination = *a;
  } else {
    *destination = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                        std::max(a->bottom, b->bottom)};
  }
  return TRUE;
}

BOOL SubtractRect(RECT FAR* destination, const RECT FAR* a, const RECT FAR* b) noexcept {
  if (destination == nullptr || a == nullptr || b == nullptr) return FALSE;
  RECT r = *a;
  RECT overlap;
  if (IntersectRect(&overlap, a, b)) {
    // Only a cut that leaves one rectangle changes it.
    if (overlap.top == r.top && overlap.bottom == r.bottom) {
      if (overlap.left == r.left)
        r.left = overlap.right;
      else if (overlap.right == r.right)
        r.right = overlap.left;
    } else if (overlap.left == r.left && overlap.right == r.right) {
      if (overlap.top == r.top)
        r.top = overlap.bottom;
      else if (overlap.bottom == r.bottom)
        r.bottom = overlap.top;
    }
  }
  if (empty(r)) {
    *destination = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *destination = r;
  return TRUE;
}

BOOL PtInRect(const RECT FAR* rect, POINT point) noexcept {
  if (rect == nullptr) return FALSE;
  return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

BOOL IsRectEmpty(const RECT FAR* rect) noexcept { return rect == nullptr || empty(*rect) ? TRUE : FALSE; }

BOOL EqualRect(const RECT FAR* a, const RECT FAR* b) noexcept {
  if (a == nullptr || b == nullptr) return FALSE;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

}  // extern "C"
