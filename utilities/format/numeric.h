// Numeric formats: digit groups with currency, scaling, percent, exponent,
// minus sign, fraction and literals.
#pragma once

#include <string_view>
#include <vector>

#include "digit_groups.h"

namespace pnv::utl::format {

// A stored Numeric format made ready for values: the text it writes for
// every value, and where the value changes it (scaling, and a minus sign
// that only a negative value writes).
struct NumericProgram {
  struct Event {
    enum Kind : uint8_t { scale, minus } kind;
    size_t position;  // in text
    double factor;
  };
  WorkText text;
  std::vector<Event> events;
  NumericState state;
  bool complete = false;  // the loop took the whole text: the number is rendered
};

// Runs the token loop in compile or display mode; answers the loop's last
// result and leaves the state.
int translate_numeric(std::string_view text, Mode mode, WorkText& out, NumericState& state);
NumericProgram prepare_numeric(std::string_view stored);
// Formats value with a prepared program into out.
void format_numeric(const NumericProgram& program, double value, WorkText& out);
// The stored form of a display text, or false when it is not Numeric.
bool compile_numeric(std::string_view display_text, WorkText& stored);

}  // namespace pnv::utl::format
