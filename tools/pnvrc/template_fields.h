// Fields that the DIALOG and MENU statements share: 16-bit numbers, texts,
// style lists and names, read with the errors a script's author can act on.
#pragma once

#include <cstdint>
#include <string>

#include "byte_writer.h"
#include "token_cursor.h"

namespace pnv::rc {

// An expression that fits in 16 bits, signed or not (-1 is 0xFFFF, as
// control ids of static texts are written).
uint16_t read_word_value(TokenCursor& tokens, const char* what);

// One string, or several written side by side, as one text. A template
// stores texts NUL-terminated, so a NUL inside one is an error.
std::string read_text(TokenCursor& tokens, const char* what);
// The same for a field that may hold a number instead (a control's text, a
// dialog's menu), where a leading 0xFF marks the number and so is an error.
std::string read_text_not_number(TokenCursor& tokens, const char* what);

// A text or a number, where a template takes either (a control's text or
// icon, a dialog's menu): identifiers are names, kept in upper case as
// resource names are.
struct TextOrNumber {
  std::string text;
  uint16_t number = 0;
  bool is_number = false;
};
TextOrNumber read_text_or_number(TokenCursor& tokens, const char* what);
// 0xFF and the number, or the text and its NUL.
void write_text_or_number(ByteWriter& out, const TextOrNumber& value);

//   style := [NOT] operand ( "|" [NOT] operand )*
// Operands are or-ed into `start` in order; NOT clears an operand's bits
// instead, defaults included.
uint32_t read_style(TokenCursor& tokens, uint32_t start);

void expect_comma(TokenCursor& tokens, const char* before_what);

}  // namespace pnv::rc
