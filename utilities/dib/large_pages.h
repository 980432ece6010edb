// A hint for the large new blocks that zoom and turn pictures: the host may
// back them with large pages, which cuts the cost of first touching every
// 4 KB page of a block the size of a picture (tens of megabytes) by an
// order of magnitude. Pixels and results are the same either way.
#pragma once

#include <cstddef>

namespace pnv::utl::dib {

// bytes from data on, about to be written whole.
void prefer_large_pages(void* data, size_t bytes);

}  // namespace pnv::utl::dib
