// The message box window. It draws its own buttons (push-button faces from
// the style painter, the system font, the focus on the default button) and
// runs its own keyboard: Tab and the arrows move between the buttons, Enter
// chooses the focused one, Escape cancels when the box has a Cancel (or only
// OK), a button's underlined letter chooses it; a click on a button chooses
// it when released over it.
#include "message_box_window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "class_registry.h"
#include "dispatch.h"
#include "kernel.h"
#include "modal_loop.h"
#include "style_painter.h"
#include "window_internal.h"

namespace pnv::user {
namespace {

struct ButtonInfo {
  INT16 id;
  const char* label;
};

struct Box {
  std::string text;
  UINT style = 0;
  std::vector<ButtonInfo> buttons;
  std::vector<Rect> button_rects;  // client coordinates
  Rect text_rect;
  HICON icon = 0;
  int focus = 0;
  int pressed = -1;
  INT16 answer = 0;
  bool done = false;
};

Box* g_box = nullptr;  // the box whose loop runs (boxes nest: saved and restored)

std::vector<ButtonInfo> buttons_for(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
      return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
      return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default:
      return {{IDOK, "OK"}};
  }
}

LPCSTR icon_for(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
      return IDI_HAND;
    case MB_ICONQUESTION:
      return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
      return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
      return IDI_ASTERISK;
    default:
      return nullptr;
  }
}

void choose(Box& box, int index) {
  if (index < 0 || index >= static_cast<int>(box.buttons.size())) return;
  box.answer = box.buttons[static_cast<size_t>(index)].id;
  box.done = true;
}

int cancel_index(const Box& box) {
  for (size_t i = 0; i < box.buttons.size(); ++i)
    if (box.buttons[i].id == IDCANCEL) return static_cast<int>(i);
  return box.buttons.size() == 1 && box.buttons[0].id == IDOK ? 0 : -1;
}

int button_at(const Box& box, int x, int y) {
  for (size_t i = 0; i < box.button_rects.size(); ++i)
    if (box.button_rects[i].contains(x, y)) return static_cast<int>(i);
  return -1;
}

