#include "text_layout.h"

namespace pnv::gdi {

namespace {

struct Char {
  char code;
  bool marked;
};

// The lines between line ends: "\r\n", "\r" or "\n". A text that ends with
// a line end has no empty line after it.
std::vector<std::string_view> split_lines(std::string_view text, bool single_line) {
  std::vector<std::string_view> lines;
  if (single_line) {
    if (!text.empty()) lines.push_back(text);
    return lines;
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// "&&" stands for "&"; "&x" marks x; a final lone "&" marks nothing and goes.
std::vector<Char> strip_prefixes(std::string_view line, bool prefixes) {
  std::vector<Char> chars;
  chars.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    if (!prefixes || line[i] != '&') {
      chars.push_back({line[i], false});
    } else if (i + 1 < line.size()) {
      ++i;
      chars.push_back({line[i], line[i] != '&'});
    }
  }
  return chars;
}

class LineMaker {
 public:
  LineMaker(const LayoutOptions& options, const AdvanceOf& advance) : m_options(options), m_advance(advance) {}

  // Advance of a character at pen position pen from the line's start.
  int advance_at(char code, int pen) const {
    if (code == '\t' && m_options.tab_width > 0) return m_options.tab_width - pen % m_options.tab_width;
    return m_advance(static_cast<BYTE>(code));
  }

  LayoutLine make(const std::vector<Char>& chars, size_t from, size_t to) const {
    LayoutLine line;
    for (size_t i = from; i < to; ++i) {
      const bool tab = chars[i].code == '\t' && m_options.tab_width > 0;
      const int advance = advance_at(chars[i].code, line.width);
      if (chars[i].marked) line.marked.push_back(line.text.size());
      line.text.push_back(tab ? ' ' : chars[i].code);
      line.advances.push_back(advance);
      line.width += advance;
    }
    return line;
  }

  // Greedy wrap: a word that would cross the right edge starts the next
  // line, and the spaces before it go; a word wider than the whole width
  // stays on a line of its own.
  void wrap(const std::vector<Char>& chars, std::vector<LayoutLine>& out) const {
    size_t start = 0;
    while (true) {
      int pen = 0;
      size_t cut = std::string_view::npos;  // first space after a word on this line
      size_t i = start;
      for (; i < chars.size(); ++i) {
        const char code = chars[i].code;
        const int advance = advance_at(code, pen);
        if (code != ' ' && pen + advance > m_options.width && cut != std::string_view::npos) break;
        if (code == ' ' && i > start && chars[i - 1].code != ' ') cut = i;
        pen += advance;
      }
      if (i == chars.size()) {
        out.push_back(make(chars, start, chars.size()));
        return;
      }
      out.push_back(make(chars, start, cut));
      start = cut;
      while (start < chars.size() && chars[start].code == ' ') ++start;
      if (start == chars.size()) return;
    }
  }

 private:
  const LayoutOptions& m_options;
  const AdvanceOf& m_advance;
};

}  // namespace

std::vector<LayoutLine> layout_text(std::string_view text, const LayoutOptions& options, const AdvanceOf& advance) {
  const LineMaker maker(options, advance);
  std::vector<LayoutLine> lines;
  for (std::string_view source : split_lines(text, options.single_line)) {
    const std::vector<Char> chars = strip_prefixes(source, options.prefixes);
    if (options.word_break && !options.single_line) {
      maker.wrap(chars, lines);
    } else {
      lines.push_back(maker.make(chars, 0, chars.size()));
    }
  }
  return lines;
}

}  // namespace pnv::gdi
