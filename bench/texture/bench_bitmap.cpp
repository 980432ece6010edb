#include "bench_bitmap.h"

#include <algorithm>
#include <cstring>

#include "bitmap_block.h"
#include "dibtypes.h"
#include "kernel.h"
#include "param_block.h"
#include "style_catalog.h"

namespace pnv::bench {

BenchBitmap::BenchBitmap(uint32_t width, uint32_t height) {
  m_handle = pnv::test::make_texture_block(static_cast<LONG>(width), static_cast<LONG>(height), 0, 24, GMEM_MOVEABLE,
                                           [](DWORD) { return uint8_t{0x80}; });
}

BenchBitmap::~BenchBitmap() {
  if (m_handle) GlobalFree(m_handle);
}

WORD BenchBitmap::render(const TXR_PARAMS& params) { return TXR_ENGINEPROC(&m_handle, &params); }

TXR_PARAMS default_params(uint16_t style) {
  pnv::tool::ParamRequest request;
  request.style = style;
  return pnv::tool::build_params(request, pnv::texture::txr_style_info(style)).params;
}

std::vector<uint16_t> implemented_styles() {
  std::vector<uint16_t> candidates{kReferenceStyle};
  for (const auto& style : pnv::texture::txr_style_catalog()) candidates.push_back(style.number);
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

  std::vector<uint16_t> out;
  for (uint16_t style : candidates) {
    BenchBitmap probe(17, 13);
    if (probe.render(default_params(style)) == 1) out.push_back(style);
  }
  return out;
}

}  // namespace pnv::bench
