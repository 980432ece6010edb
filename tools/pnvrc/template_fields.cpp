#include "template_fields.h"

#include <cctype>

#include "expression.h"

namespace pnv::rc {

uint16_t read_word_value(TokenCursor& tokens, const char* what) {
  const ExpressionValue v = read_expression(tokens);
  if (v.value < -32768 || v.value > 0xFFFF)
    fail(v.where, std::string(what) + " " + std::to_string(v.value) + " does not fit in 16 bits");
  return static_cast<uint16_t>(v.value);
}

std::string read_text(TokenCursor& tokens, const char* what) {
  const Token& first = tokens.peek();
  if (first.kind != TokenKind::kString)
    fail(first.where, std::string("expected ") + what + " (a string) before " + describe(first));
  const SourceLocation where = first.where;
  std::string text;
  while (tokens.peek().kind == TokenKind::kString) text += tokens.next().bytes;
  if (text.find('\0') != std::string::npos) fail(where, std::string(what) + " holds a NUL character");
  return text;
}

std::string read_text_not_number(TokenCursor& tokens, const char* what) {
  const SourceLocation where = tokens.peek().where;
  std::string text = read_text(tokens, what);
  if (!text.empty() && static_cast<unsigned char>(text[0]) == 0xFF)
    fail(where, std::string(what) + " starts with the character 0xFF, which marks a number in this field");
  return text;
}

TextOrNumber read_text_or_number(TokenCursor& tokens, const char* what) {
  TextOrNumber out;
  const Token& t = tokens.peek();
  if (t.kind == TokenKind::kString) {
    out.text = read_text_not_number(tokens, what);
  } else if (t.kind == TokenKind::kIdentifier) {
    for (char c : tokens.next().text) out.text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  } else {
    out.is_number = true;
    out.number = read_word_value(tokens, what);
  }
  return out;
}

void write_text_or_number(ByteWriter& out, const TextOrNumber& value) {
  if (value.is_number) {
    out.byte(0xFF);
    out.word(value.number);
  } else {
    out.string(value.text);
  }
}

uint32_t read_style(TokenCursor& tokens, uint32_t start) {
  uint32_t style = start;
  do {
    const bool negate = tokens.take_keyword("NOT");
    const auto bits = static_cast<uint32_t>(read_or_operand(tokens).value);
    style = negate ? style & ~bits : style | bits;
  } while (tokens.take_punct("|"));
  return style;
}

void expect_comma(TokenCursor& tokens, const char* before_what) {
  if (!tokens.take_punct(","))
    fail(tokens.peek().where, std::string("expected ',' and ") + before_what + " before " + describe(tokens.peek()));
}

}  // namespace pnv::rc
