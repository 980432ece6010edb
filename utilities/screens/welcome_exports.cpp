// The welcome window's exports and its dialog procedure.
#include "export_guard.h"
#include "foundation/library_instance.h"
#include "kernel.h"
#include "screens_ids.h"
#include "user.h"
#include "welcome.h"
#include "welcome_layout.h"
#include "welcome_paint.h"

namespace pnv::utl::screens {
namespace {

constexpr DWORD kMinimumShowTime = 3500;
constexpr UINT kShowTimer = 1;

WelcomeState g_welcome;

// The colour the logo takes is fixed when the window is asked for: the
// clock's three low bits are red, green and blue; all three, or Shift and
// Control held down together, give the six bands instead.
void choose_logo_colour(WelcomeState& s) {
  const DWORD bits = GetTickCount() & 7;
  const bool keys = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0 && (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
  s.bands = bits == 7 || keys;
  s.logo_colour = RGB((bits & 1) != 0 ? 255 : 0, (bits & 2) != 0 ? 255 : 0, (bits & 4) != 0 ? 255 : 0);
}

void centre_over_parent(HWND window, HWND parent, int width, int height) {
  RECT over{0, 0, static_cast<INT16>(GetSystemMetrics(SM_CXSCREEN)), static_cast<INT16>(GetSystemMetrics(SM_CYSCREEN))};
  if (parent != 0 && IsWindow(parent)) GetWindowRect(parent, &over);
  const int x = (over.left + over.right - width) / 2;
  const int y = (over.top + over.bottom - height) / 2;
  MoveWindow(window, x, y, width, height, FALSE);
}

BOOL init_dialog(HWND dialog) {
  WelcomeState& s = g_welcome;
  s.window = dialog;
  lay_out_welcome(s);
  if (s.colours == ColourClass::kMany) {
    s.palette = make_picture_palette(s.picture);
    if (s.palette != 0) {
      realise_palette(dialog, s.palette);
      s.parent_palette = realise_palette(s.description.parent, s.palette);
    }
  }
  centre_over_parent(dialog, s.description.parent, s.layout.width, s.layout.height);
  return TRUE;
}

void paint(HWND dialog) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(dialog, &ps);
  paint_welcome(dc, g_welcome);
  EndPaint(dialog, &ps);
  if (!g_welcome.painted) {
    g_welcome.painted = true;
    g_welcome.first_paint = GetTickCount();
  }
}

// What the window loaded goes with it; the parent gets its own palette back.
void release(HWND dialog) {
  WelcomeState& s = g_welcome;
  if (s.window != dialog) return;
  if (s.picture != 0) FreeResource(s.picture);
  for (HFONT font : {s.product_font, s.text_font, s.small_font}) {
    if (font != 0) DeleteObject(font);
  }
  if (s.logo != 0) DeleteObject(s.logo);
  if (s.palette != 0) {
    const HWND parent = s.description.parent;
    if (parent != 0 && IsWindow(parent)) {
      HDC dc = GetDC(parent);
      SelectPalette(
          dc, s.parent_palette != 0 ? s.parent_palette : static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
      RealizePalette(dc);
      ReleaseDC(parent, dc);
    }
    DeleteObject(s.palette);
  }
  s = WelcomeState{};
}

bool pressed_on(HWND window, const MSG& msg) {
  return msg.message == WM_LBUTTONDOWN && (msg.hwnd == window || IsChild(window, msg.hwnd));
}

// Lets the program's messages run until the window has shown long enough
// or the user presses the left button on it.
void wait_for_end(HWND window) {
  const DWORD shown = GetTickCount() - g_welcome.first_paint;
  if (shown >= kMinimumShowTime) return;
  // The timer wakes the wait when the time is up, on a virtual clock too.
  SetTimer(window, kShowTimer, static_cast<UINT>(kMinimumShowTime - shown), nullptr);
  MSG msg;
  while (IsWindow(window) && GetTickCount() - g_welcome.first_paint < kMinimumShowTime) {
    if (!GetMessage(&msg, 0, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // the program's loop ends itself
      break;
    }
    if (pressed_on(window, msg)) break;
    if (msg.message == WM_TIMER && msg.hwnd == window) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  if (IsWindow(window)) KillTimer(window, kShowTimer);
}

}  // namespace

WelcomeState& welcome_state() { return g_welcome; }

}  // namespace pnv::utl::screens

using namespace pnv::utl::screens;

extern "C" PNV_API BOOL CALLBACK WLCDLGWELCOME(HWND dialog, UINT message, WPARAM, LPARAM) noexcept {
  return pnv::guarded(BOOL{FALSE}, [&]() -> BOOL {
    switch (message) {
      case WM_INITDIALOG:
        return init_dialog(dialog);
      case WM_ERASEBKGND:
        return TRUE;  // the painting covers the whole window
      case WM_PAINT:
        paint(dialog);
        return TRUE;
      case WM_DESTROY:
        release(dialog);
        return FALSE;
      default:
        return FALSE;
    }
  });
}

extern "C" PNV_API HWND WLCWELCOMEBOX(const WLCDESCRIPTION FAR* description, INT16 show_mode) noexcept {
  return pnv::guarded(HWND{0}, [&]() -> HWND {
    WelcomeState& s = welcome_state();
    if (description == nullptr || s.window != 0) return 0;
    if (show_mode == SW_SHOWMINIMIZED || show_mode == SW_MINIMIZE || show_mode == SW_SHOWMINNOACTIVE) return 0;
    s = WelcomeState{};
    s.description = *description;
    choose_logo_colour(s);
    const HWND window =
        CreateDialog(pnv::utl::library_instance(), MAKEINTRESOURCE(IDD_WELCOME), description->parent, WLCDLGWELCOME);
    if (window == 0) {
      s = WelcomeState{};
      return 0;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    return window;
  });
}

extern "C" PNV_API void WLCENDWELCOMEWINDOW(void) noexcept {
  pnv::guarded([&] {
    const HWND window = welcome_state().window;
    if (window == 0) return;
    if (welcome_state().painted) wait_for_end(window);
    if (IsWindow(window)) DestroyWindow(window);
  });
}
