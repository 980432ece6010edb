#include "render_output.h"

#include <cstring>

#include "dibtypes.h"

namespace pnv::tool {
namespace {

// The header may say anything after the engine has had the block; the
// pixel offset written into the file follows what the block itself says.
uint64_t header_pixel_offset(std::span<const uint8_t> block) {
  BITMAPINFOHEADER h;
  std::memcpy(&h, block.data(), sizeof h);
  return h.biSize + 4 * static_cast<uint64_t>(h.biClrUsed);
}

}  // namespace

pnv::image_io::Status write_render_output(const Rendered& rendered, const RenderJob& job,
                                          const RenderOptions& options) {
  LockedBlock lock(rendered.block.get());
  if (!lock.ok()) return {"cannot lock the rendered bitmap block"};
  if (options.block) {
    const uint64_t offset = header_pixel_offset(lock.bytes());
    if (offset > lock.bytes().size()) return {"the block's header puts its pixels past the block's end"};
    return pnv::image_io::write_bmp_block(options.output, lock.bytes(), static_cast<uint32_t>(offset));
  }
  const auto pixels = pixel_view(lock, job);
  return options.kind == OutputKind::kPng ? pnv::image_io::write_png(options.output, pixels)
                                          : pnv::image_io::write_bmp(options.output, pixels);
}

}  // namespace pnv::tool
