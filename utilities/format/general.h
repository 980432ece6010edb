// General formats: the plain General format, which shows a value's text as
// it is, and templates of literals and value placeholders.
#pragma once

#include <string_view>
#include <vector>

#include "scan.h"

namespace pnv::utl::format {

struct GeneralProgram {
  WorkText text;                     // what the template writes besides values
  std::vector<size_t> placeholders;  // where the value's text goes
  bool plain = false;
};

bool starts_with_general_word(std::string_view text, const SymbolSet& set);
void translate_general(std::string_view stored, WorkText& out);  // display conversion
GeneralProgram prepare_general(std::string_view stored);
void format_general(const GeneralProgram& program, std::string_view value, WorkText& out);
bool compile_general(std::string_view display_text, WorkText& stored);

}  // namespace pnv::utl::format
