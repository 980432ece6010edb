// Constant integer expressions, as resource numbers and data words are
// written once macros are expanded: numbers, parentheses, and the C
// operators - ~ ! * / % + - << >> & ^ |, with C's precedence.
#pragma once

#include <cstdint>

#include "token_cursor.h"

namespace pnv::rc {

struct ExpressionValue {
  int64_t value = 0;
  bool is_long = false;  // some number in it was written with L
  SourceLocation where;
};

ExpressionValue read_expression(TokenCursor& tokens);

// One operand of a chain of |: an expression of every operator but |. Style
// lists read their operands with it, as NOT may stand before each one.
ExpressionValue read_or_operand(TokenCursor& tokens);

// Whether the next token can begin an expression.
bool starts_expression(const TokenCursor& tokens);

// An expression whose value must be an unsigned 16-bit number, such as a
// resource or string number.
uint16_t read_word_number(TokenCursor& tokens, const char* what);

}  // namespace pnv::rc
