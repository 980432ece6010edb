// Reads the statements of a preprocessed resource script.
//
//   script      := statement*
//   statement   := STRINGTABLE options block-of-strings
//                | name type options ( raw-block | "data file" )
//                | name ( BITMAP | CURSOR | ICON ) options "picture file"
//                | name DIALOG options ...       (dialog_resource.h)
//                | name MENU options ...         (menu_resource.h)
//   name        := identifier | expression
//   type        := RCDATA | identifier | expression
//   options     := ( PRELOAD | LOADONCALL | FIXED | MOVEABLE | DISCARDABLE | PURE | IMPURE )*
//   block       := ( BEGIN | "{" ) ... ( END | "}" )
//   strings     := ( expression [","] string+ )*
//   raw-block   := ( string | expression ) separated by optional commas
//
// In a raw block a string gives its bytes without a terminator and a number
// a 16-bit little-endian word, or a 32-bit one when written with L. What a
// picture statement makes is told in picture_resources.h.
#pragma once

#include <string>
#include <vector>

#include "lexer.h"
#include "resource_script.h"

namespace pnv::rc {

struct ParseOptions {
  // Where data files are looked for after the folder of the script naming them.
  std::vector<std::string> include_dirs;
};

Script parse_script(std::vector<Token> tokens, const ParseOptions& options);

}  // namespace pnv::rc
