// Reads the XPM pictures the project keeps its art in: a C array of strings,
// "width height colours characters-per-pixel [hot-x hot-y]", one string per
// colour ("key c value", value #RGB, #RRGGBB, #RRRRGGGGBBBB, a basic colour
// name or None for transparent), then one string per row.
#pragma once

#include <string>
#include <string_view>

#include "diagnostics.h"
#include "picture.h"

namespace pnv::rc {

inline constexpr int kMaxPictureSide = 4096;

// Whether the text looks like an XPM file (its "/* XPM */" first comment).
bool is_xpm(std::string_view text);

// Errors name file_name and the line of the fault.
Picture read_xpm(std::string_view text, const std::string& file_name);

}  // namespace pnv::rc
