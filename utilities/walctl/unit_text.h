// The texts the measurement controls show: display numbers written in their
// unit's notation, and reals written in full.
#pragma once

#include <cstddef>

#include "unit_table.h"
#include "wintypes.h"

namespace pnv::utl::walctl {

// The display number in the notation of unit 0..16, with the context's
// thousandths switch in force; the text is cut to fit size.
void write_unit_text(float shown, INT16 unit, char* out, size_t size);

// "5.0" for an integral value, else the integer part, a point and 14
// further digits taken one by one from the fraction, without rounding.
void write_real_text(double value, char* out, size_t size);

}  // namespace pnv::utl::walctl
