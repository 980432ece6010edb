// Any parameter block on any small bitmap: the engine must never crash or
// touch memory outside the block, whatever the words say.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bitmap_block.h"
#include "kernel.h"
#include "pnvtxr.h"
#include "style_catalog.h"
#include "testsupport.h"

namespace {

struct Reader {
  const uint8_t* data;
  size_t size;
  uint16_t word() {
    uint16_t v = 0;
    for (int i = 0; i < 2 && size > 0; ++i, ++data, --size) v = static_cast<uint16_t>(v | (*data << (8 * i)));
    return v;
  }
};

// The style numbers the engine renders, from its own table. Most inputs pick
// one of them, so every style gets its share of the runs; the rest keep a
// raw word, which mostly reaches the unknown-style path.
const std::vector<uint16_t>& style_numbers() {
  static const std::vector<uint16_t> numbers = [] {
    std::vector<uint16_t> v;
    for (const auto& style : pnv::texture::txr_style_catalog()) v.push_back(style.number);
    return v;
  }();
  return numbers;
}

constexpr uint8_t kRawStyleChoices = 16;  // of 256: pick W[0] as given

// Some styles draw as many points as their words ask for: the stroke styles
// density * area / 800 strokes (density W[2], at most 100) of up to the
// longest walk their step range W[3]..W[4] allows, the branching walk
// (style 10) branches on top of that, and the walk grid (style 38) W[2]
// walks from each cell of a grid W[3], W[4] space out. 80x80 with a step
// range near 32767 asks for about 25 million steps, seconds under the
// sanitizers. As fuzz targets bound their input's size, this one bounds
// that work, by shrinking the picture until it fits: every word stays as
// given, so a walk of 32767 steps is still drawn, on a picture small enough
// for one stroke. What is lost is long walks over large pictures; their
// paths are those of short walks over large pictures and of long walks over
// small ones.
constexpr uint64_t kWalkBudget = 1u << 16;  // steps asked for, about 2 ms of work

uint64_t at_most(uint64_t value, uint64_t most) { return value < most ? value : most; }

// The longest walk a step range can draw: a range within the positive
// 16-bit numbers draws at most its top; one reaching past them wraps and
// can draw any positive length.
uint64_t longest_walk(uint16_t a, uint16_t b) { return at_most(a > b ? a : b, 32767); }

// How many grid lines fit from spacing / 4 on, spacing apart, below size.
uint64_t grid_lines(uint64_t size, uint64_t spacing) {
  return size > spacing / 4 ? (size - spacing / 4 - 1) / spacing + 1 : 0;
}

uint64_t walk_work(uint16_t width, uint16_t height, const TXR_PARAMS& params) {
  const uint64_t area = uint64_t{width} * height;
  switch (params.w[0]) {
    case 7:
    case 23:
      return at_most(params.w[2], 100) * area / 800 * longest_walk(params.w[3], params.w[4]);
    case 10:
      // Its branches count once more; one stroke of the longest walk still fits.
      return 2 * (at_most(params.w[2], 100) * area / 800 * longest_walk(params.w[3], params.w[4]));
    case 38: {
      const uint64_t h = (100 - at_most(params.w[3], 100)) * width / 200;
      const uint64_t v = (100 - at_most(params.w[4], 100)) * height / 200;
      if (h == 0 || v == 0) return 0;
      const uint64_t longest = (h / 2 + v / 2) / 2 > 1 ? (h / 2 + v / 2) / 2 : 1;
      return grid_lines(height, v) * grid_lines(width, h) * params.w[2] * longest;
    }
    default:
      return 0;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  uint16_t width = static_cast<uint16_t>(1 + in.word() % 80);
  uint16_t height = static_cast<uint16_t>(1 + in.word() % 80);
  const uint16_t clr_used = static_cast<uint16_t>(in.word() % 5);
  const uint16_t bits = (in.word() % 4) == 0 ? in.word() : 24;  // mostly valid, sometimes any count
  const uint16_t style_choice = in.word();
  TXR_PARAMS params{};
  for (auto& w : params.w) w = in.word();
  const auto& styles = style_numbers();
  if ((style_choice & 0xFF) >= kRawStyleChoices) params.w[0] = styles[(style_choice >> 8) % styles.size()];
  // Ends at 1x1 at the latest, where none of them draws anything.
  while (walk_work(width, height, params) > kWalkBudget) {
    if (width >= height)
      width = static_cast<uint16_t>((width + 1) / 2);
    else
      height = static_cast<uint16_t>((height + 1) / 2);
  }

  HGLOBAL h = pnv::test::make_texture_block(width, height, clr_used, bits, GMEM_MOVEABLE | GMEM_ZEROINIT,
                                            [](DWORD) { return uint8_t{0}; });
  if (!h) return 0;

  const DWORD handles_before = PnvGlobalHandleCount();
  TXR_ENGINEPROC(&h, &params);
  if (h) {
    if (GlobalFlags(h) & GMEM_LOCKCOUNT) __builtin_trap();  // the engine must unlock the block
    GlobalFree(h);
  }
  // Everything the engine allocated for itself is freed again.
  if (PnvGlobalHandleCount() + 1 != handles_before) __builtin_trap();
  return 0;
}
