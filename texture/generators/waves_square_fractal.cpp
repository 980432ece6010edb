// The square fractal: a stretched square fractal field whose decay falls as
// the percentage rises.
#include <algorithm>

#include "colour_ops.h"
#include "fractal_field.h"
#include "scratch_block.h"
#include "waves.h"

namespace pnv::texture {

int16_t txr_square_fractal(const Area& square, uint16_t percentage) {
  // The block is not written; it is taken so that the style draws nothing
  // when memory is this short, as it always has.
  ScratchBlock scratch(12u * square.width, GMEM_MOVEABLE | GMEM_ZEROINIT);
  if (!scratch.ok()) return 0;
  const uint16_t decay = static_cast<uint16_t>(1000 - 10 * std::min<uint16_t>(percentage, 100));
  txr_fractal_field(Plane{square.base, square.stride, square.width}, 1000, decay, decay, 500, 500);
  txr_stretch_field(square);
  return 1;
}

}  // namespace pnv::texture
