#include "general.h"

namespace pnv::utl::format {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The template loop: separators, placeholders and literals. Answers whether
// the whole text was taken.
bool template_loop(std::string_view text, Mode mode, WorkText& out, std::vector<size_t>* placeholders) {
  const Sets sets = sets_for(mode);
  Scanner in(text);
  while (!in.empty()) {
    if (separator_step(in, sets, out) == kTaken) continue;
    if (in.take(sets.source.placeholder.view())) {
      if (placeholders) {
        placeholders->push_back(out.size());
      } else {
        out.append(sets.target.placeholder.view());
      }
      continue;
    }
    if (literal_step(in, mode, sets, out) == kTaken) continue;
    return false;
  }
  return true;
}

}  // namespace

bool starts_with_general_word(std::string_view text, const SymbolSet& set) {
  const std::string_view word = set.general.view();
  if (word.empty() || text.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (upper(text[i]) != upper(word[i])) return false;
  }
  return true;
}

void translate_general(std::string_view stored, WorkText& out) {
  if (starts_with_general_word(stored, neutral_set())) {
    out.append(display_set().general.view());
    return;
  }
  template_loop(stored, Mode::display, out, nullptr);
}

GeneralProgram prepare_general(std::string_view stored) {
  GeneralProgram p;
  p.plain = starts_with_general_word(stored, neutral_set());
  if (!p.plain) template_loop(stored, Mode::value, p.text, &p.placeholders);
  return p;
}

void format_general(const GeneralProgram& program, std::string_view value, WorkText& out) {
  out.clear();
  if (program.plain) {
    out.append(value);
    return;
  }
  const std::string_view text = program.text.view();
  size_t copied = 0;
  for (size_t at : program.placeholders) {
    out.append(text.substr(copied, at - copied));
    out.append(value);
    copied = at;
  }
  out.append(text.substr(copied));
}

bool compile_general(std::string_view display_text, WorkText& stored) {
  if (starts_with_general_word(display_text, display_set())) {
    stored.append(neutral_set().general.view());
    return true;
  }
  return template_loop(display_text, Mode::compile, stored, nullptr);
}

}  // namespace pnv::utl::format
