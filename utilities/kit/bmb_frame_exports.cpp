// The kit's three-dimensional frame: a black outline without its corner
// pixels and a bevel of light and shadow lines.
#include "bmb.h"
#include "export_guard.h"
#include "win16.h"

namespace {

constexpr COLORREF kShadowPenColour = RGB(100, 100, 100);

void line(HDC dc, int x0, int y0, int x1, int y1) {
  MoveTo(dc, x0, y0);
  LineTo(dc, x1, y1);
}

// Left-and-top lines in first, bottom-and-right lines in second, i lines in.
void bevel_lines(HDC dc, const RECT& r, int depth, HGDIOBJ first, HGDIOBJ second) {
  for (int i = 0; i < depth; ++i) {
    SelectObject(dc, first);
    MoveTo(dc, r.left + i, r.bottom);
    LineTo(dc, r.left + i, r.top + i);
    LineTo(dc, r.right, r.top + i);
    SelectObject(dc, second);
    MoveTo(dc, r.left + i, r.bottom - i);
    LineTo(dc, r.right - i, r.bottom - i);
    LineTo(dc, r.right - i, r.top + i - 1);
  }
}

}  // namespace

extern "C" {

PNV_API void BMBDRAW3DFRAME(HDC dc, const RECT FAR* rect, WORD no_outline, INT16 depth, WORD bevel) noexcept {
  pnv::guarded([&] {
    if (rect == nullptr) return;
    RECT r = *rect;
    const HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    if (no_outline == 0) {
      --r.right;
      --r.bottom;
      line(dc, r.left + 1, r.top, r.right, r.top);
      line(dc, r.right, r.top + 1, r.right, r.bottom);
      line(dc, r.right - 1, r.bottom, r.left, r.bottom);
      line(dc, r.left, r.bottom - 1, r.left, r.top);
    }
    if (bevel != 0) {
      InflateRect(&r, -1, -1);
      const HPEN shadow = CreatePen(PS_SOLID, 1, kShadowPenColour);
      const HGDIOBJ light = GetStockObject(WHITE_PEN);
      if (depth > 0) bevel_lines(dc, r, depth, shadow, light);
      if (depth < 0) bevel_lines(dc, r, -depth, light, shadow);
      SelectObject(dc, GetStockObject(BLACK_PEN));
      if (shadow != 0) DeleteObject(shadow);
    }
    SelectObject(dc, old_pen);
  });
}

PNV_API void BMBDRAW3DBACKGROUND(HDC dc, const RECT FAR* rect, WORD pressed, WORD bevel) noexcept {
  BMBDRAW3DFRAME(dc, rect, 0, static_cast<INT16>(pressed != 0 ? 2 : -2), bevel);
}

}  // extern "C"
