// Where an edit control's text and caret stand on the screen, and its look.
#include <algorithm>
#include <string>

#include "control_common.h"
#include "edit.h"
#include "face_painter.h"

namespace pnv::user::controls {

EditMeasure::EditMeasure(HWND edit, const EditData& data) : m_edit(edit), m_dc(GetDC(edit)), m_previous(0) {
  if (m_dc != 0 && data.font != 0) m_previous = static_cast<HFONT>(SelectObject(m_dc, data.font));
}

EditMeasure::~EditMeasure() {
  if (m_dc == 0) return;
  if (m_previous != 0) SelectObject(m_dc, m_previous);
  ReleaseDC(m_edit, m_dc);
}

namespace {

std::string shown_text(const EditData& d, int position, int count) {
  if (d.password != 0) return std::string(static_cast<size_t>(count), d.password);
  return d.buffer.text().substr(static_cast<size_t>(position), static_cast<size_t>(count));
}

int format_width(const EditData& d) { return d.format.right - d.format.left; }

int visible_lines(const EditData& d) {
  return std::max(1, (d.format.bottom - d.format.top) / std::max(1, d.line_height));
}

// Top of a line in client coordinates; single-line text sits in the middle.
int line_top(const EditData& d, int line) {
  if (!d.multiline()) return d.format.top + std::max(0, (d.format.bottom - d.format.top - d.line_height) / 2);
  return d.format.top + (line - d.first_line) * d.line_height;
}

}  // namespace

int EditMeasure::width(const EditData& data, int position, int count) const {
  if (count <= 0 || m_dc == 0) return 0;
  const std::string s = shown_text(data, position, count);
  return LOWORD(GetTextExtent(m_dc, s.c_str(), count));
}

void relayout_edit(HWND edit, EditData& d) {
  if (!d.format_set) {
    RECT client;
    GetClientRect(edit, &client);
    d.format = client;
    InflateRect(&d.format, -1, 0);
  }
  EditMeasure m(edit, d);
  TEXTMETRIC tm{};
  if (m.dc() != 0) GetTextMetrics(m.dc(), &tm);
  d.line_height = std::max<int>(1, tm.tmHeight);
  const bool wrap = d.multiline() && (d.style & ES_AUTOHSCROLL) == 0;
  d.lines =
      layout_edit_lines(d.buffer.text(), d.multiline(), wrap ? format_width(d) : 0, [&](const char* text, int count) {
        const int offset = static_cast<int>(text - d.buffer.text().data());
        return m.width(d, offset, count);
      });
}

POINT edit_point_of(HWND edit, EditData& d, int position) {
  const int line = line_of(d.lines, position);
  const EditLine& l = d.lines[static_cast<size_t>(line)];
  EditMeasure m(edit, d);
  POINT p;
  p.x = static_cast<INT16>(d.format.left - d.scroll_x +
                           m.width(d, l.start, std::min(position, l.start + l.length) - l.start));
  p.y = static_cast<INT16>(line_top(d, line));
  return p;
}

int edit_position_at(HWND edit, EditData& d, POINT p) {
  int line = 0;
  if (d.multiline()) {
    line = d.first_line + (p.y - d.format.top) / std::max(1, d.line_height);
    if (p.y < d.format.top) line = d.first_line - 1;
    line = std::clamp(line, 0, static_cast<int>(d.lines.size()) - 1);
  }
  const EditLine& l = d.lines[static_cast<size_t>(line)];
  EditMeasure m(edit, d);
  const int x = p.x - d.format.left + d.scroll_x;
  int best = l.start;
  for (int i = 0; i <= l.length; ++i) {
    const int here = m.width(d, l.start, i);
    const int next = i < l.length ? m.width(d, l.start, i + 1) : here;
    if (x < (here + next + 1) / 2) return l.start + i;
    best = l.start + i;
  }
  return best;
}

void scroll_caret_into_view(HWND edit, EditData& d) {
  const int caret = d.buffer.caret();
  if (d.multiline()) {
    const int line = line_of(d.lines, caret);
    const int rows = visible_lines(d);
    if (line < d.first_line) d.first_line = line;
    if (line >= d.first_line + rows) d.first_line = line - rows + 1;
  }
  if (!d.multiline() || (d.style & ES_AUTOHSCROLL) != 0) {
    const int line = line_of(d.lines, caret);
    const EditLine& l = d.lines[static_cast<size_t>(line)];
    EditMeasure m(edit, d);
    const int x = m.width(d, l.start, caret - l.start);
    const int w = format_width(d);
    // Scroll a third of the width at a time, as the system's fields do.
    if (x - d.scroll_x > w) d.scroll_x = x - w + w / 3;
    if (x < d.scroll_x) d.scroll_x = std::max(0, x - w / 3);
    d.scroll_x = std::max(0, d.scroll_x);
  } else {
    d.scroll_x = 0;
  }
}

void place_caret(HWND edit, EditData& d) {
  if (!d.focused) return;
  const POINT p = edit_point_of(edit, d, d.buffer.caret());
  SetCaretPos(p.x, p.y);
}

void paint_edit(HWND edit, EditData& d, HDC dc) {
  RECT client;
  GetClientRect(edit, &client);
  const HFONT previous = d.font != 0 ? static_cast<HFONT>(SelectObject(dc, d.font)) : 0;
  HBRUSH background = ask_parent_colours(edit, dc, CTLCOLOR_EDIT);
  if (background != 0) FillRect(dc, &client, background);
  const COLORREF text_colour = IsWindowEnabled(edit) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  SetBkMode(dc, TRANSPARENT);
  IntersectClipRect(dc, d.format.left, d.format.top, d.format.right, d.format.bottom);
  const int sel_start = d.buffer.start();
  const int sel_end = d.buffer.end();
  // The selection shows only while the field has the focus.
  const bool show_selection = d.focused || (d.style & ES_NOHIDESEL) != 0;
  const int first = d.multiline() ? d.first_line : 0;
  const int last = d.multiline() ? std::min<int>(static_cast<int>(d.lines.size()), first + visible_lines(d) + 1) : 1;
  for (int line = first; line < last; ++line) {
    const EditLine& l = d.lines[static_cast<size_t>(line)];
    const int y = line_top(d, line);
    int x = d.format.left - d.scroll_x;
    // Up to three runs: before, inside and after the selection.
    const int cuts[4] = {l.start, std::clamp(sel_start, l.start, l.start + l.length),
                         std::clamp(sel_end, l.start, l.start + l.length), l.start + l.length};
    for (int run = 0; run < 3; ++run) {
      const int from = cuts[run];
      const int count = cuts[run + 1] - from;
      if (count <= 0) continue;
      const std::string s = d.password != 0
                                ? std::string(static_cast<size_t>(count), d.password)
                                : d.buffer.text().substr(static_cast<size_t>(from), static_cast<size_t>(count));
      const int w = LOWORD(GetTextExtent(dc, s.c_str(), count));
      const bool selected = run == 1 && show_selection;
      if (selected) {
        RECT r;
        SetRect(&r, x, y, x + w, y + d.line_height);
        fill_colour(dc, r, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      } else {
        SetTextColor(dc, text_colour);
      }
      TextOut(dc, x, y, s.c_str(), count);
      x += w;
    }
  }
  if (previous != 0) SelectObject(dc, previous);
}

}  // namespace pnv::user::controls
