// The slider's window procedure and painting, and the exports that set and
// read it by dialog and control id.
#include <cstdint>

#include "ctlclass.h"
#include "export_guard.h"
#include "slider.h"
#include "slider_model.h"

using namespace pnv::utl::kit;

namespace {

// One drag at a time: the mouse capture allows no other.
bool g_dragging = false;

SliderValues values_of(HWND window) {
  return SliderValues{static_cast<int16_t>(GetWindowWord(window, SLD_WORD_MIN)),
                      static_cast<int16_t>(GetWindowWord(window, SLD_WORD_MAX)),
                      static_cast<int16_t>(GetWindowWord(window, SLD_WORD_POS)),
                      static_cast<int16_t>(GetWindowWord(window, SLD_WORD_STEP))};
}

void store(HWND window, const SliderValues& v) {
  SetWindowWord(window, SLD_WORD_MIN, static_cast<WORD>(v.minimum));
  SetWindowWord(window, SLD_WORD_MAX, static_cast<WORD>(v.maximum));
  SetWindowWord(window, SLD_WORD_POS, static_cast<WORD>(v.position));
  SetWindowWord(window, SLD_WORD_STEP, static_cast<WORD>(v.step));
}

void set_position(HWND window, int16_t position) { SetWindowWord(window, SLD_WORD_POS, static_cast<WORD>(position)); }

void repaint(HWND window, bool erase) {
  InvalidateRect(window, nullptr, erase ? TRUE : FALSE);
  UpdateWindow(window);
}

void line(HDC dc, int x0, int y0, int x1, int y1) {
  MoveTo(dc, x0, y0);
  LineTo(dc, x1, y1);
}

void paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT frame;
  GetWindowRect(window, &frame);
  const SliderValues v = values_of(window);
  const HBRUSH face = CTLCLASS_GET3DFACEBRUSH();
  const HPEN grey = CreatePen(PS_SOLID, 1, RGB(64, 64, 64));
  const HGDIOBJ white = GetStockObject(WHITE_PEN);
  const HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
  const HGDIOBJ old_brush = SelectObject(dc, face);

  const RECT t = slider_track(frame.right - frame.left, frame.bottom - frame.top);
  Rectangle(dc, t.left, t.top, t.right, t.bottom);
  SelectObject(dc, white);
  MoveTo(dc, t.left, t.bottom);
  LineTo(dc, t.right, t.bottom);
  LineTo(dc, t.right, t.top - 1);
  SelectObject(dc, grey);
  MoveTo(dc, t.left + 1, t.bottom - 2);
  LineTo(dc, t.left + 1, t.top + 1);
  LineTo(dc, t.right - 1, t.top + 1);

  const RECT b = slider_thumb(v, t);
  const bool focused = GetWindowWord(window, SLD_WORD_FOCUS) != 0;
  SelectObject(dc, focused ? GetStockObject(BLACK_BRUSH) : face);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, b.left, b.top, b.right, b.bottom);
  SelectObject(dc, white);
  MoveTo(dc, b.left + 1, b.bottom - 2);
  LineTo(dc, b.left + 1, b.top + 1);
  LineTo(dc, b.right - 2, b.top + 1);
  line(dc, b.left + 2, b.bottom - 3, b.left + 2, b.top + 1);
  SelectObject(dc, grey);
  MoveTo(dc, b.left + 1, b.bottom - 2);
  LineTo(dc, b.right - 2, b.bottom - 2);
  LineTo(dc, b.right - 2, b.top);
  line(dc, b.right - 3, b.bottom - 3, b.right - 3, b.top + 1);

  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(grey);
  EndPaint(window, &ps);
}

void notify(HWND window) {
  SendMessage(GetParent(window), WM_COMMAND, static_cast<WPARAM>(GetWindowWord(window, GWW_ID)), MAKELPARAM(window, 0));
}

