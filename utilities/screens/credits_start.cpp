#include "credits_start.h"

#include <algorithm>

#include "credits_text.h"
#include "ctlclass.h"
#include "foundation/library_instance.h"
#include "foundation/memory_interface.h"
#include "kernel.h"
#include "screens_ids.h"

#include "credits.h"

namespace pnv::utl::screens {
namespace {

constexpr UINT kCreditsTimer = 1;
constexpr UINT kTickPeriod = 100;
constexpr int kTextBelowBottom = 44;
constexpr UINT kPictureQuery = WM_USER + 1;
constexpr DWORD kDestAndNotSource = 0x00220326UL;
static_assert(kCreditsFrames == kCreditsSides);

CreditsState g_credits;

int bitmap_width(HBITMAP b) {
  BITMAP info{};
  return b != 0 && GetObject(b, sizeof info, &info) != 0 ? info.bmWidth : 0;
}
int bitmap_height(HBITMAP b) {
  BITMAP info{};
  return b != 0 && GetObject(b, sizeof info, &info) != 0 ? info.bmHeight : 0;
}

// The kit's dialog font; a host that has not started the kit gets the same
// face at the same height made here (and deleted at the end).
HFONT credits_font(bool& own) {
  own = false;
  if (const HFONT kit = CTLCLASS_GETDIALOGFONT(); kit != 0) return kit;
  own = true;
  return CreateFont(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0x22, "MS Sans Serif");
}

// Makes the picture's mask and blackens its white, so that it can be laid
// over any background with the white showing the background.
HBITMAP make_mask(HBITMAP picture) {
  const int w = bitmap_width(picture);
  const int h = bitmap_height(picture);
  if (w == 0 || h == 0) return 0;
  HBITMAP mask = CreateBitmap(w, h, 1, 1, nullptr);
  if (mask == 0) return 0;
  HDC screen = GetDC(0);
  HDC image = CreateCompatibleDC(screen);
  HDC bits = CreateCompatibleDC(screen);
  const HGDIOBJ old_image = SelectObject(image, picture);
  const HGDIOBJ old_bits = SelectObject(bits, mask);
  SetBkColor(image, RGB(255, 255, 255));
  BitBlt(bits, 0, 0, w, h, image, 0, 0, SRCCOPY);
  SetTextColor(image, RGB(0, 0, 0));
  SetBkColor(image, RGB(255, 255, 255));
  BitBlt(image, 0, 0, w, h, bits, 0, 0, kDestAndNotSource);
  SelectObject(bits, old_bits);
  SelectObject(image, old_image);
  DeleteDC(bits);
  DeleteDC(image);
  ReleaseDC(0, screen);
  return mask;
}

void release(CreditsState& s) {
  for (HBITMAP* set : {s.frames, s.sides, s.frame_masks, s.side_masks}) {
    for (int i = 0; i < kCreditsFrames; ++i) {
      if (set[i] != 0) DeleteObject(set[i]);
    }
  }
  if (s.background != 0) DeleteObject(s.background);
  if (s.erase != 0) DeleteObject(s.erase);
  if (s.font != 0 && s.own_font) DeleteObject(s.font);
  if (s.text != 0) MemFree(s.text);
  s = CreditsState{};
}

bool load_pictures(CreditsState& s) {
  const HINSTANCE library = library_instance();
  for (int i = 0; i < kCreditsFrames; ++i) {
    s.frames[i] = LoadBitmap(library, MAKEINTRESOURCE(IDB_CREDITS_FRAME_FIRST + i));
    if (s.frames[i] == 0) return false;
    s.frame_masks[i] = make_mask(s.frames[i]);
  }
  for (int i = 0; i < kCreditsSides; ++i) {
    s.sides[i] = LoadBitmap(library, MAKEINTRESOURCE(IDB_CREDITS_SIDE_FIRST + i));
    s.side_masks[i] = make_mask(s.sides[i]);
  }
  s.open_hand = LoadCursor(library, MAKEINTRESOURCE(IDC_CREDITS_OPEN_HAND));
  s.closed_hand = LoadCursor(library, MAKEINTRESOURCE(IDC_CREDITS_CLOSED_HAND));
  return true;
}

void make_brushes(CreditsState& s) {
  HDC screen = GetDC(0);
  const int colours = GetDeviceCaps(screen, NUMCOLORS);
  const bool few = colours != -1 && colours < 16;
  s.background = CreateSolidBrush(few ? RGB(255, 255, 255) : RGB(255, 255, 128));
  s.erase = CreateSolidBrush(GetNearestColor(screen, RGB(0, 255, 255)));
  ReleaseDC(0, screen);
}

SIZE measure_text(const CreditsState& s) {
  HDC screen = GetDC(0);
  const HGDIOBJ old = SelectObject(screen, s.font);
  RECT r{0, 0, 0, 0};
  {
    MemoryLock lock(s.text, MEM_LOCK_READ);
    if (lock) DrawText(screen, lock.get<const char>(), -1, &r, DT_CALCRECT | DT_CENTER | DT_NOPREFIX);
  }
  SelectObject(screen, old);
  ReleaseDC(0, screen);
  return SIZE{static_cast<INT16>(r.right - r.left), static_cast<INT16>(r.bottom - r.top)};
}

void hide_children(HWND host) {
  for (HWND child = GetWindow(host, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    ShowWindow(child, SW_HIDE);
  }
}

RECT rect_at(int x, int y, int w, int h) {
  return RECT{static_cast<INT16>(x), static_cast<INT16>(y), static_cast<INT16>(x + w), static_cast<INT16>(y + h)};
}

void lay_out(HWND host, CreditsState& s) {
  const SIZE text = measure_text(s);
  int side_w = 0;
  int side_h = 0;
  for (HBITMAP b : s.sides) {
    side_w = std::max(side_w, bitmap_width(b));
    side_h = std::max(side_h, bitmap_height(b));
  }
  const int screen_w = GetSystemMetrics(SM_CXSCREEN);
  const int screen_h = GetSystemMetrics(SM_CYSCREEN);
  const int width = text.cx + 3 * GetSystemMetrics(SM_CXDLGFRAME) + side_w + 4;
  MoveWindow(host, (screen_w - width) / 2, 0, width, screen_h, TRUE);
  GetClientRect(host, &s.client);

  const int figure_w = bitmap_width(s.frames[0]);
  const int figure_h = bitmap_height(s.frames[0]);
  const int middle = (s.client.left + s.client.right) / 2;
  s.figure = rect_at(middle - figure_w / 2, s.client.bottom - figure_h, figure_w, figure_h);
  s.text_box = rect_at(middle - text.cx / 2, s.client.bottom + kTextBelowBottom, text.cx, text.cy);
  // The side figures stand in the lower third, one at each edge, facing in.
  const int side_top = s.client.bottom - s.client.bottom / 3;
  s.side[0] = rect_at(s.client.left + 2, side_top, side_w, side_h);
  s.side[1] = rect_at(s.client.right - 2 - side_w, side_top, side_w, side_h);
}

}  // namespace

CreditsState& credits_state() { return g_credits; }

HWND credits_picture(HWND host) {
  for (HWND child = GetWindow(host, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    if (SendMessage(child, kPictureQuery, 0, 0) != 0) return child;
  }
  return 0;
}

bool start_credits(HWND host) {
  CreditsState& s = g_credits;
  s = CreditsState{};
  s.text = load_credits_text(enciphered_credits());
  if (s.text == 0) return false;
  make_brushes(s);
  s.font = credits_font(s.own_font);
  if (!load_pictures(s)) {
    release(s);
    return false;
  }
  s.window = host;
  hide_children(host);
  lay_out(host, s);
  SetTimer(host, kCreditsTimer, kTickPeriod, CRETIMERPROC);
  InvalidateRect(host, nullptr, TRUE);
  return true;
}

void end_credits() {
  CreditsState& s = g_credits;
  if (s.window == 0) return;
  KillTimer(s.window, kCreditsTimer);
  if (GetCapture() == s.window) ReleaseCapture();
  release(s);
}

}  // namespace pnv::utl::screens
