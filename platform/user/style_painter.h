// The three-dimensional look of Windows 3.1, drawn from the system colours:
// frames, bevels, push-button faces, arrows and the caption's boxes. The
// controls draw with the same painter, so the whole screen agrees.
#pragma once

#include "window.h"

namespace pnv::user::style {

enum class Arrow { kUp, kDown, kLeft, kRight };

void fill(HDC dc, const Rect& r, int colour_index);
void fill_colour(HDC dc, const Rect& r, COLORREF colour);
// A frame of the given thickness just inside r.
void frame(HDC dc, const Rect& r, int colour_index, int thickness = 1);
// Highlight on the top and left, shadow on the bottom and right, depth
// pixels deep, just inside r.
void raised(HDC dc, const Rect& r, int depth = 1);
void sunken(HDC dc, const Rect& r, int depth = 1);
// A push-button face: black outline with its corners left out, face,
// bevel (pressed: shadow on the top and left only). default_button draws
// the outline twice as thick. Answers the face's inner rectangle (where a
// label goes).
Rect push_button(HDC dc, const Rect& r, bool pressed, bool default_button);
// A solid triangle centred in r.
void arrow(HDC dc, const Rect& r, Arrow direction, int colour_index);
// The system-menu box of a caption: a bar in the middle of a grey box.
void system_box(HDC dc, const Rect& r);
// The minimise and maximise boxes: a raised face with an arrow.
void caption_button(HDC dc, const Rect& r, Arrow direction, bool pressed);
// The dotted focus frame, inverting.
void focus_rect(HDC dc, const Rect& r);

}  // namespace pnv::user::style
