#include "token_cursor.h"

#include <cctype>

namespace pnv::rc {

bool TokenCursor::is_keyword(std::string_view word) const {
  const Token& t = peek();
  if (t.kind != TokenKind::kIdentifier || t.text.size() != word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(t.text[i])) != word[i]) return false;
  return true;
}

bool TokenCursor::take_punct(std::string_view p) {
  if (!is_punct(p)) return false;
  next();
  return true;
}

bool TokenCursor::take_keyword(std::string_view word) {
  if (!is_keyword(word)) return false;
  next();
  return true;
}

void TokenCursor::expect_punct(std::string_view p, std::string_view what) {
  if (!take_punct(p)) fail(peek().where, "expected " + std::string(what) + " before " + describe(peek()));
}

std::string describe(const Token& t) {
  switch (t.kind) {
    case TokenKind::kEnd:
      return "end of file";
    case TokenKind::kString:
      return "string \"" + t.text + "\"";
    default:
      return "'" + t.text + "'";
  }
}

}  // namespace pnv::rc
