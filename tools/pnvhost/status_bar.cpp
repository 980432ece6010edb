/*
 * Draws and feeds the status bar. refresh_status_bar joins the two panel texts with a tab and sets
 * them as the window's text; the window procedure stores that and asks for a repaint, and paint
 * reads the text back and cuts it at the tab. The class must be registered before the bar is
 * created.
 */
#include "status_bar.h"

#include "ctlclass.h"
#include "host_state.h"
#include "status_text.h"
#include "window_helpers.h"

namespace pnv::host {
namespace {

constexpr const char* kClassName = "HostStatusBar";

// A sunken panel with its text, on the bar's face.
void draw_panel(HDC dc, const RECT& panel, const char* text, int length) {
  draw_bevel(dc, panel, CTLCLASS_GET3DSHADOWBRUSH(), CTLCLASS_GET3DHILITEBRUSH());
  RECT inside{static_cast<INT16>(panel.left + 4), static_cast<INT16>(panel.top + 1),
              static_cast<INT16>(panel.right - 4), static_cast<INT16>(panel.bottom - 1)};
  DrawText(dc, text, length, &inside, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void paint(HWND bar) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(bar, &ps);
  RECT r;
  GetClientRect(bar, &r);
  FillRect(dc, &r, CTLCLASS_GET3DFACEBRUSH());
  RECT line{r.left, r.top, r.right, static_cast<INT16>(r.top + 1)};
  FillRect(dc, &line, CTLCLASS_GET3DHILITEBRUSH());

  // The text holds the two panels' texts apart by a tab.
  char text[256] = "";
  const int length = GetWindowText(bar, text, sizeof text);
  // Without a tab split ends at length, so the first panel takes the whole text and the second
  // stays empty.
  int split = 0;
  while (split < length && text[split] != '\t') ++split;
  const HFONT old = static_cast<HFONT>(SelectObject(dc, CTLCLASS_GETDIALOGFONT()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  // The left panel gets three fifths: in a bar 500 wide middle is 300, and the panels run from 3
  // to 298 and from 302 to 497.
  const auto middle = static_cast<INT16>(r.left + (r.right - r.left) * 3 / 5);
  const auto top = static_cast<INT16>(r.top + 3);
  const auto bottom = static_cast<INT16>(r.bottom - 2);
  draw_panel(dc, RECT{static_cast<INT16>(r.left + 3), top, static_cast<INT16>(middle - 2), bottom}, text, split);
  const char* view = split < length ? text + split + 1 : "";
  // The length -1 lets DrawText find the end itself, as this part runs to the closing null.
  draw_panel(dc, RECT{static_cast<INT16>(middle + 2), top, static_cast<INT16>(r.right - 3), bottom}, view, -1);
  SelectObject(dc, old);
  EndPaint(bar, &ps);
}

LRESULT CALLBACK status_proc(HWND bar, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      paint(bar);
      return 0;
    case WM_ERASEBKGND:
      // paint fills the whole client area, so erasing it first would only flicker.
      return 1;
    case WM_SETTEXT: {
      // The text must be stored before the repaint, which reads it with GetWindowText.
      const LRESULT r = DefWindowProc(bar, message, wparam, lparam);
      InvalidateRect(bar, nullptr, FALSE);
      return r;
    }
    default:
      return DefWindowProc(bar, message, wparam, lparam);
  }
}

}  // namespace

bool register_status_bar(HINSTANCE instance) { return register_window_class(instance, kClassName, status_proc); }

HWND create_status_bar(HWND parent, HINSTANCE instance) {
  // Only the height is final here; place_status_bar gives the place and width.
  return CreateWindow(kClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, kStatusBarHeight, parent, 0, instance, nullptr);
}

void place_status_bar(HWND bar, int client_width, int client_height) {
  MoveWindow(bar, 0, client_height - kStatusBarHeight, client_width, kStatusBarHeight, TRUE);
}

void refresh_status_bar() {
  const HostState& s = host();
  if (s.status_bar == 0) return;
  const StatusTexts texts = picture_status_texts(s.picture, s.picture_path, s.status_formats, s.picture_date);
  const std::string text = texts.readout + "\t" + texts.view;
  SetWindowText(s.status_bar, text.c_str());
}

}  // namespace pnv::host
