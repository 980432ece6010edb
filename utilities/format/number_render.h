// Rendering a number into a formatted text: fraction, exponent, digits.
#pragma once

#include <string_view>

#include "digit_groups.h"

namespace pnv::utl::format {

// Takes the fraction of v over denominator (v keeps its whole part, one more
// when the fraction rounds up to a whole) and writes it at the first
// fraction bar of out; an empty fraction removes the bar.
void render_fraction(double& v, WORD denominator, const DisplayTokens& d, WorkText& out);
// Brings v into 1 <= |v| <= 10 by powers of ten; answers the exponent.
int normalise_exponent(double& v);
// Writes the exponent at the first exponent token of out.
void render_exponent(int exponent, const DisplayTokens& d, WorkText& out);
// Writes |v| with the group's counts in place of the first placeholder
// character of out, after a minus sign when negative.
void render_number(double v, bool negative, const GroupCounts& counts, bool grouping, char placeholder,
                   const DisplayTokens& d, WorkText& out);

// v rounded to decimals places, a next digit of 5 or more rounding the
// magnitude up; writes the digits of |v| into buffer (at least 700 bytes)
// and answers them, wherever in buffer they are. v must be finite.
std::string_view fixed_digits(double v, int decimals, char* buffer);

}  // namespace pnv::utl::format
