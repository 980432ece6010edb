// The look of a scroll bar: framed arrows with their triangles, the track
// in the scroll-bar brush, the raised thumb, a pressed part shown pressed.
#pragma once

#include "scroll_bar_geometry.h"

namespace pnv::user::controls {

// `track` fills the page areas; `pressed` is the part held down with the
// pointer over it (kNone for none); `thumb_at`, when not null, draws the
// thumb there instead (while it is dragged).
void paint_scroll_bar(HDC dc, const ScrollLayout& layout, const ScrollState& state, HBRUSH track, ScrollPart pressed,
                      bool enabled, const RECT* thumb_at = nullptr);

}  // namespace pnv::user::controls
