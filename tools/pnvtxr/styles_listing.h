// `pnvtxr styles`: every style of the table with its words.
#pragma once

#include <ostream>

namespace pnv::tool {

void print_styles(std::ostream& out);

}  // namespace pnv::tool
