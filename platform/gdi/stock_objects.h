// Stock objects are made on first use and live as long as the process.
#pragma once

#include "gdi.h"

namespace pnv::gdi {

// The 1 x 1 monochrome bitmap every new memory context starts with.
HBITMAP stock_bitmap();

}  // namespace pnv::gdi
