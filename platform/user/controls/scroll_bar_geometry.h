// Where the parts of a scroll bar lie: the two arrows, the page areas and
// the thumb, for a bar of any size, and which part a point is on. Shared by
// scroll-bar controls and the scroll bars of windows.
#pragma once

#include "user.h"

namespace pnv::user::controls {

struct ScrollState {
  int minimum = 0;
  int maximum = 100;
  int position = 0;
  UINT disabled_arrows = ESB_ENABLE_BOTH;  // ESB_DISABLE_LTUP / _RTDN
  bool shown = true;
};

enum class ScrollPart { kNone, kArrowBack, kPageBack, kThumb, kPageForward, kArrowForward };

struct ScrollLayout {
  bool vertical = true;
  RECT bar{};
  RECT arrow_back{};     // up or left
  RECT arrow_forward{};  // down or right
  RECT thumb{};          // empty when the bar has no thumb
  int track_start = 0;   // first pixel between the arrows, along the bar
  int track_length = 0;
  int thumb_size = 0;
};

// The arrows are square (as thick as the bar); on a bar too short for two
// of them they share its length. The thumb is square too and shows only
// when the range is not empty and the track has room for it.
ScrollLayout layout_scroll_bar(const RECT& bar, bool vertical, const ScrollState& state);

ScrollPart scroll_part_at(const ScrollLayout& layout, POINT p);

// The rectangle of a part (page areas run between the arrows and the thumb).
RECT scroll_part_rect(const ScrollLayout& layout, ScrollPart part);

// The position whose thumb starts `offset` pixels into the track, rounded to
// the nearest position and kept inside the range.
int scroll_position_at(const ScrollLayout& layout, const ScrollState& state, int offset);

// The scroll code (SB_LINEUP ...) a press on a part sends; -1 for none.
int scroll_code_for(ScrollPart part);

}  // namespace pnv::user::controls
