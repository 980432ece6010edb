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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  const uint16_t width = static_cast<uint16_t>(1 + in.word() % 80);
  const uint16_t height = static_cast<uint16_t>(1 + in.word() % 80);
  const uint16_t clr_used = static_cast<uint16_t>(in.word() % 5);
  const uint16_t bits = (in.word() % 4) == 0 ? in.word() : 24;  // mostly valid, sometimes any count
  const uint16_t style_choice = in.word();
  TXR_PARAMS params{};
  for (auto& w : params.w) w = in.word();
  const auto& styles = style_numbers();
  if ((style_choice & 0xFF) >= kRawStyleChoices) params.w[0] = styles[(style_choice >> 8) % styles.size()];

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
