// Walks the token list of a script; the parser and the expression reader share it.
#pragma once

#include <string_view>
#include <vector>

#include "lexer.h"

namespace pnv::rc {

class TokenCursor {
 public:
  explicit TokenCursor(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

  const Token& peek() const { return m_tokens[m_pos]; }
  const Token& next() { return m_pos + 1 < m_tokens.size() ? m_tokens[m_pos++] : m_tokens[m_pos]; }
  bool at_end() const { return peek().kind == TokenKind::kEnd; }

  bool is_punct(std::string_view p) const { return peek().kind == TokenKind::kPunct && peek().text == p; }
  // Keywords are written in upper case in scripts but matched in any case.
  bool is_keyword(std::string_view word) const;
  bool take_punct(std::string_view p);
  bool take_keyword(std::string_view word);
  void expect_punct(std::string_view p, std::string_view what);

 private:
  std::vector<Token> m_tokens;  // always ends with a kEnd token
  size_t m_pos = 0;
};

// "'x'" for a message, or "end of file".
std::string describe(const Token& t);

}  // namespace pnv::rc
