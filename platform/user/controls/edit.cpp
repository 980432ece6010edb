// The behaviour of the "Edit" class: typing, moving and selecting with the
// keyboard and the mouse, its messages and the notifications to its parent
// (EN_UPDATE before a change shows, EN_CHANGE after).
#include "edit.h"

#include <algorithm>
#include <cstring>

#include "class_registry.h"
#include "control_common.h"
#include "control_objects.h"
#include "edit_clipboard.h"

namespace pnv::user::controls {

std::string& edit_clipboard() {
  static std::string text;
  return text;
}

namespace {

ControlObjects<EditData>& objects() {
  static ControlObjects<EditData> table;
  return table;
}

void show_selection_change(HWND edit, EditData& d) {
  scroll_caret_into_view(edit, d);
  InvalidateRect(edit, nullptr, FALSE);
  place_caret(edit, d);
}

// The window text follows the field, so GetWindowText without a message
// reads what the field holds.
void sync_window_text(HWND edit, const EditData& d) {
  DefWindowProc(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(d.buffer.text().c_str()));
}

void after_change(HWND edit, EditData& d) {
  notify_parent(edit, EN_UPDATE);
  relayout_edit(edit, d);
  sync_window_text(edit, d);
  show_selection_change(edit, d);
  UpdateWindow(edit);
  notify_parent(edit, EN_CHANGE);
}

char convert_case(const EditData& d, char c) {
  if (d.style & ES_UPPERCASE) return static_cast<char>(AnsiUpperChar(static_cast<BYTE>(c)));
  if (d.style & ES_LOWERCASE) return static_cast<char>(AnsiLowerChar(static_cast<BYTE>(c)));
  return c;
}

// A single-line field without ES_AUTOHSCROLL takes only what fits its width.
bool fits_without_scrolling(HWND edit, EditData& d, const std::string& inserted) {
  if (d.multiline() || (d.style & ES_AUTOHSCROLL) != 0) return true;
  std::string after = d.buffer.text();
  after.replace(static_cast<size_t>(d.buffer.start()), static_cast<size_t>(d.buffer.end() - d.buffer.start()),
                inserted);
  EditMeasure m(edit, d);
  if (m.dc() == 0) return true;
  const std::string shown = d.password != 0 ? std::string(after.size(), d.password) : after;
  return LOWORD(GetTextExtent(m.dc(), shown.c_str(), static_cast<int>(shown.size()))) <= d.format.right - d.format.left;
}

// Typing, pasting and EM_REPLACESEL all end here.
bool insert_text(HWND edit, EditData& d, std::string text) {
  if (!d.multiline()) {
    const size_t cut = text.find_first_of("\r\n");
    if (cut != std::string::npos) text.resize(cut);
  }
  if (!fits_without_scrolling(edit, d, text)) {
    MessageBeep(0);
    return false;
  }
  const EditBuffer::Replaced r = d.buffer.replace_selection(text);
  if (r.changed) after_change(edit, d);
  if (r.truncated) notify_parent(edit, EN_MAXTEXT);
  return r.changed;
}

void delete_selection(HWND edit, EditData& d) {
  if (!d.buffer.has_selection()) return;
  if (d.buffer.replace_selection("").changed) after_change(edit, d);
}

void move_caret(HWND edit, EditData& d, int position, bool extend) {
  d.buffer.select(extend ? d.buffer.anchor() : position, position);
  show_selection_change(edit, d);
}

int line_start_of(const EditData& d, int position) {
  return d.lines[static_cast<size_t>(line_of(d.lines, position))].start;
}

int line_end_of(const EditData& d, int position) {
  const EditLine& l = d.lines[static_cast<size_t>(line_of(d.lines, position))];
  return l.start + l.length;
}

int vertical_move(HWND edit, EditData& d, int lines) {
  const int caret = d.buffer.caret();
  POINT p = edit_point_of(edit, d, caret);
  p.y = static_cast<INT16>(p.y + lines * d.line_height);
  const int target_line = std::clamp(line_of(d.lines, caret) + lines, 0, static_cast<int>(d.lines.size()) - 1);
  if (target_line < d.first_line || target_line >= d.first_line + 1000) d.first_line = std::max(0, target_line);
  p.y = static_cast<INT16>(d.format.top + (target_line - d.first_line) * d.line_height);
  return edit_position_at(edit, d, p);
}

void copy(const EditData& d) {
  if (d.buffer.has_selection() && d.password == 0) edit_clipboard() = d.buffer.selected();
}

void cut(HWND edit, EditData& d) {
  if (d.read_only() || d.password != 0) return;
  copy(d);
  delete_selection(edit, d);
}

void paste(HWND edit, EditData& d) {
  if (d.read_only() || edit_clipboard().empty()) return;
  insert_text(edit, d, edit_clipboard());
}

bool key_down(HWND edit, EditData& d, WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const int caret = d.buffer.caret();
  switch (key) {
    case VK_LEFT:
      if (!shift && d.buffer.has_selection())
        move_caret(edit, d, d.buffer.start(), false);
      else
        move_caret(edit, d, control ? d.buffer.previous_word(caret) : std::max(0, caret - 1), shift);
      return true;
    case VK_RIGHT:
      if (!shift && d.buffer.has_selection())
        move_caret(edit, d, d.buffer.end(), false);
      else
        move_caret(edit, d, control ? d.buffer.next_word(caret) : std::min(d.buffer.length(), caret + 1), shift);
      return true;
    case VK_HOME:
      move_caret(edit, d, control ? 0 : line_start_of(d, caret), shift);
      return true;
    case VK_END:
      move_caret(edit, d, control ? d.buffer.length() : line_end_of(d, caret), shift);
      return true;
    case VK_UP:
    case VK_DOWN:
      if (!d.multiline()) return false;
      move_caret(edit, d, vertical_move(edit, d, key == VK_UP ? -1 : 1), shift);
      return true;
    case VK_DELETE:
      if (d.read_only()) return true;
      if (shift) {
        cut(edit, d);
        return true;
      }
      if (!d.buffer.has_selection()) d.buffer.select(caret, std::min(d.buffer.length(), caret + 1));
      delete_selection(edit, d);
      return true;
    case VK_INSERT:
      if (control)
        copy(d);
      else if (shift)
        paste(edit, d);
      return true;
    default:
      return false;
  }
}

void typed(HWND edit, EditData& d, WPARAM ch) {
  switch (ch) {
    case 0x03:  // Ctrl+C
      copy(d);
      return;
    case 0x16:  // Ctrl+V
      paste(edit, d);
      return;
    case 0x18:  // Ctrl+X
      cut(edit, d);
      return;
    case 0x1A:  // Ctrl+Z
      if (!d.read_only() && d.buffer.undo()) after_change(edit, d);
      return;
    default:
      break;
  }
  if (d.read_only()) return;
  if (ch == '\b') {
    const int caret = d.buffer.caret();
    if (!d.buffer.has_selection()) {
      if (caret == 0) return;
      // A CR LF pair goes as one.
      const bool pair = caret >= 2 && d.buffer.text()[static_cast<size_t>(caret - 1)] == '\n' &&
                        d.buffer.text()[static_cast<size_t>(caret - 2)] == '\r';
      d.buffer.select(caret - (pair ? 2 : 1), caret);
    }
    delete_selection(edit, d);
    return;
  }
  if (ch == '\r') {
    if (d.multiline()) insert_text(edit, d, "\r\n");
    return;
  }
  if (ch == '\t' && !d.multiline()) return;
  if (ch < ' ' && ch != '\t') return;
  insert_text(edit, d, std::string(1, convert_case(d, static_cast<char>(ch))));
}

void mouse_down(HWND edit, EditData& d, POINT p, bool double_click) {
  if (GetFocus() != edit) SetFocus(edit);
  const int at = edit_position_at(edit, d, p);
  if (double_click) {
    int s = 0;
    int e = 0;
    d.buffer.word_at(at, s, e);
    d.buffer.select(s, e);
  } else {
    d.buffer.select(GetKeyState(VK_SHIFT) < 0 ? d.buffer.anchor() : at, at);
  }
  d.tracking = true;
  SetCapture(edit);
  show_selection_change(edit, d);
}

void mouse_track(HWND edit, EditData& d, POINT p) {
  if (!d.tracking) return;
  const int at = edit_position_at(edit, d, p);
  if (at == d.buffer.caret()) return;
  d.buffer.select(d.buffer.anchor(), at);
  show_selection_change(edit, d);
}

void mouse_up(HWND edit, EditData& d) {
  if (!d.tracking) return;
  d.tracking = false;
  if (GetCapture() == edit) ReleaseCapture();
}

void focus_in(HWND edit, EditData& d) {
  d.focused = true;
  CreateCaret(edit, 0, 1, d.line_height);
  place_caret(edit, d);
  ShowCaret(edit);
  InvalidateRect(edit, nullptr, FALSE);
  notify_parent(edit, EN_SETFOCUS);
}

void focus_out(HWND edit, EditData& d) {
  mouse_up(edit, d);
  d.focused = false;
  DestroyCaret();
  InvalidateRect(edit, nullptr, FALSE);
  notify_parent(edit, EN_KILLFOCUS);
}

LRESULT copy_line(const EditData& d, int line, char* out) {
  if (out == nullptr || line < 0 || line >= static_cast<int>(d.lines.size())) return 0;
  // The caller puts the buffer's size in its first word.
  WORD room = 0;
  std::memcpy(&room, out, sizeof room);
  const EditLine& l = d.lines[static_cast<size_t>(line)];
  const int n = std::min<int>(room, l.length);
  std::memcpy(out, d.buffer.text().data() + l.start, static_cast<size_t>(n));
  return n;
}

LRESULT edit_message(HWND edit, EditData& d, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case EM_GETSEL:
      return MAKELONG(d.buffer.start(), d.buffer.end());
    case EM_SETSEL: {
      int s = static_cast<INT16>(LOWORD(lparam));
      int e = static_cast<INT16>(HIWORD(lparam));
      if (s < 0) {  // -1 takes the selection away, leaving the caret
        s = e = d.buffer.caret();
      }
      if (e < 0 || e > d.buffer.length()) e = d.buffer.length();
      d.buffer.select(s, e);
      show_selection_change(edit, d);
      return 1;
    }
    case EM_REPLACESEL:
      if (lparam != 0) insert_text(edit, d, reinterpret_cast<const char*>(lparam));
      return 0;
    case EM_LIMITTEXT:
      d.buffer.set_limit(static_cast<int>(wparam));
      return 0;
    case EM_GETMODIFY:
      return d.buffer.modified() ? 1 : 0;
    case EM_SETMODIFY:
      d.buffer.set_modified(wparam != 0);
      return 0;
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(d.lines.size());
    case EM_LINEINDEX: {
      int line = static_cast<INT16>(wparam);
      if (line < 0) line = line_of(d.lines, d.buffer.caret());
      if (line >= static_cast<int>(d.lines.size())) return -1;
      return d.lines[static_cast<size_t>(line)].start;
    }
    case EM_LINELENGTH: {
      const int at = static_cast<INT16>(wparam);
      if (at < 0) return d.buffer.end() - d.buffer.start();
      return d.lines[static_cast<size_t>(line_of(d.lines, at))].length;
    }
    case EM_LINEFROMCHAR: {
      const int at = static_cast<INT16>(wparam);
      return line_of(d.lines, at < 0 ? d.buffer.caret() : at);
    }
    case EM_GETLINE:
      return copy_line(d, static_cast<INT16>(wparam), reinterpret_cast<char*>(lparam));
    case EM_LINESCROLL:
      if (d.multiline()) {
        d.first_line = std::clamp(d.first_line + static_cast<INT16>(LOWORD(lparam)), 0,
                                  std::max(0, static_cast<int>(d.lines.size()) - 1));
        InvalidateRect(edit, nullptr, FALSE);
        place_caret(edit, d);
      }
      return 1;
    case EM_GETRECT:
      if (lparam != 0) *reinterpret_cast<RECT*>(lparam) = d.format;
      return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
      if (lparam != 0) {
        d.format = *reinterpret_cast<const RECT*>(lparam);
        d.format_set = true;
        relayout_edit(edit, d);
        if (message == EM_SETRECT) InvalidateRect(edit, nullptr, TRUE);
      }
      return 0;
    case EM_SETPASSWORDCHAR:
      d.password = static_cast<char>(wparam);
      relayout_edit(edit, d);
      InvalidateRect(edit, nullptr, TRUE);
      return 0;
    case EM_CANUNDO:
      return d.buffer.can_undo() ? 1 : 0;
    case EM_UNDO:
      if (d.read_only() || !d.buffer.undo()) return 0;
      after_change(edit, d);
      return 1;
    case EM_EMPTYUNDOBUFFER:
      d.buffer.forget_undo();
      return 0;
    default:
      return 0;
  }
}

}  // namespace

