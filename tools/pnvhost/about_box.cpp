#include "about_box.h"

#include "credits.h"
#include "ctlclass.h"
#include "host_state.h"
#include "resources/host_ids.h"
#include "window_helpers.h"

namespace pnv::host {
namespace {

constexpr const char* kPictureClass = "HostAboutPicture";
// The credits screen asks each child with this message whether it is the
// picture that starts the credits.
constexpr UINT kIsCreditsPicture = WM_USER + 1;

void paint_picture(HWND window) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window, &ps);
  RECT r;
  GetClientRect(window, &r);
  const HBITMAP picture = LoadBitmap(host().instance, MAKEINTRESOURCE(IDB_WELCOME_256));
  if (picture != 0) {
    BITMAP info{};
    GetObject(picture, sizeof info, &info);
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(memory, picture);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 0, 0, r.right, r.bottom, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(picture);
  }
  EndPaint(window, &ps);
}

LRESULT CALLBACK picture_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kIsCreditsPicture:
      return 1;
    case WM_NCHITTEST:
      // Like a picture static: the About box itself gets the clicks, and the
      // credits look for their double click there.
      return HTTRANSPARENT;
    case WM_PAINT:
      paint_picture(window);
      return 0;
    default:
      return DefWindowProc(window, message, wparam, lparam);
  }
}

BOOL CALLBACK about_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (CREDLGPROC(dialog, message, wparam, lparam) != 0) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      CTLCLASS_REDEFINECONTROLCLASSES(dialog, host().instance, 1);
      SetDlgItemText(dialog, IDC_ABOUT_VERSION, "Version " PNVHOST_VERSION);
      return TRUE;
    case WM_CTLCOLOR:
      return static_cast<BOOL>(CTLCLASS_SETCONTROLCOLOREX(message, static_cast<HDC>(wparam), HIWORD(lparam), 1));
    case WM_COMMAND:
      if (wparam == IDOK || wparam == IDCANCEL) {
        EndDialog(dialog, static_cast<int>(wparam));
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace

bool register_about_picture(HINSTANCE instance) { return register_window_class(instance, kPictureClass, picture_proc); }

void show_about_box(HWND owner) { DialogBox(host().instance, MAKEINTRESOURCE(IDD_ABOUT), owner, about_proc); }

}  // namespace pnv::host
