// Check boxes and radio buttons with the kit's bitmap marks. The state lives
// in a window property (state + 1, so that no property means "never set")
// and the press is followed by the kit itself: pressed mark while the
// pointer stays on the control, the click counting only when released there.
#include "ctlclass.h"
#include "ctlclass_state.h"
#include "ctlclass_text.h"
#include "export_guard.h"
#include "kit_shared.h"

using namespace pnv::utl::kit;

namespace {

constexpr int kLabelSize = 64;        // 63 characters
constexpr int kFocusLabelSize = 255;  // 254 characters
constexpr int kLabelIndent = 20;
constexpr int kMarkSize = 16;

// The one press in progress: only one control can hold the capture.
struct ButtonPress {
  HWND window = 0;
  RECT rect{};
  bool inside = false;
};
ButtonPress g_press;

UINT kind_of(HWND window) { return static_cast<UINT>(GetWindowLong(window, GWL_STYLE) & 15); }

bool is_radio(UINT kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }

int current_state(HWND window) { return static_cast<int>(SendMessage(window, CTLCLASS_GETCHECK, 0, 0)); }

void draw_mark(HWND window, HDC dc, bool pressed) {
  const HBITMAP mark =
      check_mark(is_radio(kind_of(window)) ? MarkKind::kRadio : MarkKind::kCheck, current_state(window), pressed);
  if (mark == 0) return;
  RECT client;
  GetClientRect(window, &client);
  const int top = (client.top + client.bottom) / 2 - kMarkSize / 2;
  RECT r{client.left, static_cast<INT16>(top), static_cast<INT16>(client.left + kMarkSize),
         static_cast<INT16>(top + kMarkSize)};
  BMBDRAWBITMAP(kit_button_registry(), dc, &r, 0, mark, SRCCOPY);
}

void redraw_mark(HWND window, bool pressed) {
  if (!IsWindowVisible(window)) return;
  HDC dc = GetDC(window);
  draw_mark(window, dc, pressed);
  ReleaseDC(window, dc);
}

// The label without its mnemonic marks ("&&" stands for one "&").
int strip_mnemonics(const char* text, char* out, int size) {
  int n = 0;
  for (const char* p = text; *p != '\0' && n < size - 1; ++p) {
    if (*p == '&') {
      if (p[1] != '&') continue;
      ++p;
    }
    out[n++] = *p;
  }
  out[n] = '\0';
  return n;
}

void toggle_focus_rect(HWND window) {
  if (!IsWindowVisible(window)) return;
  char label[kFocusLabelSize];
  window_text(window, label, sizeof label);
  char plain[kFocusLabelSize];
  const int n = strip_mnemonics(label, plain, sizeof plain);
  HDC dc = GetDC(window);
  const HFONT font = static_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0));
  const HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  const DWORD extent = GetTextExtent(dc, plain, n);
  RECT client;
  GetClientRect(window, &client);
  const int height = HIWORD(extent);
  const int left = client.left + kLabelIndent - 2;
  const int top = (client.top + client.bottom - height) / 2;
  RECT r{static_cast<INT16>(left), static_cast<INT16>(top), static_cast<INT16>(left + LOWORD(extent)),
         static_cast<INT16>(top + height)};
  InflateRect(&r, 1, 1);
  DrawFocusRect(dc, &r);
  if (old != 0) SelectObject(dc, old);
  ReleaseDC(window, dc);
}

LRESULT paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT r;
  GetClientRect(window, &r);
  r.left += kLabelIndent;
  char label[kLabelSize];
  const int n = window_text(window, label, sizeof label);
  draw_kit_text(dc, window, std::string_view(label, static_cast<size_t>(n)), r, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                enabled_text_flags(window));
  draw_mark(window, dc, g_press.window == window && g_press.inside);
  EndPaint(window, &ps);
  // The label was painted over: a focused control shows its mark again.
  if (GetFocus() == window) toggle_focus_rect(window);
  return 1;
}

void begin_press(HWND window) {
  if (g_press.window == window) return;  // the space key repeating
  SetFocus(window);
  SetCapture(window);
  g_press.window = window;
  GetClientRect(window, &g_press.rect);
  g_press.inside = true;
  redraw_mark(window, true);
}

