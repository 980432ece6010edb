#include "meter_bar.h"

#include <algorithm>

#include "gdi.h"
#include "kernel.h"
#include "meter_slots.h"
#include "user.h"

namespace pnv::utl::screens {
namespace {

constexpr char kOldProcProperty[] = "PnvMeterBarProc";

void paint_bar(HWND bar) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(bar, &paint);
  const MeterSlot* slot = meter_of_window(GetParent(bar));
  RECT area;
  GetClientRect(bar, &area);
  const HFONT font = static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0));
  const HGDIOBJ old_font = font != 0 ? SelectObject(dc, font) : 0;
  draw_meter_bar(dc, area, slot != nullptr && slot->shown_percent >= 0 ? slot->shown_percent : 0);
  if (old_font != 0) SelectObject(dc, old_font);
  EndPaint(bar, &paint);
}

// The bar is a static control of the dialog; it keeps its class for the
// dialog manager's sake and paints the bar instead of its text.
LRESULT CALLBACK bar_proc(HWND bar, UINT message, WPARAM wparam, LPARAM lparam) {
  // Procedure tokens fit the property's 16 bits.
  const LONG old = GetProp(bar, kOldProcProperty);
  switch (message) {
    case WM_PAINT:
      paint_bar(bar);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the painting covers the whole area
    case WM_DESTROY:
      SetWindowLong(bar, GWL_WNDPROC, old);
      RemoveProp(bar, kOldProcProperty);
      break;
    default:
      break;
  }
  return CallWindowProc(reinterpret_cast<WNDPROC>(static_cast<uintptr_t>(old)), bar, message, wparam, lparam);
}

}  // namespace

void draw_meter_bar(HDC dc, const RECT& area, int16_t percent) {
  const int shown = std::clamp<int>(percent, 0, 100);
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  char text[8];
  const int length = wsprintf(text, "%3d%%", shown);
  RECT text_area = area;
  const int old_mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF old_colour = SetTextColor(dc, RGB(0, 0, 0));
  DrawText(dc, text, length, &text_area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SetTextColor(dc, old_colour);
  SetBkMode(dc, old_mode);
  RECT filled = area;
  filled.right = static_cast<INT16>(area.left + (area.right - area.left - 1) * shown / 100);
  if (filled.right > filled.left) InvertRect(dc, &filled);
}

void take_over_meter_bar(HWND bar) {
  if (bar == 0) return;
  const LONG old = SetWindowLong(bar, GWL_WNDPROC, PNV_PROC_LONG(bar_proc));
  SetProp(bar, kOldProcProperty, static_cast<HANDLE>(old));
}

}  // namespace pnv::utl::screens
