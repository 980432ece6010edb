// The lines of an edit control's text: hard breaks at CR LF (and a lone
// LF), and, in a multi-line control without horizontal scrolling, soft
// breaks wherever a word would pass the right edge.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pnv::user::controls {

struct EditLine {
  int start = 0;   // offset of its first character
  int length = 0;  // without the break that ends it
};

// Pixel width of `count` characters from `text`.
using MeasureText = std::function<int(const char* text, int count)>;

// wrap_width <= 0: no soft breaks. Always at least one line.
std::vector<EditLine> layout_edit_lines(const std::string& text, bool multiline, int wrap_width,
                                        const MeasureText& measure);

// The line holding offset `position` (the last line for the end of text).
int line_of(const std::vector<EditLine>& lines, int position);

}  // namespace pnv::user::controls
