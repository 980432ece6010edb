#include "credits_paint.h"

#include "foundation/memory_interface.h"
#include "kernel.h"

namespace pnv::utl::screens {
namespace {

RECT text_frame(const CreditsState& s) {
  RECT r = s.text_box;
  InflateRect(&r, 4, 2);
  return r;
}

// The mask cuts the picture's shape out of what is there, and the picture
// (black where it was white) fills it.
void blit(HDC dc, HDC source, const RECT& at, bool mirrored, DWORD rop) {
  const int w = at.right - at.left;
  const int h = at.bottom - at.top;
  if (mirrored) {
    StretchBlt(dc, at.right - 1, at.top, -w, h, source, 0, 0, w, h, rop);
  } else {
    BitBlt(dc, at.left, at.top, w, h, source, 0, 0, rop);
  }
}

void draw_picture(HDC dc, HBITMAP picture, HBITMAP mask, const RECT& at, bool mirrored) {
  if (picture == 0) return;
  HDC source = CreateCompatibleDC(dc);
  const COLORREF old_text = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF old_back = SetBkColor(dc, RGB(255, 255, 255));
  HGDIOBJ old = 0;
  if (mask != 0) {
    old = SelectObject(source, mask);
    blit(dc, source, at, mirrored, SRCAND);
    SelectObject(source, picture);
    blit(dc, source, at, mirrored, SRCPAINT);
  } else {
    old = SelectObject(source, picture);
    blit(dc, source, at, mirrored, SRCAND);
  }
  SelectObject(source, old);
  SetBkColor(dc, old_back);
  SetTextColor(dc, old_text);
  DeleteDC(source);
}

void draw_lines(HDC dc, const CreditsState& s) {
  const RECT box = text_frame(s);
  const HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
  MoveTo(dc, s.figure.left + 11, s.figure.bottom - 4);
  LineTo(dc, box.left, box.top);
  MoveTo(dc, s.figure.right - 12, s.figure.bottom - 4);
  LineTo(dc, box.right - 1, box.top);
  SelectObject(dc, old);
}

void draw_text_box(HDC dc, const CreditsState& s) {
  const RECT box = text_frame(s);
  const HGDIOBJ old_brush = SelectObject(dc, s.background);
  const HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, box.left, box.top, box.right, box.bottom);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  MemoryLock lock(s.text, MEM_LOCK_READ);
  if (!lock) return;
  const HGDIOBJ old_font = SelectObject(dc, s.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT r = s.text_box;
  DrawText(dc, lock.get<const char>(), -1, &r, DT_CENTER | DT_NOPREFIX);
  SelectObject(dc, old_font);
}

}  // namespace

RECT figure_changing_part(const CreditsState& s) {
  return RECT{static_cast<INT16>((s.figure.left + s.figure.right) / 2),
              static_cast<INT16>((s.figure.top + s.figure.bottom) / 2), s.figure.right, s.figure.bottom};
}

RECT moving_part(const CreditsState& s) {
  RECT all;
  const RECT box = text_frame(s);
  UnionRect(&all, &s.figure, &box);
  return all;
}

void paint_credits(HDC dc, CreditsState& s) {
  s.frame = (s.frame + 1) % kCreditsFrames;
  draw_lines(dc, s);
  draw_text_box(dc, s);
  draw_picture(dc, s.frames[s.frame], s.frame_masks[s.frame], s.figure, false);
  for (int i = 0; i < 2; ++i) {
    draw_picture(dc, s.sides[s.side_pose], s.side_masks[s.side_pose], s.side[i], s.side_mirrored[i]);
  }
}

void paint_grip(HWND window, const CreditsState& s) {
  const RECT part = figure_changing_part(s);
  HDC dc = GetDC(window);
  for (int y = part.top; y < part.bottom; ++y) {
    for (int x = part.left; x < part.right; ++x) {
      const bool yellow = ((x + y + s.motion.blink) & 1) == 0;
      SetPixel(dc, x, y, yellow ? RGB(255, 255, 0) : RGB(255, 0, 0));
    }
  }
  ReleaseDC(window, dc);
}

}  // namespace pnv::utl::screens
