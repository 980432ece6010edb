// The scattered-shapes style: branching strokes over a four-corner gradient
// in a 129 x 129 area, rescaled to the working square and refined into a
// fractal picture. Squares smaller than 129 borrow a 129-row area at the end
// of a temporarily enlarged block.
#include "colour_ops.h"
#include "fractal_refine.h"
#include "kernel.h"
#include "random_source.h"
#include "strokes.h"
#include "style_call.h"
#include "styles.h"
#include "working_square.h"

namespace pnv::texture {
namespace {

constexpr uint16_t kShapeSide = 129;
const uint16_t kShapeStride = row_stride(kShapeSide);  // 388
constexpr double kBranchRatio = 2.0 / 3.0;

// Unlocks, resizes and relocks the block. On failure the handle variable
// keeps whichever block exists, unlocked: the old one when the resize failed,
// the resized one when the lock did.
bool resize_block(StyleCall& call, uint32_t offset, uint32_t pixel_bytes) {
  GlobalUnlock(*call.handle_variable);
  const HGLOBAL resized = GlobalReAlloc(*call.handle_variable, offset + pixel_bytes, GMEM_MOVEABLE);
  if (resized == 0) return false;
  *call.handle_variable = resized;
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(resized));
  if (header == nullptr) return false;
  call.header = header;
  call.pixels = txr_pixel_pointer(header);
  return true;
}

void draw_shapes(StyleCall& call, const Area& work) {
  txr_corner_gradient(work, param_colour(call.w, 2), param_colour(call.w, 5), param_colour(call.w, 8),
                      param_colour(call.w, 11));
  txr_seed(call.w[1]);
  const auto draw = [](int16_t below) { return smod16(static_cast<int16_t>(txr_random()), below); };
  const int16_t pivot = s16(draw(100) + 1);
  const int16_t max_steps = s16(draw(s16(101 - pivot)) + pivot);
  const int16_t min_steps = s16(draw(pivot) + 1);
  const int16_t count = s16(draw(100) + 1);
  const int16_t band = draw(8);
  txr_branches(work, kBranchRatio, band, static_cast<uint16_t>(count), static_cast<uint16_t>(min_steps),
               static_cast<uint16_t>(max_steps), param_colour(call.w, 14), param_colour(call.w, 17));
}

uint16_t refine_weight(const StyleCall& call) {
  txr_seed(add16(call.w[1], 1));
  return static_cast<uint16_t>((txr_random() % 991 + 10) % 256);
}

}  // namespace

int16_t style_scattered_shapes(StyleCall& call) {
  const uint32_t offset = pixel_offset(call.header);
  if (!seq::square(call)) return 0;
  const bool small = call.side < kShapeSide;
  if (small && !resize_block(call, offset, uint32_t{kShapeStride} * kShapeSide)) return 0;
  const uint16_t work_stride = small ? kShapeStride : call.square_stride;
  draw_shapes(call, Area{call.pixels, work_stride, kShapeSide, kShapeSide});

  if (!small) {
    txr_resample(call.pixels, call.square_stride, call.side, call.side, call.square_stride, kShapeSide, kShapeSide);
  }
  const uint16_t weight = refine_weight(call);
  if (small) {
    txr_fractal_refine(Plane{call.pixels, kShapeStride, kShapeSide}, weight);
    txr_resample(call.pixels, call.square_stride, call.side, call.side, kShapeStride, kShapeSide, kShapeSide);
    if (!resize_block(call, offset, uint32_t{call.square_stride} * call.side)) return 0;
  } else {
    txr_fractal_refine(Plane{call.pixels, call.square_stride, call.side}, weight);
  }
  if (!seq::back(call)) return 0;
  seq::bright(call, 20);
  return 1;
}

}  // namespace pnv::texture
