#include "scan.h"

#include "format_ids.h"

namespace pnv::utl::format {

void copy_long(char* to, const char* from, size_t n) { std::memcpy(to, from, n); }

void WorkText::replace(size_t pos, size_t count, std::string_view s) {
  if (pos > m_length) return;
  if (count > m_length - pos) count = m_length - pos;
  char tail[kCapacity + 1];
  const size_t tail_length = m_length - pos - count;
  copy_chars(tail, m_text + pos + count, tail_length);
  m_length = pos;
  m_text[m_length] = '\0';
  append(s);
  append(std::string_view(tail, tail_length));
}

Sets sets_for(Mode mode) {
  if (mode == Mode::compile) return Sets{display_set(), neutral_set()};
  return Sets{neutral_set(), display_set()};
}

int separator_step(Scanner& in, const Sets& sets, WorkText& out) {
  if (in.take(sets.source.space.view())) {
    out.append(sets.target.space.view());
  } else if (in.take(sets.source.tab.view())) {
    out.append(sets.target.tab.view());
  } else if (in.take(sets.source.list.view())) {
    out.append(sets.target.list.view());
  } else {
    return kNotMine;
  }
  return kTaken;
}

Literal read_literal(Scanner& in, const SymbolSet& source) {
  const std::string_view quote = source.quote.view();
  const std::string_view escape = source.escape.view();
  if (!in.at(quote)) return {};
  const std::string_view rest = in.rest().substr(quote.size());
  if (rest.substr(0, quote.size()) == quote) return {};  // two quotes: no literal
  size_t pos = 0;
  while (true) {
    const size_t found = rest.find(quote, pos);
    if (found == std::string_view::npos) return {kMalformed, {}};
    const bool escaped =
        !escape.empty() && found >= escape.size() && rest.substr(found - escape.size(), escape.size()) == escape;
    if (!escaped) {
      in.skip(quote.size() + found + quote.size());
      return {kTaken, rest.substr(0, found)};
    }
    pos = found + quote.size();
  }
}

void write_literal(std::string_view content, Mode mode, const SymbolSet& target, WorkText& out) {
  if (mode == Mode::value) {
    out.append(content);
    return;
  }
  out.append(target.quote.view());
  out.append(content);
  out.append(target.quote.view());
}

int literal_step(Scanner& in, Mode mode, const Sets& sets, WorkText& out) {
  const Literal lit = read_literal(in, sets.source);
  if (lit.result == kTaken) write_literal(lit.content, mode, sets.target, out);
  return lit.result;
}

std::string_view trimmed_format_text(const char* text) {
  std::string_view s(text, strnlen(text, kMaxStoredLength));
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace pnv::utl::format
