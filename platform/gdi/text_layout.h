// Breaking a DrawText text into lines: line ends, "&" prefixes, tab stops
// and word wrap. Independent of any context, given the font's advances.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wintypes.h"

namespace pnv::gdi {

struct LayoutOptions {
  bool single_line = false;  // line ends are characters like any other
  bool word_break = false;   // wrap at spaces to fit width
  bool prefixes = true;      // "&x" underlines x, "&&" is "&"
  int width = 0;             // for word_break
  int tab_width = 0;         // expand tabs to multiples of this; 0 draws them as characters
};

struct LayoutLine {
  std::string text;            // what is drawn: prefixes gone, tabs as spaces
  std::vector<int> advances;   // per character of text
  std::vector<size_t> marked;  // characters of text a prefix underlines
  int width = 0;
};

using AdvanceOf = std::function<int(BYTE code)>;

std::vector<LayoutLine> layout_text(std::string_view text, const LayoutOptions& options, const AdvanceOf& advance);

}  // namespace pnv::gdi
