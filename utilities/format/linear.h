// Linear formats: a length in inches shown in one unit or split over two,
// with the digit groups, fraction bar and literals of Numeric formats.
#pragma once

#include <span>
#include <string_view>

#include "digit_groups.h"

namespace pnv::utl::format {

// The unit tokens, tried in this order.
struct LinearUnit {
  UnitField field;  // its name in the symbol sets
  WORD code;        // system in bits 12-15, size rank in 4-11, name form in 0-3
  double per_inch;
};
std::span<const LinearUnit> linear_units();
inline constexpr WORD kInchMarkCode = 0x1083;
double units_per_inch(WORD code);

struct LinearProgram {
  WorkText text;
  NumericState state;
  bool complete = false;
};

int translate_linear(std::string_view text, Mode mode, WorkText& out, NumericState& state);
LinearProgram prepare_linear(std::string_view stored);
void format_linear(const LinearProgram& program, double inches, WorkText& out);
bool compile_linear(std::string_view display_text, WorkText& stored);
// The code of the format's last unit: the second, else the first, else inches.
WORD last_unit(const NumericState& state);

}  // namespace pnv::utl::format
