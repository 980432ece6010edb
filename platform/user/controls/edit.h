// The system's "Edit" class: single-line and multi-line text fields with a
// caret, selection by keyboard and mouse, and cut, copy and paste through a
// clipboard kept inside the process.
#pragma once

#include <vector>

#include "edit_buffer.h"
#include "edit_layout.h"
#include "kernel_strings.h"
#include "user.h"

namespace pnv::user::controls {

struct EditData {
  EditBuffer buffer;
  DWORD style = 0;
  HFONT font = 0;
  int line_height = 16;
  int scroll_x = 0;    // pixels the text is moved left (single line)
  int first_line = 0;  // first line shown (multi-line)
  char password = 0;
  bool focused = false;
  bool tracking = false;
  RECT format{};  // where the text goes, in client coordinates
  bool format_set = false;
  std::vector<EditLine> lines;

  bool multiline() const { return (style & ES_MULTILINE) != 0; }
  bool read_only() const { return (style & ES_READONLY) != 0; }
};

EditData* edit_data(HWND edit);

// Measures with the control's font on a device context of the control.
class EditMeasure {
 public:
  EditMeasure(HWND edit, const EditData& data);
  ~EditMeasure();
  EditMeasure(const EditMeasure&) = delete;
  EditMeasure& operator=(const EditMeasure&) = delete;
  HDC dc() const { return m_dc; }
  // Width of `count` shown characters from `position` (password aware).
  int width(const EditData& data, int position, int count) const;

 private:
  HWND m_edit;
  HDC m_dc;
  HFONT m_previous;
};

void relayout_edit(HWND edit, EditData& data);
// Pixel position of offset `position` in client coordinates (top of its line).
POINT edit_point_of(HWND edit, EditData& data, int position);
// The offset nearest a client point.
int edit_position_at(HWND edit, EditData& data, POINT p);
void scroll_caret_into_view(HWND edit, EditData& data);
void place_caret(HWND edit, EditData& data);
void paint_edit(HWND edit, EditData& data, HDC dc);

LRESULT CALLBACK edit_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace pnv::user::controls
