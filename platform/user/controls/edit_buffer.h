// The text of an edit control with its selection, its limit, its modified
// flag and one level of undo, without any window.
//
// The selection runs from the anchor to the caret; either may come first.
// Positions are byte offsets (the character set is single-byte).
#pragma once

#include <string>
#include <string_view>

namespace pnv::user::controls {

// What an edit control holds unless told otherwise (EM_LIMITTEXT).
inline constexpr int kEditDefaultLimit = 30000;
inline constexpr int kEditMaxLimit = 65535;

class EditBuffer {
 public:
  const std::string& text() const { return m_text; }
  int length() const { return static_cast<int>(m_text.size()); }

  int anchor() const { return m_anchor; }
  int caret() const { return m_caret; }
  int start() const { return m_anchor < m_caret ? m_anchor : m_caret; }
  int end() const { return m_anchor < m_caret ? m_caret : m_anchor; }
  bool has_selection() const { return m_anchor != m_caret; }
  std::string selected() const {
    return m_text.substr(static_cast<size_t>(start()), static_cast<size_t>(end() - start()));
  }
  // Both ends are kept inside the text.
  void select(int anchor, int caret);

  // Replaces the whole text (WM_SETTEXT): the selection goes to the start,
  // the modified flag and the undo are cleared. Text past the limit is cut.
  void set_text(std::string_view text);

  struct Replaced {
    bool changed = false;    // the text is not what it was
    bool truncated = false;  // the limit cut some of the new text off
  };
  // Puts `text` in place of the selection, as much as the limit lets in;
  // the caret ends after it. Keeps the old text for undo.
  Replaced replace_selection(std::string_view text);

  int limit() const { return m_limit; }
  void set_limit(int limit);  // 0 or more than the largest: the largest

  bool modified() const { return m_modified; }
  void set_modified(bool modified) { m_modified = modified; }

  bool can_undo() const { return m_has_undo; }
  // Swaps the text with the one before the last change (a second undo redoes).
  bool undo();
  void forget_undo() { m_has_undo = false; }

  // The word around a position (letters and digits, or a run of other
  // non-space characters), for double clicks.
  void word_at(int position, int& word_start, int& word_end) const;
  // Ctrl+Left / Ctrl+Right: the start of the word before or after.
  int previous_word(int position) const;
  int next_word(int position) const;

 private:
  std::string m_text;
  int m_anchor = 0;
  int m_caret = 0;
  int m_limit = kEditDefaultLimit;
  bool m_modified = false;
  bool m_has_undo = false;
  std::string m_undo_text;
  int m_undo_anchor = 0;
  int m_undo_caret = 0;
};

}  // namespace pnv::user::controls
