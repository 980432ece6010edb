#include "edit_buffer.h"

#include <algorithm>
#include <cctype>

namespace pnv::user::controls {

namespace {

enum class CharKind { kSpace, kWord, kOther };

CharKind kind_of(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u == ' ' || u == '\t' || u == '\r' || u == '\n') return CharKind::kSpace;
  if (std::isalnum(u) || u >= 0xC0 || u == '_') return CharKind::kWord;
  return CharKind::kOther;
}

}  // namespace

void EditBuffer::select(int anchor, int caret) {
  m_anchor = std::clamp(anchor, 0, length());
  m_caret = std::clamp(caret, 0, length());
}

void EditBuffer::set_text(std::string_view text) {
  m_text.assign(text.substr(0, static_cast<size_t>(m_limit)));
  m_anchor = m_caret = 0;
  m_modified = false;
  m_has_undo = false;
}

EditBuffer::Replaced EditBuffer::replace_selection(std::string_view text) {
  Replaced result;
  const int room = m_limit - (length() - (end() - start()));
  if (room < static_cast<int>(text.size())) {
    result.truncated = true;
    text = text.substr(0, static_cast<size_t>(std::max(0, room)));
  }
  if (text.empty() && !has_selection()) return result;
  m_undo_text = m_text;
  m_undo_anchor = m_anchor;
  m_undo_caret = m_caret;
  m_has_undo = true;
  const int at = start();
  m_text.replace(static_cast<size_t>(at), static_cast<size_t>(end() - at), text);
  m_anchor = m_caret = at + static_cast<int>(text.size());
  m_modified = true;
  result.changed = true;
  return result;
}

void EditBuffer::set_limit(int limit) { m_limit = (limit <= 0 || limit > kEditMaxLimit) ? kEditMaxLimit : limit; }

bool EditBuffer::undo() {
  if (!m_has_undo) return false;
  std::swap(m_text, m_undo_text);
  std::swap(m_anchor, m_undo_anchor);
  std::swap(m_caret, m_undo_caret);
  m_modified = true;
  return true;
}

void EditBuffer::word_at(int position, int& word_start, int& word_end) const {
  position = std::clamp(position, 0, length());
  if (length() == 0) {
    word_start = word_end = 0;
    return;
  }
  int probe = position == length() ? position - 1 : position;
  const CharKind k = kind_of(m_text[static_cast<size_t>(probe)]);
  word_start = probe;
  while (word_start > 0 && kind_of(m_text[static_cast<size_t>(word_start - 1)]) == k) --word_start;
  word_end = probe + 1;
  while (word_end < length() && kind_of(m_text[static_cast<size_t>(word_end)]) == k) ++word_end;
}

int EditBuffer::previous_word(int position) const {
  int p = std::clamp(position, 0, length());
  while (p > 0 && kind_of(m_text[static_cast<size_t>(p - 1)]) == CharKind::kSpace) --p;
  if (p == 0) return 0;
  const CharKind k = kind_of(m_text[static_cast<size_t>(p - 1)]);
  while (p > 0 && kind_of(m_text[static_cast<size_t>(p - 1)]) == k) --p;
  return p;
}

int EditBuffer::next_word(int position) const {
  int p = std::clamp(position, 0, length());
  if (p < length()) {
    const CharKind k = kind_of(m_text[static_cast<size_t>(p)]);
    if (k != CharKind::kSpace)
      while (p < length() && kind_of(m_text[static_cast<size_t>(p)]) == k) ++p;
  }
  while (p < length() && kind_of(m_text[static_cast<size_t>(p)]) == CharKind::kSpace) ++p;
  return p;
}

}  // namespace pnv::user::controls
