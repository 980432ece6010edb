#include "scroll_bar_geometry.h"

#include <algorithm>

namespace pnv::user::controls {

namespace {

// Rectangle from along-the-bar coordinates [a0, a1) over the bar's breadth.
RECT span(const ScrollLayout& l, int a0, int a1) {
  RECT r;
  if (l.vertical)
    SetRect(&r, l.bar.left, a0, l.bar.right, a1);
  else
    SetRect(&r, a0, l.bar.top, a1, l.bar.bottom);
  return r;
}

}  // namespace

ScrollLayout layout_scroll_bar(const RECT& bar, bool vertical, const ScrollState& state) {
  ScrollLayout l;
  l.vertical = vertical;
  l.bar = bar;
  const int start = vertical ? bar.top : bar.left;
  const int end = vertical ? bar.bottom : bar.right;
  const int length = std::max(0, end - start);
  const int breadth = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  const int arrow = std::min(breadth, length / 2);
  l.arrow_back = span(l, start, start + arrow);
  l.arrow_forward = span(l, end - arrow, end);
  l.track_start = start + arrow;
  l.track_length = std::max(0, length - 2 * arrow);
  l.thumb_size = breadth;
  const bool has_thumb = state.maximum > state.minimum && l.track_length >= l.thumb_size && l.thumb_size > 0;
  if (!has_thumb) {
    SetRectEmpty(&l.thumb);
    return l;
  }
  const int room = l.track_length - l.thumb_size;
  const int range = state.maximum - state.minimum;
  const int at = std::clamp(state.position, state.minimum, state.maximum) - state.minimum;
  const int offset = static_cast<int>((static_cast<long long>(at) * room) / range);
  l.thumb = span(l, l.track_start + offset, l.track_start + offset + l.thumb_size);
  return l;
}

ScrollPart scroll_part_at(const ScrollLayout& l, POINT p) {
  if (!PtInRect(&l.bar, p)) return ScrollPart::kNone;
  if (PtInRect(&l.arrow_back, p)) return ScrollPart::kArrowBack;
  if (PtInRect(&l.arrow_forward, p)) return ScrollPart::kArrowForward;
  if (IsRectEmpty(&l.thumb)) return ScrollPart::kNone;
  if (PtInRect(&l.thumb, p)) return ScrollPart::kThumb;
  const int along = l.vertical ? p.y : p.x;
  const int thumb_start = l.vertical ? l.thumb.top : l.thumb.left;
  return along < thumb_start ? ScrollPart::kPageBack : ScrollPart::kPageForward;
}

RECT scroll_part_rect(const ScrollLayout& l, ScrollPart part) {
  const int thumb_start = l.vertical ? l.thumb.top : l.thumb.left;
  const int thumb_end = l.vertical ? l.thumb.bottom : l.thumb.right;
  switch (part) {
    case ScrollPart::kArrowBack:
      return l.arrow_back;
    case ScrollPart::kArrowForward:
      return l.arrow_forward;
    case ScrollPart::kThumb:
      return l.thumb;
    case ScrollPart::kPageBack:
      return span(l, l.track_start, thumb_start);
    case ScrollPart::kPageForward:
      return span(l, thumb_end, l.track_start + l.track_length);
    default: {
      RECT r;
      SetRectEmpty(&r);
      return r;
    }
  }
}

int scroll_position_at(const ScrollLayout& l, const ScrollState& state, int offset) {
  const int room = l.track_length - l.thumb_size;
  if (room <= 0 || state.maximum <= state.minimum) return state.minimum;
  const int range = state.maximum - state.minimum;
  const int clamped = std::clamp(offset, 0, room);
  return state.minimum + static_cast<int>((static_cast<long long>(clamped) * range + room / 2) / room);
}

int scroll_code_for(ScrollPart part) {
  switch (part) {
    case ScrollPart::kArrowBack:
      return SB_LINEUP;
    case ScrollPart::kArrowForward:
      return SB_LINEDOWN;
    case ScrollPart::kPageBack:
      return SB_PAGEUP;
    case ScrollPart::kPageForward:
      return SB_PAGEDOWN;
    default:
      return -1;
  }
}

}  // namespace pnv::user::controls
