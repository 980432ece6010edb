// The caret: one per thread, owned by a window, drawn by inverting its
// rectangle on the screen. It does not blink, so that screenshots come out
// the same each time; hiding nests as documented.
#include "caret.h"

#include "guard.h"
#include "window.h"

namespace pnv::user {
namespace {

struct Caret {
  HWND owner = 0;
  HBITMAP bitmap = 0;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  int hide_count = 1;  // a new caret starts hidden
  bool drawn = false;
  UINT blink = 530;
};

thread_local Caret t_caret;

void invert(const Caret& c) {
  const HDC dc = GetDC(c.owner);
  if (dc == 0) return;
  RECT r;
  SetRect(&r, c.x, c.y, c.x + c.width, c.y + c.height);
  if (c.bitmap == 1) {
    // A grey caret: every other pixel.
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left + ((y - r.top) & 1); x < r.right; x += 2) {
        RECT px;
        SetRect(&px, x, y, x + 1, y + 1);
        InvertRect(dc, &px);
      }
  } else {
    InvertRect(dc, &r);
  }
  ReleaseDC(c.owner, dc);
}

void set_drawn(bool on) {
  Caret& c = t_caret;
  if (c.owner == 0 || c.drawn == on) return;
  if (on && (c.hide_count > 0 || !is_shown(c.owner))) return;
  invert(c);
  c.drawn = on;
}

bool owns(HWND window) { return t_caret.owner != 0 && (window == 0 || window == t_caret.owner); }

}  // namespace

void caret_hide_for_paint(HWND window) {
  if (!owns(window) || window == 0) return;
  set_drawn(false);
  ++t_caret.hide_count;
}

void caret_show_after_paint(HWND window) {
  if (!owns(window) || window == 0) return;
  if (t_caret.hide_count > 0) --t_caret.hide_count;
  set_drawn(true);
}

void caret_window_gone(HWND window) {
  if (t_caret.owner == window) t_caret = Caret{};
}

}  // namespace pnv::user

using namespace pnv::user;

extern "C" {

void CreateCaret(HWND window, HBITMAP bitmap, int width, int height) noexcept {
  guarded_void([&] {
    if (find_window(window) == nullptr) return;
    DestroyCaret();
    Caret c;
    c.owner = window;
    c.bitmap = bitmap;
    if (bitmap > 1) {
      BITMAP info{};
      if (GetObject(bitmap, sizeof info, &info) != 0) {
        width = info.bmWidth;
        height = info.bmHeight;
      }
    }
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    c.blink = t_caret.blink;
    t_caret = c;
  });
}

void DestroyCaret(void) noexcept {
  guarded_void([] {
    set_drawn(false);
    const UINT blink = t_caret.blink;
    t_caret = Caret{};
    t_caret.blink = blink;
  });
}

void ShowCaret(HWND window) noexcept {
  guarded_void([&] {
    if (!owns(window) || t_caret.hide_count == 0) return;
    if (--t_caret.hide_count == 0) set_drawn(true);
  });
}

void HideCaret(HWND window) noexcept {
  guarded_void([&] {
    if (!owns(window)) return;
    set_drawn(false);
    ++t_caret.hide_count;
  });
}

void SetCaretPos(int x, int y) noexcept {
  guarded_void([&] {
    if (t_caret.owner == 0) return;
    const bool was = t_caret.drawn;
    set_drawn(false);
    t_caret.x = x;
    t_caret.y = y;
    if (was) set_drawn(true);
  });
}

void GetCaretPos(POINT FAR* point) noexcept {
  if (point != nullptr) *point = POINT{static_cast<INT16>(t_caret.x), static_cast<INT16>(t_caret.y)};
}

void SetCaretBlinkTime(UINT milliseconds) noexcept { t_caret.blink = milliseconds; }

UINT GetCaretBlinkTime(void) noexcept { return t_caret.blink; }

}  // extern "C"
