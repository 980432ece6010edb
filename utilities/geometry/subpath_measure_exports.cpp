// Counting and measuring the nodes of a path, and the small sort that goes
// with them.
#include <utility>

#include "export_guard.h"
#include "fixed_math.h"
#include "subpath.h"

extern "C" {

PNV_API INT16 UTLCOUNTNODESINSUBPATH(const BYTE FAR* types, INT16 first, INT16 count) noexcept {
  // types points at the start node itself, so node j is types[j - first].
  INT16 nodes = 1;
  for (int j = first + 1; j < count && UTL_NODE_CLASS(types[j - first]) != UTL_NODE_START; ++j) ++nodes;
  return nodes;
}

PNV_API LONG UTLSUBPATHAREA(const POINT FAR* points, INT16 count) noexcept {
  using pnv::utl::geometry::wrap_add;
  using pnv::utl::geometry::wrap_mul;
  LONG sum = 0;
  for (int i = 0; i + 1 < count; ++i) {
    const LONG heights = points[i].y + points[i + 1].y;
    const LONG width = points[i + 1].x - points[i].x;
    sum = wrap_add(sum, wrap_mul(heights, width));
  }
  return sum;
}

PNV_API INT16 UTLSORTINTARRAY(INT16 FAR* values, INT16 count) noexcept {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 0; i + 1 < count; ++i) {
      if (values[i + 1] < values[i]) {
        std::swap(values[i], values[i + 1]);
        swapped = true;
      }
    }
  }
  return static_cast<INT16>(static_cast<uint16_t>(count - 1));
}

}  // extern "C"
