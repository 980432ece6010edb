#include "bench_bitmap.h"

#include <algorithm>
#include <cstring>

#include "dibtypes.h"
#include "kernel.h"
#include "param_block.h"
#include "style_catalog.h"

namespace pnv::bench {

BenchBitmap::BenchBitmap(uint32_t width, uint32_t height) {
  const auto stride = static_cast<DWORD>(PnvDibRowStride(width, 24));
  const DWORD size = sizeof(BITMAPINFOHEADER) + stride * height;
  m_handle = GlobalAlloc(GMEM_MOVEABLE, size);
  auto* p = static_cast<uint8_t*>(m_handle ? GlobalLock(m_handle) : nullptr);
  if (!p) return;
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = static_cast<LONG>(width);
  h.biHeight = static_cast<LONG>(height);
  h.biPlanes = 1;
  h.biBitCount = 24;
  std::memcpy(p, &h, sizeof h);
  std::memset(p + sizeof h, 0x80, size - sizeof h);
  GlobalUnlock(m_handle);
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