void value_from_point(HWND window, LPARAM lparam) {
  RECT frame;
  GetWindowRect(window, &frame);
  const SliderValues v = values_of(window);
  const int16_t value = slider_value_at(v, static_cast<INT16>(LOWORD(lparam)), frame.right - frame.left);
  if (value == v.position) return;
  set_position(window, value);
  repaint(window, true);
}

LRESULT key_down(HWND window, WPARAM vk, LPARAM lparam) {
  if (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE) {
    const HWND parent = GetParent(window);
    SetFocus(parent);
    SendMessage(parent, WM_KEYDOWN, vk, lparam);
    return 0;
  }
  const KeyMove move = slider_key_move(values_of(window), static_cast<UINT>(vk));
  if (!move.handled) return 0;
  set_position(window, move.position);
  repaint(window, true);
  return 0;
}

LRESULT slider_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      g_dragging = false;
      store(window, SliderValues{});
      SetWindowWord(window, SLD_WORD_FOCUS, 0);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      SetWindowWord(window, SLD_WORD_FOCUS, message == WM_SETFOCUS ? 1 : 0);
      repaint(window, true);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      return key_down(window, wparam, lparam);
    case WM_KEYUP:
      notify(window);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      g_dragging = true;
      SetCapture(window);
      SetFocus(window);
      value_from_point(window, lparam);
      return 0;
    case WM_MOUSEMOVE:
      if (g_dragging && GetCapture() == window) value_from_point(window, lparam);
      return 0;
    case WM_LBUTTONUP:
      g_dragging = false;
      notify(window);
      if (GetCapture() == window) ReleaseCapture();
      return 0;
    case WM_PAINT:
      paint(window);
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

HWND slider_of(HWND dialog, int id) { return GetDlgItem(dialog, id); }

}  // namespace

extern "C" {

PNV_API ATOM SLDREGISTER(LPCSTR class_name, HINSTANCE instance) noexcept {
  return pnv::guarded(static_cast<ATOM>(0), [&]() -> ATOM {
    if (class_name == nullptr) return 0;
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = SLDWNDPROC;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = SLD_EXTRA_BYTES;
    wc.hInstance = instance;
    wc.hIcon = 0;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = class_name;
    return RegisterClass(&wc);
  });
}

PNV_API LRESULT CALLBACK SLDWNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return pnv::guarded(static_cast<LRESULT>(0), [&] { return slider_proc(window, message, wparam, lparam); });
}

PNV_API INT16 SLDSETVALUES(HWND dialog, int id, INT16 minimum, INT16 maximum, INT16 step, INT16 position,
                           BOOL redraw) noexcept {
  return pnv::guarded(static_cast<INT16>(0), [&]() -> INT16 {
    const HWND slider = slider_of(dialog, id);
    if (slider == 0) return 0;
    SliderValues v{minimum, maximum, 0, static_cast<int16_t>(step == 0 ? 1 : step)};
    v.position = slider_clamp(v, position);
    store(slider, v);
    // Erased too: a new range moves the thumb, and painting over the old
    // one would leave it standing beside the new.
    if (redraw) repaint(slider, true);
    return 1;
  });
}

PNV_API INT16 SLDSETPOS(HWND dialog, int id, INT16 position, BOOL redraw) noexcept {
  return pnv::guarded(static_cast<INT16>(0), [&]() -> INT16 {
    const HWND slider = slider_of(dialog, id);
    if (slider == 0) return 0;
    set_position(slider, slider_clamp(values_of(slider), position));
    if (redraw) repaint(slider, true);
    return 1;
  });
}

PNV_API INT16 SLDGETPOS(HWND dialog, int id) noexcept {
  return pnv::guarded(static_cast<INT16>(0), [&]() -> INT16 {
    const HWND slider = slider_of(dialog, id);
    if (slider == 0) return 0;
    const SliderValues v = values_of(slider);
    return slider_clamp(v, v.position);
  });
}

}  // extern "C"
