// Tokens of a preprocessed resource script.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"

namespace pnv::rc {

enum class TokenKind { kIdentifier, kNumber, kString, kPunct, kEnd };

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string text;      // identifier, punctuation, or a string's text as written
  std::string bytes;     // a string's bytes, escapes decoded
  int64_t value = 0;     // a number's value
  bool is_long = false;  // a number written with an L suffix
  SourceLocation where;
};

// Splits the whole script into tokens. Line markers left by the C
// preprocessor ("# 12 \"app.rc\"" and "#line 12 \"app.rc\"") set the file
// and line that errors name; other directives (#pragma) are skipped.
std::vector<Token> tokenize(std::string_view text, const std::string& file_name);

// Decodes the inside of a string literal: "" stands for one quote, and the C
// escapes \n \t \r \a \b \f \v \\ \" \' \ooo \xhh. An unknown escape keeps
// its backslash, as file names with backslashes are written.
std::string decode_string_literal(std::string_view inside, const SourceLocation& where);

}  // namespace pnv::rc
