#include "style_render.h"

#include <cstring>
#include <fstream>

#include "bitmap_block.h"
#include "kernel.h"
#include "style_catalog.h"

namespace pnv::test {

DWORD row_stride(DWORD width) { return texture_row_stride(width); }

HGLOBAL make_bitmap_block(LONG width, LONG height, DWORD clr_used, WORD bits) {
  return make_texture_block(width, height, clr_used, bits, GMEM_MOVEABLE,
                            [](DWORD k) { return static_cast<uint8_t>(k * 7 + 3); });
}

std::vector<uint8_t> block_bytes(HGLOBAL block) {
  const auto* p = static_cast<const uint8_t*>(GlobalLock(block));
  std::vector<uint8_t> v(p, p + GlobalSize(block));
  GlobalUnlock(block);
  return v;
}

TXR_PARAMS default_params(uint16_t style) {
  TXR_PARAMS params{};
  params.w[0] = style;
  if (const auto* info = texture::txr_style_info(style)) {
    for (const auto& word : info->words) params.w[word.index] = static_cast<WORD>(word.default_value);
  }
  return params;
}

Rendered render(const TXR_PARAMS& params, LONG width, LONG height, DWORD clr_used) {
  HGLOBAL var = make_bitmap_block(width, height, clr_used);
  Rendered out;
  out.result = TXR_ENGINEPROC(&var, &params);
  if (var != 0) {
    out.block = block_bytes(var);
    GlobalFree(var);
  }
  return out;
}

void write_ppm(const std::filesystem::path& path, const uint8_t* pixels, unsigned width, unsigned height,
               unsigned stride) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << ' ' << height << "\n255\n";
  for (unsigned row = height; row-- > 0;) {
    const uint8_t* p = pixels + size_t{row} * stride;
    for (unsigned x = 0; x < width; ++x, p += 3) {
      const char rgb[3] = {static_cast<char>(p[2]), static_cast<char>(p[1]), static_cast<char>(p[0])};
      out.write(rgb, 3);
    }
  }
}

}  // namespace pnv::test