void follow_pointer(HWND window, LPARAM lparam) {
  if (g_press.window != window || GetCapture() != window) return;
  const POINT p{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))};
  const bool inside = PtInRect(&g_press.rect, p) != 0;
  if (inside == g_press.inside) return;
  g_press.inside = inside;
  redraw_mark(window, inside);
}

int next_state(UINT kind, int state) {
  switch (kind) {
    case BS_AUTOCHECKBOX:
      return state == 0 ? 1 : 0;
    case BS_AUTORADIOBUTTON:
      return 1;
    case BS_AUTO3STATE:
      return (state + 1) % 3;
    default:
      return -1;  // the parent decides
  }
}

void end_press(HWND window, bool counts) {
  if (g_press.window != window) return;
  g_press = ButtonPress{};
  if (GetCapture() == window) ReleaseCapture();
  redraw_mark(window, false);
  if (!counts) return;
  const int state = next_state(kind_of(window), current_state(window));
  if (state >= 0) SendMessage(window, CTLCLASS_SETCHECK, static_cast<WPARAM>(state), 0);
  SendMessage(GetParent(window), WM_COMMAND, static_cast<WPARAM>(GetWindowWord(window, GWW_ID)), 0);
}

void uncheck_group_others(HWND window) {
  const HWND dialog = GetParent(window);
  for (HWND other = GetNextDlgGroupItem(dialog, window, FALSE); other != 0 && other != window;
       other = GetNextDlgGroupItem(dialog, other, FALSE)) {
    SendMessage(other, CTLCLASS_SETCHECK, 0, 0);
  }
}

LRESULT set_check(HWND window, WPARAM state) {
  SetProp(window, CTLCLASS_STATE_PROPERTY, static_cast<HANDLE>(state + 1));
  redraw_mark(window, g_press.window == window && g_press.inside);
  if (state != 0 && kind_of(window) == BS_AUTORADIOBUTTON) uncheck_group_others(window);
  return 0;
}

LRESULT button_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const WNDPROC previous = control_class_objects().previous.button;
  switch (message) {
    case WM_PAINT:
      if (!IsWindowVisible(window)) break;
      return paint(window);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      begin_press(window);
      return 0;
    case WM_KEYDOWN:
      if (wparam != VK_SPACE) break;
      begin_press(window);
      return 0;
    case WM_MOUSEMOVE:
      follow_pointer(window, lparam);
      return 0;
    case WM_LBUTTONUP: {
      if (g_press.window != window) return 0;
      const POINT p{static_cast<INT16>(LOWORD(lparam)), static_cast<INT16>(HIWORD(lparam))};
      end_press(window, PtInRect(&g_press.rect, p) != 0);
      return 0;
    }
    case WM_KEYUP:
      if (wparam != VK_SPACE) break;
      end_press(window, true);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      toggle_focus_rect(window);
      return 0;
    case CTLCLASS_GETCHECK: {
      const HANDLE stored = GetProp(window, CTLCLASS_STATE_PROPERTY);
      if (stored != 0) return static_cast<LRESULT>(stored - 1);
      break;
    }
    case CTLCLASS_SETCHECK:
      return set_check(window, wparam);
    case CTLCLASS_GETSTATE:
      return 0;
    case CTLCLASS_SETSTATE:
      return 1;
    case WM_DESTROY:
      if (g_press.window == window) g_press = ButtonPress{};
      RemoveProp(window, CTLCLASS_STATE_PROPERTY);
      break;
    case WM_ENABLE:
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    default:
      break;
  }
  return call_previous(previous, window, message, wparam, lparam);
}

}  // namespace

extern "C" {

PNV_API LRESULT CALLBACK CTLCLASS_RADIOBUTTONCLASSPROC(HWND window, UINT message, WPARAM wparam,
                                                       LPARAM lparam) noexcept {
  return pnv::guarded(static_cast<LRESULT>(0), [&] { return button_proc(window, message, wparam, lparam); });
}

}  // extern "C"
