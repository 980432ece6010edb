#include "scroll_bar_paint.h"

#include <algorithm>

#include "face_painter.h"

namespace pnv::user::controls {

namespace {

enum class Direction { kUp, kDown, kLeft, kRight };

// A solid triangle pointing in `direction`, centred in `box`.
void draw_arrow_triangle(HDC dc, const RECT& box, Direction direction, COLORREF colour, bool pressed) {
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  const int size = std::max(1, std::min(w, h) / 4 + 1);  // rows of the triangle
  int cx = box.left + (w - 1) / 2 + (pressed ? 1 : 0);
  int cy = box.top + (h - 1) / 2 + (pressed ? 1 : 0);
  for (int i = 0; i < size; ++i) {
    switch (direction) {
      case Direction::kUp:
        line_colour(dc, cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i, colour);
        break;
      case Direction::kDown:
        line_colour(dc, cx - i, cy + size / 2 - i, cx + i + 1, cy + size / 2 - i, colour);
        break;
      case Direction::kLeft:
        line_colour(dc, cx - size / 2 + i, cy - i, cx - size / 2 + i, cy + i + 1, colour);
        break;
      case Direction::kRight:
        line_colour(dc, cx + size / 2 - i, cy - i, cx + size / 2 - i, cy + i + 1, colour);
        break;
    }
  }
}

void paint_arrow(HDC dc, const RECT& box, Direction direction, bool pressed, bool usable) {
  if (IsRectEmpty(&box)) return;
  draw_raised_box(dc, box, pressed);
  draw_arrow_triangle(dc, box, direction, usable ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT), pressed);
}

}  // namespace

void paint_scroll_bar(HDC dc, const ScrollLayout& l, const ScrollState& state, HBRUSH track, ScrollPart pressed,
                      bool enabled, const RECT* thumb_at) {
  RECT page;
  if (l.vertical)
    SetRect(&page, l.bar.left, l.track_start, l.bar.right, l.track_start + l.track_length);
  else
    SetRect(&page, l.track_start, l.bar.top, l.track_start + l.track_length, l.bar.bottom);
  if (track != 0) FillRect(dc, &page, track);
  // The track's frame: the outer edges of the bar in black.
  FrameRect(dc, &l.bar, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (pressed == ScrollPart::kPageBack || pressed == ScrollPart::kPageForward) {
    RECT part = scroll_part_rect(l, pressed);
    if (l.vertical)
      InflateRect(&part, -1, 0);
    else
      InflateRect(&part, 0, -1);
    InvertRect(dc, &part);
  }
  const bool back_usable = enabled && (state.disabled_arrows & ESB_DISABLE_LTUP) == 0;
  const bool forward_usable = enabled && (state.disabled_arrows & ESB_DISABLE_RTDN) == 0;
  paint_arrow(dc, l.arrow_back, l.vertical ? Direction::kUp : Direction::kLeft, pressed == ScrollPart::kArrowBack,
              back_usable);
  paint_arrow(dc, l.arrow_forward, l.vertical ? Direction::kDown : Direction::kRight,
              pressed == ScrollPart::kArrowForward, forward_usable);
  const RECT& thumb = thumb_at != nullptr ? *thumb_at : l.thumb;
  if (enabled && !IsRectEmpty(&thumb)) draw_raised_box(dc, thumb, false);
}

}  // namespace pnv::user::controls