EditData* edit_data(HWND edit) { return objects().find(edit); }

LRESULT CALLBACK edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    EditData* d = objects().make(edit);
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
    d->style = cs != nullptr ? static_cast<DWORD>(cs->style) : 0;
    if (d->style & ES_PASSWORD) d->password = '*';
    if (cs != nullptr && cs->lpszName != nullptr) d->buffer.set_text(cs->lpszName);
    return DefWindowProc(edit, message, wparam, lparam);
  }
  EditData* d = objects().find(edit);
  if (d == nullptr) return DefWindowProc(edit, message, wparam, lparam);
  if (message >= EM_GETSEL && message <= EM_EMPTYUNDOBUFFER) return edit_message(edit, *d, message, wparam, lparam);
  switch (message) {
    case WM_CREATE:
      relayout_edit(edit, *d);
      return 0;
    case WM_NCDESTROY:
      objects().drop(edit);
      return DefWindowProc(edit, message, wparam, lparam);
    case WM_SIZE:
      if (!d->format_set) relayout_edit(edit, *d);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(edit, &ps);
      if (dc != 0) paint_edit(edit, *d, dc);
      EndPaint(edit, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if (d->multiline() && (d->style & ES_WANTRETURN) != 0) code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_SETTEXT: {
      d->buffer.set_text(lparam != 0 ? reinterpret_cast<const char*>(lparam) : "");
      d->scroll_x = 0;
      d->first_line = 0;
      after_change(edit, *d);
      d->buffer.set_modified(false);
      return TRUE;
    }
    case WM_GETTEXT: {
      auto* out = reinterpret_cast<char*>(lparam);
      if (out == nullptr || wparam == 0) return 0;
      const size_t n = std::min<size_t>(d->buffer.text().size(), wparam - 1u);
      std::memcpy(out, d->buffer.text().data(), n);
      out[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return d->buffer.length();
    case WM_SETFONT:
      d->font = static_cast<HFONT>(wparam);
      relayout_edit(edit, *d);
      if (d->focused) {
        CreateCaret(edit, 0, 1, d->line_height);
        place_caret(edit, *d);
        ShowCaret(edit);
      }
      if (LOWORD(lparam)) InvalidateRect(edit, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return d->font;
    case WM_SETFOCUS:
      focus_in(edit, *d);
      return 0;
    case WM_KILLFOCUS:
      focus_out(edit, *d);
      return 0;
    case WM_ENABLE:
      InvalidateRect(edit, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN:
      mouse_down(edit, *d, mouse_point(lparam), false);
      return 0;
    case WM_LBUTTONDBLCLK:
      mouse_down(edit, *d, mouse_point(lparam), true);
      return 0;
    case WM_MOUSEMOVE:
      mouse_track(edit, *d, mouse_point(lparam));
      return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
      mouse_up(edit, *d);
      return 0;
    case WM_KEYDOWN:
      if (key_down(edit, *d, wparam)) return 0;
      break;
    case WM_CHAR:
      typed(edit, *d, wparam);
      return 0;
    case WM_CUT:
      cut(edit, *d);
      return 0;
    case WM_COPY:
      copy(*d);
      return 0;
    case WM_PASTE:
      paste(edit, *d);
      return 0;
    case WM_CLEAR:
      if (!d->read_only()) delete_selection(edit, *d);
      return 0;
    case WM_UNDO:
      return edit_message(edit, *d, EM_UNDO, 0, 0);
    case WM_SETCURSOR:
      SetCursor(LoadCursor(0, IDC_IBEAM));
      return TRUE;
    default:
      break;
  }
  return DefWindowProc(edit, message, wparam, lparam);
}

namespace {

WNDCLASS edit_class() {
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = edit_proc;
  wc.lpszClassName = "Edit";
  return wc;
}

const SystemClass s_edit_class(edit_class());

}  // namespace

}  // namespace pnv::user::controls
