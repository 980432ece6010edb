#include "render.h"

#include <cstring>

#include "dibtypes.h"
#include "render_options.h"

namespace pnv::tool {
namespace {

void write_header(uint8_t* block, const RenderSpec& spec) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biWidth = static_cast<LONG>(spec.size.width);
  h.biHeight = static_cast<LONG>(spec.size.height);
  h.biPlanes = 1;
  h.biBitCount = 24;
  h.biCompression = BI_RGB;
  h.biSizeImage = static_cast<DWORD>(pnv::image_io::dib_stride(spec.size.width) * spec.size.height);
  h.biClrUsed = spec.clr_used;
  std::memcpy(block, &h, sizeof h);
}

GlobalBlock make_block(const RenderSpec& spec) {
  const uint32_t size = block_size(spec.size, spec.clr_used);
  if (size == 0) return {};
  GlobalBlock block(GlobalAlloc(GMEM_MOVEABLE, size));
  LockedBlock lock(block.get());
  if (!lock.ok()) return {};
  const uint32_t offset = pixel_offset(spec.clr_used);
  write_header(lock.data(), spec);
  std::memset(lock.data() + sizeof(BITMAPINFOHEADER), 0, offset - sizeof(BITMAPINFOHEADER));
  std::memset(lock.data() + offset, spec.fill, size - offset);
  return block;
}

std::string describe(const RenderSpec& spec) {
  return "style " + std::to_string(spec.params.w[0]) + " at " + std::to_string(spec.size.width) + "x" +
         std::to_string(spec.size.height);
}

}  // namespace

uint32_t pixel_offset(uint32_t clr_used) { return sizeof(BITMAPINFOHEADER) + 4 * clr_used; }

pnv::image_io::DibPixels pixel_view(const LockedBlock& lock, const RenderSpec& spec) {
  return {lock.data() + pixel_offset(spec.clr_used), spec.size.width, spec.size.height,
          pnv::image_io::dib_stride(spec.size.width)};
}

Rendered render_texture(const RenderSpec& spec) {
  Rendered out;
  out.block = make_block(spec);
  if (!out.block.get()) {
    out.status = RenderStatus::no_memory;
    out.message = describe(spec) + ": cannot allocate the bitmap block";
    return out;
  }
  if (TXR_ENGINEPROC(out.block.variable(), &spec.params) != 1) {
    out.status = RenderStatus::engine_failed;
    out.message = describe(spec) + ": the engine returned 0";
    return out;
  }
  // The engine reports success; still, nothing is read past what it handed back.
  LockedBlock lock(out.block.get());
  if (!lock.ok() || lock.bytes().size() < block_size(spec.size, spec.clr_used)) {
    out.status = RenderStatus::bad_block;
    out.message = describe(spec) + ": the engine returned 1 but left no complete bitmap block";
  }
  return out;
}

}  // namespace pnv::tool
