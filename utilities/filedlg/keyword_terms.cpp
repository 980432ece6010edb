#include "keyword_terms.h"

#include <string>
#include <string_view>

#include "name_text.h"

namespace pnv::utl::filedlg {

namespace {

bool is_separator(char c) { return c == ',' || c == '+'; }

// Each comma-separated entry without the spaces around it; empty entries
// stay, so ",RED" has an empty first entry.
std::string normalised_keywords(std::string_view keywords) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = keywords.find(',', start);
    const std::string_view entry = keywords.substr(start, end == std::string_view::npos ? keywords.npos : end - start);
    out += trim_spaces(entry);
    if (end == std::string_view::npos) break;
    out += ',';
    start = end + 1;
  }
  return out;
}

}  // namespace

WORD count_terms(const char* expression) {
  WORD n = 1;
  for (const char* p = expression; *p != '\0'; ++p)
    if (is_separator(*p)) ++n;
  return n;
}

void split_terms(char* expression, WORD* offsets, BYTE* operators, WORD count) {
  if (count == 0) return;
  operators[0] = ',';
  offsets[0] = 0;
  WORD at = 0;
  for (WORD i = 1; i < count; ++i) {
    while (expression[at] != '\0' && !is_separator(expression[at])) ++at;
    if (expression[at] == '\0') {
      // Fewer separators than counted cannot happen for the counted text;
      // the remaining terms are empty.
      offsets[i] = at;
      operators[i] = '+';
      continue;
    }
    operators[i] = static_cast<BYTE>(expression[at]);
    WORD end = at;
    while (end > offsets[i - 1] && expression[end - 1] == ' ') --end;
    expression[end] = '\0';
    for (WORD z = end; z < at; ++z) expression[z] = '\0';
    expression[at] = '\0';
    ++at;
    while (expression[at] == ' ') ++at;
    offsets[i] = at;
  }
}

bool keywords_match(const char* file_keywords, const char* expression, const WORD* offsets, const BYTE* operators,
                    WORD count) {
  if (count == 0 || file_keywords == nullptr || file_keywords[0] == '\0') return false;
  const std::string entries = "," + normalised_keywords(upper(file_keywords)) + ",";
  bool result = false;
  for (WORD i = 0; i < count; ++i) {
    if (operators[i] == ',' && result) break;
    const std::string_view term = expression + offsets[i];
    const bool found = !term.empty() && entries.find("," + std::string(term) + ",") != std::string::npos;
    if (operators[i] == ',')
      result = found;
    else
      result = result && found;
  }
  return result;
}

}  // namespace pnv::utl::filedlg
