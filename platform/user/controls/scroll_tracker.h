// Following one press on a scroll bar, from button down to button up: the
// arrows and page areas send their code at once and then repeat while the
// pointer stays on them; the thumb follows the pointer with SB_THUMBTRACK and
// lands with SB_THUMBPOSITION; every press ends with SB_ENDSCROLL.
//
// The tracker knows nothing of windows: a site gives it the bar's layout and
// state and takes its notifications and repaints, so the scroll-bar control
// and the scroll bars of windows share it.
#pragma once

#include "scroll_bar_geometry.h"

namespace pnv::user::controls {

class ScrollSite {
 public:
  virtual ~ScrollSite() = default;
  // In the coordinates of the points the tracker is given.
  virtual ScrollLayout layout() = 0;
  virtual ScrollState state() = 0;
  virtual void notify(int code, int position) = 0;
  virtual void repaint(ScrollPart pressed, const RECT* thumb_at) = 0;
};

// Milliseconds from the press to the first repeat, and between repeats.
inline constexpr UINT kScrollFirstRepeat = 400;
inline constexpr UINT kScrollRepeat = 100;

class ScrollTracker {
 public:
  // Starts a press at p; false when p is on no part that scrolls.
  bool press(ScrollSite& site, POINT p);
  void move(ScrollSite& site, POINT p);
  // A repeat tick: sends the part's code again while the pointer is on it.
  void tick(ScrollSite& site, POINT p);
  // Ends the press (button up, or cancelled when `cancelled`).
  void release(ScrollSite& site, POINT p, bool cancelled = false);

  bool active() const { return m_part != ScrollPart::kNone; }
  bool on_thumb() const { return m_part == ScrollPart::kThumb; }

 private:
  ScrollPart m_part = ScrollPart::kNone;
  bool m_inside = false;
  int m_grab = 0;            // pointer offset into the thumb
  int m_thumb_position = 0;  // where the dragged thumb stands
  int m_last_sent = 0;
};

}  // namespace pnv::user::controls
