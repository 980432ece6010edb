#include "render.h"

#include <cstring>

#include "dibtypes.h"
#include "render_options.h"

namespace pnv::tool {
namespace {

void write_header(uint8_t* block, const RenderJob& job) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biWidth = static_cast<LONG>(job.size.width);
  h.biHeight = static_cast<LONG>(job.size.height);
  h.biPlanes = 1;
  h.biBitCount = 24;
  h.biCompression = BI_RGB;
  h.biSizeImage = static_cast<DWORD>(pnv::image_io::dib_stride(job.size.width) * job.size.height);
  h.biClrUsed = job.clr_used;
  std::memcpy(block, &h, sizeof h);
}

// A zero-filled block comes zeroed from the allocator: its pages are first
// touched by the engine, on all its threads, rather than by a fill pass here.
GlobalBlock make_block(const RenderJob& job) {
  const uint32_t size = block_size(job.size, job.clr_used);
  if (size == 0) return {};
  GlobalBlock block(GlobalAlloc(job.fill == 0 ? GMEM_MOVEABLE | GMEM_ZEROINIT : GMEM_MOVEABLE, size));
  LockedBlock lock(block.get());
  if (!lock.ok()) return {};
  const uint32_t offset = pixel_offset(job.clr_used);
  write_header(lock.data(), job);
  if (job.fill != 0) {
    std::memset(lock.data() + sizeof(BITMAPINFOHEADER), 0, offset - sizeof(BITMAPINFOHEADER));
    std::memset(lock.data() + offset, job.fill, size - offset);
  }
  return block;
}

std::string describe(const RenderJob& job) {
  return "style " + std::to_string(job.params.w[0]) + " at " + std::to_string(job.size.width) + "x" +
         std::to_string(job.size.height);
}

}  // namespace

uint32_t pixel_offset(uint32_t clr_used) { return sizeof(BITMAPINFOHEADER) + 4 * clr_used; }

pnv::image_io::DibPixels pixel_view(const LockedBlock& lock, const RenderJob& job) {
  return {lock.data() + pixel_offset(job.clr_used), job.size.width, job.size.height,
          pnv::image_io::dib_stride(job.size.width)};
}

Rendered render_texture(const RenderJob& job) {
  Rendered out;
  out.block = make_block(job);
  if (!out.block.get()) {
    out.status = RenderStatus::kNoMemory;
    out.message = describe(job) + ": cannot allocate the bitmap block";
    return out;
  }
  if (TXR_ENGINEPROC(out.block.variable(), &job.params) != 1) {
    out.status = RenderStatus::kEngineFailed;
    out.message = describe(job) + ": the engine returned 0";
    return out;
  }
  // The engine reports success; still, nothing is read past what it handed back.
  LockedBlock lock(out.block.get());
  if (!lock.ok() || lock.bytes().size() < block_size(job.size, job.clr_used)) {
    out.status = RenderStatus::kBadBlock;
    out.message = describe(job) + ": the engine returned 1 but left no complete bitmap block";
  }
  return out;
}

}  // namespace pnv::tool
