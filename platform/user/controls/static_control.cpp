// The system's "Static" class: texts, icons, rectangles and frames. A static
// control never takes the mouse: it is transparent to hit-testing, so clicks
// on a label reach the window below it (the dialog).
#include "class_registry.h"
#include "control_common.h"
#include "face_painter.h"

namespace pnv::user::controls {

namespace {

// Window bytes: word 0 the font, word 2 the icon.
constexpr int kStaticFontWord = 0;
constexpr int kStaticIconWord = 2;
constexpr int kStaticExtraBytes = 4;

UINT kind_of(HWND s) { return static_cast<UINT>(GetWindowLong(s, GWL_STYLE) & 0x0F); }

bool is_text(UINT kind) {
  return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP;
}

UINT text_format(UINT kind, DWORD style) {
  UINT format = DT_EXPANDTABS;
  switch (kind) {
    case SS_CENTER:
      format |= DT_CENTER | DT_WORDBREAK;
      break;
    case SS_RIGHT:
      format |= DT_RIGHT | DT_WORDBREAK;
      break;
    case SS_SIMPLE:
      format = DT_SINGLELINE | DT_NOCLIP;
      break;
    case SS_LEFTNOWORDWRAP:
      break;
    default:
      format |= DT_LEFT | DT_WORDBREAK;
      break;
  }
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  return format;
}

void paint_text(HWND s, HDC dc, UINT kind) {
  RECT client;
  GetClientRect(s, &client);
  HBRUSH background = ask_parent_colours(s, dc, CTLCOLOR_STATIC);
  if (background != 0) FillRect(dc, &client, background);
  const HFONT previous = select_control_font(s, kStaticFontWord, dc);
  char text[1024];
  const int length = GetWindowText(s, text, sizeof text);
  if (!IsWindowEnabled(s)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, text, length, &client, text_format(kind, static_cast<DWORD>(GetWindowLong(s, GWL_STYLE))));
  if (previous != 0) SelectObject(dc, previous);
}

void paint_shape(HWND s, HDC dc, UINT kind) {
  RECT client;
  GetClientRect(s, &client);
  int colour_index = COLOR_WINDOWFRAME;
  if (kind == SS_GRAYRECT || kind == SS_GRAYFRAME) colour_index = COLOR_BACKGROUND;
  if (kind == SS_WHITERECT || kind == SS_WHITEFRAME) colour_index = COLOR_WINDOW;
  HBRUSH brush = CreateSolidBrush(GetSysColor(colour_index));
  if (kind <= SS_WHITERECT)
    FillRect(dc, &client, brush);
  else
    FrameRect(dc, &client, brush);
  DeleteObject(brush);
}

void paint_icon(HWND s, HDC dc) {
  RECT client;
  GetClientRect(s, &client);
  HBRUSH background = ask_parent_colours(s, dc, CTLCOLOR_STATIC);
  if (background != 0) FillRect(dc, &client, background);
  const auto icon = static_cast<HICON>(GetWindowWord(s, kStaticIconWord));
  if (icon != 0) DrawIcon(dc, 0, 0, icon);
}

void paint(HWND s, HDC dc) {
  const UINT kind = kind_of(s);
  if (is_text(kind))
    paint_text(s, dc, kind);
  else if (kind == SS_ICON)
    paint_icon(s, dc);
  else if (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME)
    paint_shape(s, dc, kind);
}

// An icon control's text names the icon in the program's resources; the
// control takes the icon's size.
void load_named_icon(HWND s, const CREATESTRUCT* cs) {
  if (cs == nullptr || cs->lpszName == nullptr) return;
  LPCSTR name = cs->lpszName;
  char ordinal[8];
  // A template gives a resource number as 0xFF then the number.
  if (static_cast<unsigned char>(name[0]) == 0xFF) {
    const WORD number =
        static_cast<WORD>(static_cast<unsigned char>(name[1]) | (static_cast<unsigned char>(name[2]) << 8));
    wsprintf(ordinal, "#%u", number);
    name = ordinal;
  }
  const HICON icon = LoadIcon(cs->hInstance, name);
  SetWindowWord(s, kStaticIconWord, icon);
  if (icon != 0) SetWindowPos(s, 0, 0, 0, 32, 32, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HICON set_icon(HWND s, HICON icon) {
  const auto previous = static_cast<HICON>(GetWindowWord(s, kStaticIconWord));
  SetWindowWord(s, kStaticIconWord, icon);
  InvalidateRect(s, nullptr, TRUE);
  return previous;
}

}  // namespace

LRESULT CALLBACK static_proc(HWND s, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      if (kind_of(s) == SS_ICON) load_named_icon(s, reinterpret_cast<const CREATESTRUCT*>(lparam));
      return 0;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(s, &ps);
      if (dc != 0) paint(s, dc);
      EndPaint(s, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // painting fills the whole control
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_SETTEXT: {
      if (kind_of(s) == SS_ICON) return TRUE;  // an icon control shows no text
      const LRESULT r = DefWindowProc(s, message, wparam, lparam);
      InvalidateRect(s, nullptr, TRUE);
      return r;
    }
    case WM_ENABLE:
      InvalidateRect(s, nullptr, TRUE);
      return 0;
    case WM_SETFONT:
      SetWindowWord(s, kStaticFontWord, wparam);
      if (LOWORD(lparam)) InvalidateRect(s, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return GetWindowWord(s, kStaticFontWord);
    case STM_SETICON:
      return set_icon(s, static_cast<HICON>(wparam));
    case STM_GETICON:
      return GetWindowWord(s, kStaticIconWord);
    default:
      break;
  }
  return DefWindowProc(s, message, wparam, lparam);
}

namespace {

WNDCLASS static_class() {
  WNDCLASS wc{};
  wc.style = 0;
  wc.lpfnWndProc = static_proc;
  wc.cbWndExtra = kStaticExtraBytes;
  wc.lpszClassName = "Static";
  return wc;
}

const SystemClass s_static_class(static_class());

}  // namespace

}  // namespace pnv::user::controls
