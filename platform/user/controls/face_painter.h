// What the standard controls draw beyond the platform's style painter
// (style_painter.h), in the controls' RECT terms: check boxes, radio marks
// and the raised boxes of scroll-bar arrows and thumbs.
#pragma once

#include "user.h"

namespace pnv::user::controls {

// Fills a rectangle with one colour.
void fill_colour(HDC dc, const RECT& rect, COLORREF colour);
// A one-pixel line of one colour from (x0, y0) up to, not including, (x1, y1);
// horizontal or vertical.
void line_colour(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour);

// A push button filling `rect`: the black border with its corners left out
// (doubled for the default button), then the face with its highlight and
// shadow, or, pressed, the flat face with a shadow along the top and left.
// Answers the face's inside, where the label goes.
RECT draw_push_button(HDC dc, const RECT& rect, bool is_default, bool pressed);

// A raised box (scroll-bar arrows and thumb): face, one-pixel highlight on
// the top and left, two-pixel shadow on the bottom and right, inside a
// black frame; pressed, a flat face with a one-pixel shadow.
void draw_raised_box(HDC dc, const RECT& rect, bool pressed);

// The box of a check box, `size` pixels square at (x, y): state 0 empty,
// 1 crossed, 2 greyed; pressed draws its frame doubled.
void draw_check_mark_box(HDC dc, int x, int y, int size, UINT state, bool pressed);
// The round mark of a radio button, `size` pixels across at (x, y).
void draw_radio_mark(HDC dc, int x, int y, int size, bool checked, bool pressed);

}  // namespace pnv::user::controls
