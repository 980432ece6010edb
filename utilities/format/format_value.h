// Formatting a value under a format of a table: the routine that every
// formatting export shares.
#pragma once

#include <string_view>

#include "format.h"
#include "scan.h"

namespace pnv::utl::format {

// A real for Numeric, Linear and Date/Time formats, a text for General ones.
struct FormatValue {
  double number = 0;
  std::string_view text;
};

// Formats value into out; false when the format is absent or cannot format
// it (out is then empty). May throw std::bad_alloc.
// record is null when the format is absent.
bool format_into(const FMTRECORD* record, WORD id, const FormatValue& value, WorkText& out);

}  // namespace pnv::utl::format
