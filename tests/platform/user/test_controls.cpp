#include "test_controls.h"

namespace pnv::test {
namespace {

constexpr int kCheck = 0;  // extra word: the check state
constexpr int kState = 2;  // extra word: pressed

void label(HDC dc, HWND w, RECT r, UINT format) {
  char text[64];
  GetWindowText(w, text, sizeof text);
  const HFONT font = static_cast<HFONT>(SendMessage(GetParent(w), WM_GETFONT, 0, 0));
  const HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, text, -1, &r, format);
  if (old != 0) SelectObject(dc, old);
}

void line(HDC dc, int x0, int y0, int x1, int y1, COLORREF c) {
  const HPEN pen = CreatePen(PS_SOLID, 1, c);
  const HGDIOBJ old = SelectObject(dc, pen);
  MoveTo(dc, x0, y0);
  LineTo(dc, x1, y1);
  SelectObject(dc, old);
  DeleteObject(pen);
}

LRESULT CALLBACK button_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  const DWORD style = static_cast<DWORD>(GetWindowLong(w, GWL_STYLE));
  switch (m) {
    case WM_GETDLGCODE:
      return (style & 0x0F) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
    case BM_GETCHECK:
      return GetWindowWord(w, kCheck);
    case BM_SETCHECK:
      SetWindowWord(w, kCheck, wp);
      return 0;
    case BM_SETSTYLE:
      SetWindowLong(w, GWL_STYLE, static_cast<LONG>((style & ~0x0FUL) | (wp & 0x0F)));
      InvalidateRect(w, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN:
      SetWindowWord(w, kState, 1);
      SetCapture(w);
      return 0;
    case WM_LBUTTONUP:
      if (GetWindowWord(w, kState) != 0) {
        SetWindowWord(w, kState, 0);
        ReleaseCapture();
        ++stand_in_clicks();
        SendMessage(GetParent(w), WM_COMMAND, GetDlgCtrlID(w), MAKELPARAM(w, BN_CLICKED));
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(w, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(w, &ps);
      RECT r;
      GetClientRect(w, &r);
      // A Windows 3.1 push button: a black outline with open corners, a
      // grey face with a white and a grey bevel.
      const int t = (style & 0x0F) == BS_DEFPUSHBUTTON ? 2 : 1;
      const HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
      FillRect(dc, &r, face);
      DeleteObject(face);
      for (int i = 0; i < t; ++i) {
        line(dc, r.left + 1, r.top + i, r.right - 1, r.top + i, RGB(0, 0, 0));
        line(dc, r.left + 1, r.bottom - 1 - i, r.right - 1, r.bottom - 1 - i, RGB(0, 0, 0));
        line(dc, r.left + i, r.top + 1, r.left + i, r.bottom - 1, RGB(0, 0, 0));
        line(dc, r.right - 1 - i, r.top + 1, r.right - 1 - i, r.bottom - 1, RGB(0, 0, 0));
      }
      line(dc, r.left + t, r.top + t, r.right - t - 1, r.top + t, RGB(255, 255, 255));
      line(dc, r.left + t, r.top + t, r.left + t, r.bottom - t - 1, RGB(255, 255, 255));
      line(dc, r.left + t, r.bottom - t - 1, r.right - t, r.bottom - t - 1, GetSysColor(COLOR_BTNSHADOW));
      line(dc, r.right - t - 1, r.top + t, r.right - t - 1, r.bottom - t, GetSysColor(COLOR_BTNSHADOW));
      label(dc, w, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      if (GetFocus() == w) {
        RECT f = r;
        InflateRect(&f, -4, -4);
        DrawFocusRect(dc, &f);
      }
      EndPaint(w, &ps);
      return 0;
    }
    default:
      return DefWindowProc(w, m, wp, lp);
  }
}

LRESULT CALLBACK static_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(w, &ps);
      RECT r;
      GetClientRect(w, &r);
      label(dc, w, r, DT_LEFT);
      EndPaint(w, &ps);
      return 0;
    }
    default:
      return DefWindowProc(w, m, wp, lp);
  }
}

LRESULT CALLBACK swatch_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_LBUTTONDOWN:
      SetFocus(w);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(w, nullptr, TRUE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(w, &ps);
      RECT r;
      GetClientRect(w, &r);
      const HBRUSH fill = CreateSolidBrush(RGB(0, 128, 128));
      RECT inner = r;
      InflateRect(&inner, -2, -2);
      FillRect(dc, &inner, fill);
      DeleteObject(fill);
      if (GetFocus() == w) DrawFocusRect(dc, &r);
      EndPaint(w, &ps);
      return 0;
    }
    default:
      return DefWindowProc(w, m, wp, lp);
  }
}

void register_class(const char* name, WNDPROC proc, int extra, bool only_if_missing) {
  WNDCLASS wc{};
  if (GetClassInfo(0, name, &wc)) return;
  (void)only_if_missing;
  wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = extra;
  wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = name;
  RegisterClass(&wc);
}

}  // namespace

int& stand_in_clicks() {
  static int clicks = 0;
  return clicks;
}

void register_test_controls() {
  register_class("PnvSwatch", swatch_proc, 0, false);
  register_class("Button", button_proc, 4, true);
  register_class("Static", static_proc, 0, true);
}

}  // namespace pnv::test
