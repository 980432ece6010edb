// Reading what the user typed into a measurement field as a display number
// of its unit.
#pragma once

#include <optional>

#include "wintypes.h"

namespace pnv::utl::walctl {

// Fields never hold more than this many characters; the rest of a longer
// text is not read.
constexpr int kLongestTypedText = 127;

// The display number the text gives in unit 0..15, or nothing when the text
// is not a number of that unit. Picas and points read as "3,6"; every other
// unit reads an optionally signed decimal number with "." as its point.
std::optional<double> parse_unit_text(const char* text, INT16 unit);

}  // namespace pnv::utl::walctl