void paint(HWND window, Box& box) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window, &ps);
  const HGDIOBJ old_font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  if (box.icon != 0) DrawIcon(dc, 16, 16, box.icon);
  RECT text;
  SetRect(&text, box.text_rect.left, box.text_rect.top, box.text_rect.right, box.text_rect.bottom);
  DrawText(dc, box.text.c_str(), -1, &text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  for (size_t i = 0; i < box.buttons.size(); ++i) {
    const Rect& r = box.button_rects[i];
    const bool is_focus = static_cast<int>(i) == box.focus;
    const Rect face = style::push_button(dc, r, static_cast<int>(i) == box.pressed, is_focus);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT label;
    SetRect(&label, face.left, face.top, face.right, face.bottom);
    DrawText(dc, box.buttons[i].label, -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (is_focus) style::focus_rect(dc, Rect{face.left + 2, face.top + 2, face.right - 2, face.bottom - 2});
  }
  SelectObject(dc, old_font);
  EndPaint(window, &ps);
}

bool key(HWND window, Box& box, WPARAM vk) {
  const int n = static_cast<int>(box.buttons.size());
  switch (vk) {
    case VK_TAB:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_LEFT:
    case VK_UP: {
      const bool back = vk == VK_LEFT || vk == VK_UP || (vk == VK_TAB && GetKeyState(VK_SHIFT) < 0);
      box.focus = (box.focus + (back ? n - 1 : 1)) % n;
      InvalidateRect(window, nullptr, FALSE);
      return true;
    }
    case VK_RETURN:
    case VK_SPACE:
      choose(box, box.focus);
      return true;
    case VK_ESCAPE:
      choose(box, cancel_index(box));
      return true;
    default:
      return false;
  }
}

bool mnemonic(Box& box, WPARAM c) {
  const int wanted = AnsiUpperChar(static_cast<BYTE>(c));
  for (size_t i = 0; i < box.buttons.size(); ++i) {
    const char* amp = std::strchr(box.buttons[i].label, '&');
    if (amp != nullptr && AnsiUpperChar(static_cast<BYTE>(amp[1])) == wanted) {
      choose(box, static_cast<int>(i));
      return true;
    }
  }
  return false;
}

LRESULT CALLBACK box_proc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  Box* box = g_box;
  if (box == nullptr) return DefWindowProc(window, message, wp, lp);
  switch (message) {
    case WM_PAINT:
      paint(window, *box);
      return 0;
    case WM_ERASEBKGND: {
      const auto brush = static_cast<HBRUSH>(send(window, WM_CTLCOLOR, wp, MAKELPARAM(window, CTLCOLOR_MSGBOX)));
      RECT r;
      GetClientRect(window, &r);
      FillRect(static_cast<HDC>(wp), &r, brush);
      return 1;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (key(window, *box, wp)) return 0;
      break;
    case WM_CHAR:
    case WM_SYSCHAR:
      if (mnemonic(*box, wp)) return 0;
      break;
    case WM_LBUTTONDOWN:
      box->pressed = button_at(*box, static_cast<INT16>(LOWORD(lp)), static_cast<INT16>(HIWORD(lp)));
      if (box->pressed >= 0) {
        box->focus = box->pressed;
        SetCapture(window);
        InvalidateRect(window, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP: {
      const int was = box->pressed;
      box->pressed = -1;
      if (GetCapture() == window) ReleaseCapture();
      InvalidateRect(window, nullptr, FALSE);
      if (was >= 0 && button_at(*box, static_cast<INT16>(LOWORD(lp)), static_cast<INT16>(HIWORD(lp))) == was)
        choose(*box, was);
      return 0;
    }
    case WM_CLOSE:
      choose(*box, cancel_index(*box));
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wp, lp);
}

const SystemClass g_box_class(WNDCLASS{CS_SAVEBITS, box_proc, 0, 0, 0, 0, 0, 0, nullptr, "#32771"});

// Lays the box out: text to the right of the icon, buttons centred below.
Rect layout(Box& box, LPCSTR caption) {
  const HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  const int char_w = std::max<int>(tm.tmAveCharWidth, 1), char_h = std::max<int>(tm.tmHeight, 1);
  const int text_left = box.icon != 0 ? 16 + GetSystemMetrics(SM_CXICON) + 16 : 16;
  RECT measure;
  SetRect(&measure, 0, 0, PnvDisplayWidth() * 3 / 4 - text_left, 0);
  DrawText(dc, box.text.c_str(), -1, &measure, DT_LEFT | DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
  const int caption_w = LOWORD(GetTextExtent(dc, caption, lstrlen(caption))) + 4 * char_w;
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  const int button_w = char_w * 9, button_h = char_h * 7 / 4, gap = char_w * 2;
  const int n = static_cast<int>(box.buttons.size());
  const int buttons_w = n * button_w + (n - 1) * gap;
  const int text_h = std::max<int>(measure.bottom, box.icon != 0 ? GetSystemMetrics(SM_CYICON) : 0);
  const int width = std::max({text_left + measure.right + 16, buttons_w + 32, caption_w});
  const int text_top = 16;
  box.text_rect = Rect{text_left, text_top, text_left + measure.right, text_top + measure.bottom};
  if (measure.bottom < text_h) box.text_rect = raster::offset(box.text_rect, 0, (text_h - measure.bottom) / 2);
  const int buttons_top = text_top + text_h + char_h;
  int x = (width - buttons_w) / 2;
  for (int i = 0; i < n; ++i, x += button_w + gap)
    box.button_rects.push_back(Rect{x, buttons_top, x + button_w, buttons_top + button_h});
  return Rect{0, 0, width, buttons_top + button_h + char_h};
}

}  // namespace

INT16 run_message_box(HWND owner, LPCSTR text, LPCSTR caption, UINT style, INT16 default_answer) {
  Box box;
  box.text = text;
  box.style = style;
  box.buttons = buttons_for(style);
  if (const LPCSTR icon = icon_for(style)) box.icon = LoadIcon(0, icon);
  for (size_t i = 0; i < box.buttons.size(); ++i)
    if (box.buttons[i].id == default_answer) box.focus = static_cast<int>(i);
  const Rect client = layout(box, caption);
  const DWORD window_style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT r;
  SetRect(&r, 0, 0, client.width(), client.height());
  AdjustWindowRectEx(&r, window_style, FALSE, WS_EX_DLGMODALFRAME);
  const int w = r.right - r.left, h = r.bottom - r.top;
  const int x = (PnvDisplayWidth() - w) / 2, y = (PnvDisplayHeight() - h) / 3;

  Box* outer = g_box;
  g_box = &box;
  if (owner != 0 && !IsWindow(owner)) owner = 0;
  const HWND top_owner = owner != 0 ? top_level_of(owner) : 0;
  if (const HWND focus = GetFocus()) send(focus, WM_CANCELMODE, 0, 0);
  const HWND window =
      CreateWindowEx(WS_EX_DLGMODALFRAME, "#32771", caption, window_style, x, y, w, h, owner, 0, 0, nullptr);
  if (window == 0) {
    g_box = outer;
    return default_answer;
  }
  const bool disabled = top_owner != 0 && IsWindowEnabled(top_owner);
  if (disabled) EnableWindow(top_owner, FALSE);
  MessageBeep(style & MB_ICONMASK);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  SetFocus(window);
  const ModalEnd end = run_modal_loop(
      window, [&] { return box.done || !IsWindow(window); }, nullptr);
  if (!box.done) box.answer = end == ModalEnd::kStuck ? default_answer : static_cast<INT16>(IDCANCEL);
  if (disabled && IsWindow(top_owner)) EnableWindow(top_owner, TRUE);
  if (top_owner != 0 && IsWindow(top_owner) && IsWindowVisible(top_owner)) SetActiveWindow(top_owner);
  if (IsWindow(window)) DestroyWindow(window);
  g_box = outer;
  return box.answer;
}

}  // namespace pnv::user
