// What every translation of a format shares: the remaining text consumed
// from the front, the 256-byte work text, and the separator and quoted
// literal steps.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "symbol_set.h"

namespace pnv::utl::format {

// Results of a token step.
inline constexpr int kTaken = 1;
inline constexpr int kNotMine = 0;
inline constexpr int kMalformed = -1;
inline constexpr int kNoStep = -2;
inline constexpr int kSecondCurrency = -3;

// memcpy, out of line (for longer texts).
void copy_long(char* to, const char* from, size_t n);

// memcpy for the few characters that most tokens and numbers have, without
// a call into the C library for each of them.
inline void copy_chars(char* to, const char* from, size_t n) {
  if (n >= 8 && n <= 16) {
    // Two copies of 8 that overlap in the middle cover every length here.
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n < 8) {
    for (size_t i = 0; i < n; ++i) to[i] = from[i];
  } else {
    copy_long(to, from, n);
  }
}

// A fixed 256-byte text: at most 255 characters, the rest is cut.
class WorkText {
 public:
  static constexpr size_t kCapacity = 255;
  // Only the characters in use are set and copied: a work text is made for
  // every formatting call, and most hold a few characters.
  WorkText() { m_text[0] = '\0'; }
  WorkText(const WorkText& other) : m_length(other.m_length) { std::memcpy(m_text, other.m_text, m_length + 1); }
  WorkText& operator=(const WorkText& other) {
    m_length = other.m_length;
    std::memmove(m_text, other.m_text, m_length + 1);
    return *this;
  }
  void append(std::string_view s) {
    const size_t n = s.size() < kCapacity - m_length ? s.size() : kCapacity - m_length;
    if (n == 0) return;  // an empty view may have no bytes at all
    copy_chars(m_text + m_length, s.data(), n);
    m_length += n;
    m_text[m_length] = '\0';
  }
  void append(char c) { append(std::string_view(&c, 1)); }
  void clear() {
    m_length = 0;
    m_text[0] = '\0';
  }
  // Keeps the first n characters.
  void truncate(size_t n) {
    if (n >= m_length) return;
    m_length = n;
    m_text[m_length] = '\0';
  }
  // Replaces count characters at pos by s (cut at the capacity).
  void replace(size_t pos, size_t count, std::string_view s);
  std::string_view view() const { return std::string_view(m_text, m_length); }
  const char* c_str() const { return m_text; }
  size_t size() const { return m_length; }

 private:
  size_t m_length = 0;
  char m_text[kCapacity + 1];
};

// A text built in a local buffer, cut at the work text's capacity like the
// work text it goes into: the compiler keeps its length in a register.
class BoundedText {
 public:
  void append(std::string_view s) {
    const size_t n = s.size() < WorkText::kCapacity - m_length ? s.size() : WorkText::kCapacity - m_length;
    if (n != 0) copy_chars(m_text + m_length, s.data(), n);
    m_length += n;
  }
  void append(char c) {
    if (m_length < WorkText::kCapacity) m_text[m_length++] = c;
  }
  std::string_view view() const { return std::string_view(m_text, m_length); }

 private:
  char m_text[WorkText::kCapacity];
  size_t m_length = 0;
};

// The text still to translate. A token matches when the text begins with
// exactly its characters; an empty token never matches.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : m_rest(text) {}
  bool take(std::string_view token) {
    if (token.empty() || m_rest.substr(0, token.size()) != token) return false;
    m_rest.remove_prefix(token.size());
    return true;
  }
  bool at(std::string_view token) const { return !token.empty() && m_rest.substr(0, token.size()) == token; }
  bool empty() const { return m_rest.empty(); }
  std::string_view rest() const { return m_rest; }
  void skip(size_t n) { m_rest.remove_prefix(n < m_rest.size() ? n : m_rest.size()); }

 private:
  std::string_view m_rest;
};

// Which way a translation goes.
enum class Mode {
  compile,  // display form -> stored form
  display,  // stored form -> display form
  value,    // stored form + value -> display text
};

struct Sets {
  const SymbolSet& source;
  const SymbolSet& target;
};
Sets sets_for(Mode mode);

// The text of a quoted literal (between its quotes, escapes kept).
struct Literal {
  int result = kNotMine;
  std::string_view content;
};

// Space, tab or list separator; writes the target set's token.
int separator_step(Scanner& in, const Sets& sets, WorkText& out);
// Reads a quoted literal without writing it.
Literal read_literal(Scanner& in, const SymbolSet& source);
// Writes a literal: with the target quotes around it when a format is
// written, its content alone when a value is formatted.
void write_literal(std::string_view content, Mode mode, const SymbolSet& target, WorkText& out);
int literal_step(Scanner& in, Mode mode, const Sets& sets, WorkText& out);

// The text without leading and trailing spaces, at most 255 characters.
std::string_view trimmed_format_text(const char* text);

}  // namespace pnv::utl::format
