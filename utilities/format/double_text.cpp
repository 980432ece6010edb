#include "double_text.h"

#include <cstdio>

#include "format.h"
#include "text_copy.h"

namespace pnv::utl::format {

void double_to_text(double value, WorkText& out) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, "%.6g", value);
  std::string_view text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  out.clear();
  const size_t e = text.find('e');
  if (e == std::string_view::npos) {
    out.append(text);
  } else {
    // The exponent always shows three digits: "1.23457e+006".
    out.append(text.substr(0, e + 2));
    const std::string_view digits = text.substr(e + 2);
    for (size_t i = digits.size(); i < 3; ++i) out.append('0');
    out.append(digits);
  }
  replace_decimal_separator(out);
}

void replace_decimal_separator(WorkText& text) {
  const std::string_view neutral = neutral_set().decimal.view();
  const std::string_view shown = display_set().decimal.view();
  if (neutral.empty() || neutral == shown) return;
  const size_t at = text.view().find(neutral);
  if (at != std::string_view::npos && at + neutral.size() < text.size()) text.replace(at, neutral.size(), shown);
}

}  // namespace pnv::utl::format

using namespace pnv::utl::format;

extern "C" {

PNV_API WORD FMTDOUBLETOSTRING(LPSTR destination, WORD size, const double FAR* value) {
  if (value == nullptr) return 0;
  WorkText text;
  double_to_text(*value, text);
  copy_to_destination(text.view(), destination, size);
  return static_cast<WORD>(text.size());
}

PNV_API WORD FMTREPLACEDECIMALSEP(LPSTR text, WORD size) {
  if (text == nullptr) return 0;
  const size_t length = strnlen(text, 257);
  if (length > 256) return 0;
  // A 256-character text still fits the work text's 255 when cut; keep the
  // whole of it by working on a buffer one longer.
  char work[300];
  std::memcpy(work, text, length);
  work[length] = '\0';
  std::string_view s(work, length);
  const std::string_view neutral = neutral_set().decimal.view();
  const std::string_view shown = display_set().decimal.view();
  char result[300];
  size_t n = 0;
  const size_t at = neutral.empty() || neutral == shown ? std::string_view::npos : s.find(neutral);
  if (at != std::string_view::npos && at + neutral.size() < s.size()) {
    std::memcpy(result, work, at);
    std::memcpy(result + at, shown.data(), shown.size());
    n = at + shown.size();
    std::memcpy(result + n, work + at + neutral.size(), length - at - neutral.size());
    n += length - at - neutral.size();
  } else {
    std::memcpy(result, work, length);
    n = length;
  }
  copy_to_destination(std::string_view(result, n), text, size);
  return static_cast<WORD>(n);
}

}  // extern "C"
