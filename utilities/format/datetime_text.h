// Dates and times as plain text in the user's default formats.
#pragma once

#include "scan.h"

namespace pnv::utl::format {

// The default date, with the default time after it when the time of day is
// not midnight; the time alone for 1 January 1900. Empty for a value out of
// range.
void date_time_text(double value, WorkText& out);

}  // namespace pnv::utl::format
