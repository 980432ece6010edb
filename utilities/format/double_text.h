// A real written as plain text in the user's notation.
#pragma once

#include "scan.h"

namespace pnv::utl::format {

// Six significant digits, shortest general notation, three exponent digits,
// the user's decimal separator.
void double_to_text(double value, WorkText& out);
// Puts the display decimal separator in place of the first neutral one that
// has a character after it.
void replace_decimal_separator(WorkText& text);

}  // namespace pnv::utl::format
