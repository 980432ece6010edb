#include "edit_layout.h"

namespace pnv::user::controls {

namespace {

// Splits one hard line [start, end) into lines no wider than `width`,
// breaking after spaces where it can and inside a word where it must.
void wrap_line(const std::string& text, int start, int end, int width, const MeasureText& measure,
               std::vector<EditLine>& out) {
  int line_start = start;
  while (true) {
    if (line_start >= end || measure(text.data() + line_start, end - line_start) <= width) {
      out.push_back({line_start, end - line_start});
      return;
    }
    int fit = line_start;
    while (fit < end && measure(text.data() + line_start, fit + 1 - line_start) <= width) ++fit;
    if (fit == line_start) fit = line_start + 1;  // one character wider than the line
    int cut = fit;
    for (int i = fit; i > line_start; --i) {
      if (text[static_cast<size_t>(i - 1)] == ' ') {
        cut = i;
        break;
      }
    }
    out.push_back({line_start, cut - line_start});
    line_start = cut;
  }
}

}  // namespace

std::vector<EditLine> layout_edit_lines(const std::string& text, bool multiline, int wrap_width,
                                        const MeasureText& measure) {
  std::vector<EditLine> lines;
  const int n = static_cast<int>(text.size());
  if (!multiline) {
    lines.push_back({0, n});
    return lines;
  }
  int start = 0;
  while (true) {
    int end = start;
    while (end < n && text[static_cast<size_t>(end)] != '\n' &&
           !(text[static_cast<size_t>(end)] == '\r' && end + 1 < n && text[static_cast<size_t>(end + 1)] == '\n'))
      ++end;
    if (wrap_width > 0)
      wrap_line(text, start, end, wrap_width, measure, lines);
    else
      lines.push_back({start, end - start});
    if (end >= n) break;
    start = end + (text[static_cast<size_t>(end)] == '\r' ? 2 : 1);
    if (start >= n) {
      lines.push_back({n, 0});  // the empty line after a final break
      break;
    }
  }
  return lines;
}

int line_of(const std::vector<EditLine>& lines, int position) {
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (position < lines[i + 1].start) return static_cast<int>(i);
  return static_cast<int>(lines.size()) - 1;
}

}  // namespace pnv::user::controls
