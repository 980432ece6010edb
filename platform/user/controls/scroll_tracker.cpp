#include "scroll_tracker.h"

namespace pnv::user::controls {

namespace {

int along(const ScrollLayout& l, POINT p) { return l.vertical ? p.y : p.x; }

RECT thumb_rect_at(const ScrollLayout& l, const ScrollState& s, int position) {
  ScrollState moved = s;
  moved.position = position;
  return layout_scroll_bar(l.bar, l.vertical, moved).thumb;
}

}  // namespace

bool ScrollTracker::press(ScrollSite& site, POINT p) {
  const ScrollLayout l = site.layout();
  const ScrollPart part = scroll_part_at(l, p);
  if (part == ScrollPart::kNone) return false;
  m_part = part;
  m_inside = true;
  if (part == ScrollPart::kThumb) {
    m_grab = along(l, p) - (l.vertical ? l.thumb.top : l.thumb.left);
    m_thumb_position = site.state().position;
    m_last_sent = m_thumb_position;
    site.repaint(ScrollPart::kNone, nullptr);
    return true;
  }
  site.repaint(part, nullptr);
  site.notify(scroll_code_for(part), 0);
  return true;
}

void ScrollTracker::move(ScrollSite& site, POINT p) {
  if (m_part == ScrollPart::kNone) return;
  const ScrollLayout l = site.layout();
  if (m_part == ScrollPart::kThumb) {
    const ScrollState s = site.state();
    m_thumb_position = scroll_position_at(l, s, along(l, p) - m_grab - l.track_start);
    const RECT at = thumb_rect_at(l, s, m_thumb_position);
    site.repaint(ScrollPart::kNone, &at);
    if (m_thumb_position != m_last_sent) {
      m_last_sent = m_thumb_position;
      site.notify(SB_THUMBTRACK, m_thumb_position);
    }
    return;
  }
  const RECT part = scroll_part_rect(l, m_part);
  const bool inside = PtInRect(&part, p) != 0;
  if (inside != m_inside) {
    m_inside = inside;
    site.repaint(inside ? m_part : ScrollPart::kNone, nullptr);
  }
}

void ScrollTracker::tick(ScrollSite& site, POINT p) {
  if (m_part == ScrollPart::kNone || m_part == ScrollPart::kThumb) return;
  // The page areas shrink as the thumb comes towards the pointer: the part
  // is looked up again so a page press stops where the thumb reaches it.
  const ScrollLayout l = site.layout();
  const RECT part = scroll_part_rect(l, m_part);
  m_inside = PtInRect(&part, p) != 0;
  site.repaint(m_inside ? m_part : ScrollPart::kNone, nullptr);
  if (m_inside) site.notify(scroll_code_for(m_part), 0);
}

void ScrollTracker::release(ScrollSite& site, POINT p, bool cancelled) {
  if (m_part == ScrollPart::kNone) return;
  if (m_part == ScrollPart::kThumb && !cancelled) {
    move(site, p);
    site.notify(SB_THUMBPOSITION, m_thumb_position);
  }
  m_part = ScrollPart::kNone;
  m_inside = false;
  site.notify(SB_ENDSCROLL, 0);
  site.repaint(ScrollPart::kNone, nullptr);
}

}  // namespace pnv::user::controls
