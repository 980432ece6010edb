// List items in the system colours, and the close box of the kit's tool
// windows.
#include "export_guard.h"
#include "kit_shared.h"
#include "utlwin.h"
#include "win16.h"

using namespace pnv::utl::kit;

namespace {

void fill_background(HDC dc, const RECT& r, bool selected) {
  const HBRUSH brush = CreateSolidBrush(GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (brush == 0) return;
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

COLORREF text_colour(bool selected, bool disabled, const COLORREF* colour) {
  if (selected) return GetSysColor(COLOR_HIGHLIGHTTEXT);
  if (disabled) return GetSysColor(COLOR_GRAYTEXT);
  return colour != nullptr ? *colour : GetSysColor(COLOR_WINDOWTEXT);
}

// Selects brush and pen for one rectangle of the close box.
void box(HDC dc, HGDIOBJ brush, HGDIOBJ pen, int left, int top, int right, int bottom) {
  SelectObject(dc, brush);
  SelectObject(dc, pen);
  Rectangle(dc, left, top, right, bottom);
}

}  // namespace

extern "C" {

PNV_API void UTLDRAWBACKGROUNDRECT(HDC dc, const RECT FAR* rect, WORD selected) noexcept {
  pnv::guarded([&] {
    if (rect != nullptr) fill_background(dc, *rect, selected != 0);
  });
}

PNV_API COLORREF UTLDRAWCOLOREDWINDOWTEXT(HDC dc, const RECT FAR* rect, LPCSTR text, WORD selected, WORD disabled,
                                          const COLORREF FAR* colour) noexcept {
  return pnv::guarded(static_cast<COLORREF>(0), [&]() -> COLORREF {
    if (rect == nullptr) return 0;
    fill_background(dc, *rect, selected != 0);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF old_colour = SetTextColor(dc, text_colour(selected != 0, disabled != 0, colour));
    const int length = text != nullptr ? lstrlen(text) : 0;
    if (selected != 0 && disabled != 0) {
      const HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHTTEXT));
      GrayString(dc, brush, nullptr, reinterpret_cast<LPARAM>(text), length, rect->left, rect->top, 0, 0);
      if (brush != 0) DeleteObject(brush);
    } else if (length > 0) {
      TextOut(dc, rect->left, rect->top, text, length);
    }
    SetBkMode(dc, old_mode);
    SetTextColor(dc, old_colour);
    return old_colour;
  });
}

PNV_API COLORREF UTLDRAWWINDOWTEXT(HDC dc, const RECT FAR* rect, LPCSTR text, WORD selected, WORD disabled) noexcept {
  return UTLDRAWCOLOREDWINDOWTEXT(dc, rect, text, selected, disabled, nullptr);
}

PNV_API void UTLDRAWCLOSEBOX(HDC dc, const RECT FAR* rect, WORD pressed) noexcept {
  pnv::guarded([&] {
    if (rect == nullptr) return;
    const RECT& r = *rect;
    const KitBrushes& brushes = kit_brushes();
    const int m = (r.top + r.bottom) / 2;
    const HGDIOBJ black = GetStockObject(BLACK_PEN);
    const HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const HGDIOBJ old_pen = SelectObject(dc, black);
    box(dc, pressed ? brushes.shadow : brushes.face, black, r.left - 1, r.top - 1, r.right, r.bottom + 1);
    box(dc, brushes.shadow, GetStockObject(NULL_PEN), r.left + 2, m - 1, r.right - 1, m + 3);
    if (pressed)
      box(dc, brushes.shadow, GetStockObject(WHITE_PEN), r.left + 1, m - 2, r.right - 3, m + 1);
    else
      box(dc, brushes.highlight, black, r.left + 1, m - 2, r.right - 3, m + 1);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
  });
}

}  // extern "C"
