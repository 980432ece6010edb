// The fatal-condition report, as the library's families call it.
#pragma once

#include "uimsg.h"

namespace pnv::utl {

// Loads the report's four texts from the string table. The kit's start-up
// calls it; until then every text is empty, so an early report shows an
// empty box.
void load_fatal_report_texts();
// Empties the texts again, as before the first start-up.
void forget_fatal_report_texts();

// The report with the library's own product name.
inline INT16 report_fatal(INT16 condition, const char* module, int line, bool memory) {
  return UIMSG_FATALERROR(condition, module, static_cast<INT16>(line), nullptr, memory ? 1 : 0);
}

}  // namespace pnv::utl
