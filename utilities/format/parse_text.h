// A cursor over typed text and the classic character classes.
#pragma once

#include <string_view>

namespace pnv::utl::format {

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline char upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

class TextCursor {
 public:
  explicit TextCursor(const char* text) : m_p(text) {}
  char peek(size_t ahead = 0) const {
    for (size_t i = 0; i < ahead; ++i) {
      if (m_p[i] == '\0') return '\0';
    }
    return m_p[ahead];
  }
  char next() { return *m_p ? *m_p++ : '\0'; }
  void skip_spaces() {
    while (is_space(*m_p)) ++m_p;
  }
  bool starts_with(std::string_view s) const {
    for (size_t i = 0; i < s.size(); ++i) {
      if (m_p[i] != s[i]) return false;  // stops at the text's zero too
    }
    return true;
  }
  const char* position() const { return m_p; }
  void seek(const char* p) { m_p = p; }

 private:
  const char* m_p;
};

}  // namespace pnv::utl::format
