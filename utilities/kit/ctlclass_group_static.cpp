// Group boxes with an etched frame and plain static texts, both painted on
// the kit's face.
#include <string_view>

#include "ctlclass.h"
#include "ctlclass_state.h"
#include "ctlclass_text.h"
#include "export_guard.h"
#include "kit_shared.h"

using namespace pnv::utl::kit;

namespace {

constexpr int kCaptionSize = 64;  // 63 characters
constexpr int kStaticSize = 254;  // 253 characters
constexpr int kCaptionHeight = 20;

// " caption " at the top left, as wide as the caption and 10 more.
void draw_group_caption(HDC dc, HWND window, std::string_view text) {
  if (text.empty()) return;
  char padded[kCaptionSize + 2];
  padded[0] = ' ';
  const size_t n = text.copy(padded + 1, kCaptionSize - 1);
  padded[n + 1] = ' ';
  const std::string_view shown(padded, n + 2);
  const HFONT font = static_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0));
  const HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  const DWORD extent = GetTextExtent(dc, padded + 1, static_cast<int>(n));
  if (old != 0) SelectObject(dc, old);
  RECT client;
  GetClientRect(window, &client);
  RECT r{client.left, client.top, static_cast<INT16>(client.left + LOWORD(extent) + 10),
         static_cast<INT16>(client.top + kCaptionHeight)};
  draw_kit_text(dc, window, shown, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled_text_flags(window));
}

void paint_group(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  const KitBrushes& b = kit_brushes();
  RECT r;
  GetClientRect(window, &r);
  r.top += 10;
  r.left += 1;
  FrameRect(dc, &r, IsWindowEnabled(window) ? b.highlight : b.face);
  OffsetRect(&r, -1, -1);
  FrameRect(dc, &r, b.shadow);
  char text[kCaptionSize];
  const int n = window_text(window, text, sizeof text);
  draw_group_caption(dc, window, std::string_view(text, static_cast<size_t>(n)));
  EndPaint(window, &ps);
}

// A new caption is drawn over the old one at once, the top edge mended
// where the old caption was wider.
LRESULT set_group_text(HWND window, LPARAM lparam) {
  const LRESULT result = DefWindowProc(window, WM_SETTEXT, 0, lparam);
  HDC dc = GetDC(window);
  const KitBrushes& b = kit_brushes();
  RECT client;
  GetClientRect(window, &client);
  RECT strip{static_cast<INT16>(client.left + 2), client.top, static_cast<INT16>(client.right - 2),
             static_cast<INT16>(client.top + kCaptionHeight)};
  if (b.face != 0) FillRect(dc, &strip, b.face);
  const int y = client.top + 10;
  HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  HGDIOBJ old = SelectObject(dc, white);
  MoveTo(dc, strip.left, y);
  LineTo(dc, strip.right, y);
  SelectObject(dc, grey);
  MoveTo(dc, strip.left - 1, y - 1);
  LineTo(dc, strip.right - 1, y - 1);
  SelectObject(dc, old);
  DeleteObject(white);
  DeleteObject(grey);
  char text[kCaptionSize];
  const int n = window_text(window, text, sizeof text);
  draw_group_caption(dc, window, std::string_view(text, static_cast<size_t>(n)));
  ReleaseDC(window, dc);
  return result;
}

UINT static_alignment(HWND window) {
  switch (GetWindowLong(window, GWL_STYLE) & 15) {
    case SS_CENTER:
      return DT_CENTER;
    case SS_RIGHT:
      return DT_RIGHT;
    default:
      return DT_LEFT;
  }
}

void paint_static(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT r;
  GetClientRect(window, &r);
  // The text goes on the kit's face: lay the face first, so that a shorter
  // new text leaves nothing of the old one behind.
  const HBRUSH face = kit_brushes().face;
  if (face != 0) FillRect(dc, &r, face);
  char text[kStaticSize];
  const int n = window_text(window, text, sizeof text);
  draw_kit_text(dc, window, std::string_view(text, static_cast<size_t>(n)), r, static_alignment(window) | DT_WORDBREAK,
                enabled_text_flags(window));
  EndPaint(window, &ps);
}

}  // namespace

extern "C" {

PNV_API LRESULT CALLBACK CTLCLASS_GROUPCLASSPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return pnv::guarded(static_cast<LRESULT>(0), [&]() -> LRESULT {
    switch (message) {
      case WM_PAINT:
        if (!IsWindowVisible(window)) break;
        paint_group(window);
        return 0;
      case WM_SETTEXT:
        if (!IsWindowVisible(window)) break;
        return set_group_text(window, lparam);
      case WM_ENABLE:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
      default:
        break;
    }
    return call_previous(control_class_objects().previous.group, window, message, wparam, lparam);
  });
}

PNV_API LRESULT CALLBACK CTLCLASS_STATICCLASSPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return pnv::guarded(static_cast<LRESULT>(0), [&]() -> LRESULT {
    switch (message) {
      case WM_PAINT:
        if (!IsWindowVisible(window)) break;
        paint_static(window);
        return 0;
      case WM_ENABLE:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
      default:
        break;
    }
    return call_previous(control_class_objects().previous.text, window, message, wparam, lparam);
  });
}

}  // extern "C"
