// Conversion between code page 1252 (ANSI) and code page 437 (OEM),
// generated (see code_page_tables.cpp).
#pragma once

#include "wintypes.h"

namespace pnv::code_page {

extern const BYTE kAnsiToOem[256];
extern const BYTE kOemToAnsi[256];

}  // namespace pnv::code_page
