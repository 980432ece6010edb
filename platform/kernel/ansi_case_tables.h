// Case mapping of code page 1252, generated (see ansi_case_tables.cpp).
#pragma once

#include "wintypes.h"

namespace pnv::ansi {

extern const BYTE kUpperCase[256];
extern const BYTE kLowerCase[256];

}  // namespace pnv::ansi
