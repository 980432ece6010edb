// Formats made ready for values, kept by identifier and kind. A stored text
// never changes under its identifier, so a prepared format stays good until
// the symbols change (new "Intl" settings); then it is prepared again.
#pragma once

#include <memory>

#include "datetime_format.h"
#include "general.h"
#include "linear.h"
#include "numeric.h"

namespace pnv::utl::format {

struct PreparedFormat {
  WORD kind = 0;
  NumericProgram numeric;
  LinearProgram linear;
  DateProgram datetime;
  GeneralProgram general;
};

// The prepared form of id under kind (1-4); null when id names no text.
// May throw std::bad_alloc.
const PreparedFormat* prepared_format(WORD id, WORD kind);

}  // namespace pnv::utl::format
