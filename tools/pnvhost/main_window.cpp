/*
 * Runs the main window: main_proc paints the picture and passes menu commands, fill timer ticks
 * and roll-up messages on to the code that handles them. The state it works on is kept in host();
 * WM_CREATE adds the status bar to it, and painting reads the picture from it. Closing goes from
 * WM_CLOSE through DestroyWindow to on_destroy, which posts the quit message that ends the message
 * loop. The class must be registered before the window is created.
 */
#include "main_window.h"

#include "dib.h"
#include "fill_job.h"
#include "host_state.h"
#include "menu_bar.h"
#include "ondrmenu.h"
#include "resources/host_ids.h"
#include "rollups.h"
#include "status_bar.h"
#include "window_helpers.h"

namespace pnv::host {
namespace {

constexpr const char* kClassName = "HostMainWindow";

void paint_picture(HWND window, HDC dc) {
  const HGLOBAL dib = host().picture.shown();
  BITMAPINFOHEADER info{};
  if (dib == 0 || !DIB_DIBINFO(dib, &info)) return;
  const auto w = static_cast<INT16>(info.biWidth);
  const auto h = static_cast<INT16>(info.biHeight);
  const int x = kPictureMargin;
  const int y = kPictureMargin;
  // A black frame and a shadow, as a page on the workspace.
  RECT frame{static_cast<INT16>(x - 1), static_cast<INT16>(y - 1), static_cast<INT16>(x + w + 1),
             static_cast<INT16>(y + h + 1)};
  // Right and bottom edges of a RECT are exclusive. With a margin of 8 and a shown width of 160,
  // the frame runs from 7 to 169 and so covers columns 7 to 168, one pixel outside the picture on
  // either side.
  FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT shadow{static_cast<INT16>(x + w + 1), static_cast<INT16>(y + 2), static_cast<INT16>(x + w + 3),
              static_cast<INT16>(y + h + 3)};
  // The right strip of the shadow, two pixels wide: columns 169 and 170 in the same example. It
  // starts two pixels below the picture's top, which makes the shadow look offset.
  FillRect(dc, &shadow, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  shadow = RECT{static_cast<INT16>(x + 2), static_cast<INT16>(y + h + 1), static_cast<INT16>(x + w + 3),
                static_cast<INT16>(y + h + 3)};
  FillRect(dc, &shadow, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  DIB_DIBBLT(dc, static_cast<INT16>(x), static_cast<INT16>(y), w, h, dib, 0, 0, 0);
  (void)window;
}

// BeginPaint and EndPaint run even when there is no picture, since they mark the area as painted;
// otherwise Windows would keep sending WM_PAINT.
void on_paint(HWND window) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window, &ps);
  paint_picture(window, dc);
  EndPaint(window, &ps);
}

// Sizes can arrive while the window is still being set up, so both parts are tested first: the
// status bar by its handle, the roll-up set by whether it already names this window.
void on_size(HWND window, int width, int height) {
  HostState& s = host();
  if (s.status_bar != 0) place_status_bar(s.status_bar, width, height);
  if (s.rollup_set.main_window == window) ROLRELOCATEROLLUPS(&s.rollup_set);
}

// Tool windows stay above the window that owns them: when the main window
// has been activated the roll-ups go back to the top, once the activation is
// over. Not while a dialog is open over it (the main window is disabled
// then, and activated on the way as the dialog opens): the dialog stays on
// top.
constexpr UINT kRaiseRollups = WM_USER + 100;

void raise_rollups(HWND window) {
  if (GetActiveWindow() != window || !IsWindowEnabled(window)) return;
  for (const ROLLUPENTRY& e : host().rollups) {
    if (e.on != 0 && IsWindow(e.window))
      SetWindowPos(e.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void on_destroy() {
  HostState& s = host();
  // Comes first because the fill's timer and meter belong to the window that is going away.
  cancel_fill(s.main_window);
  ROLSHUTDOWNROLLUPMANAGER(&s.rollup_set);
  PostQuitMessage(0);
}

LRESULT CALLBACK main_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      host().status_bar = create_status_bar(window, host().instance);
      // An answer of -1 makes CreateWindow fail, and with it the start of the program.
      return host().status_bar != 0 ? 0 : -1;
    case WM_SIZE:
      on_size(window, LOWORD(lparam), HIWORD(lparam));
      return 0;
    case WM_PAINT:
      on_paint(window);
      return 0;
    case WM_MEASUREITEM:
      // Only menu items go to the owner-draw menu code; other owner-drawn controls fall through to
      // DefWindowProc.
      if (reinterpret_cast<const MEASUREITEMSTRUCT*>(lparam)->CtlType == ODT_MENU)
        return ONDPROCESSMESSAGES(window, message, wparam, lparam);
      break;
    case WM_DRAWITEM:
      if (reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->CtlType == ODT_MENU)
        return ONDPROCESSMESSAGES(window, message, wparam, lparam);
      break;
    case WM_ACTIVATE:
      if (wparam != WA_INACTIVE) PostMessage(window, kRaiseRollups, 0, 0);
      break;
    case kRaiseRollups:
      raise_rollups(window);
      return 0;
    case WM_MENUCHAR:
      return menu_char(wparam, lparam);
    case WM_COMMAND:
      run_command(window, wparam);
      return 0;
    case WM_TIMER:
      if (wparam == kFillTimer) fill_timer_tick(window);
      return 0;
    case ROL_MSG_CLOSE:
      ROLDESTROYROLLUP(&host().rollup_set, static_cast<int>(wparam));
      return 0;
    case ROL_MSG_FOCUS:
    case ROL_MSG_POINTER:
    case ROL_MSG_HELP:
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      on_destroy();
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

bool register_main_window(HINSTANCE instance) {
  // Windows takes a system colour number plus one in place of a class brush handle.
  return register_window_class(instance, kClassName, main_proc, static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
}

HWND create_main_window(HINSTANCE instance) {
  // WM_CREATE is handled before this call returns, so host().main_window is not yet set at that
  // time.
  return CreateWindow(kClassName, host_text(IDS_APP_TITLE), WS_OVERLAPPEDWINDOW, 0, 0, PnvDisplayWidth(),
                      PnvDisplayHeight(), 0, 0, instance, nullptr);
}

}  // namespace pnv::host
