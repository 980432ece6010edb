// The library boundary: load and unload, and the one working export, which
// never lets an exception out.
#include "export_guard.h"
#include "kernel.h"
#include "pnvtxr.h"
#include "style_call.h"
#include "worker_pool.h"
#include "working_square.h"

namespace pnv::texture {
namespace {

HINSTANCE g_instance = 0;

__attribute__((constructor)) void library_load() { g_instance = PnvRegisterModule("PNVTXR", nullptr); }
__attribute__((destructor)) void library_unload() {
  stop_worker_pool();
  PnvUnregisterModule(g_instance);
}

constexpr LONG kLargestSide = 65535;

bool dimensions_are_usable(const BITMAPINFOHEADER& h) {
  if (h.biBitCount != 24 || h.biWidth <= 0 || h.biHeight <= 0) return false;
  if (h.biWidth > kLargestSide || h.biHeight > kLargestSide) return false;
  return stride_fits(static_cast<uint32_t>(h.biWidth));
}

// The pixels must lie behind the whole header and inside the block; every
// style writes all stride x height bytes.
bool block_holds_bitmap(const BITMAPINFOHEADER& h, DWORD block_size) {
  if (h.biSize < sizeof(BITMAPINFOHEADER)) return false;
  const uint64_t pixel_offset = uint64_t{h.biSize} + 4 * uint64_t{h.biClrUsed};
  const uint64_t pixel_bytes =
      uint64_t{row_stride(static_cast<uint32_t>(h.biWidth))} * static_cast<uint32_t>(h.biHeight);
  return pixel_offset + pixel_bytes <= block_size;
}

bool header_is_usable(const BITMAPINFOHEADER& h, DWORD block_size) {
  return dimensions_are_usable(h) && block_holds_bitmap(h, block_size);
}

// Whatever ends the call, the block goes back unlocked: the variable then
// holds the block the call had reached (the bitmap, or its working square,
// or 0 when a resize lost it), which the host frees as always.
class BlockLock {
 public:
  explicit BlockLock(HGLOBAL* handle_variable) : m_handle_variable(handle_variable) {}
  ~BlockLock() {
    if (*m_handle_variable != 0) GlobalUnlock(*m_handle_variable);
  }
  BlockLock(const BlockLock&) = delete;
  BlockLock& operator=(const BlockLock&) = delete;

 private:
  HGLOBAL* m_handle_variable;
};

WORD render(HGLOBAL* handle_variable, const TXR_PARAMS* params) {
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(*handle_variable));
  if (!header) return 0;
  const BlockLock lock(handle_variable);
  const DWORD block_size = GlobalSize(*handle_variable);
  if (block_size < sizeof(BITMAPINFOHEADER) || !header_is_usable(*header, block_size)) return 0;
  StyleCall call;
  call.handle_variable = handle_variable;
  call.header = header;
  call.pixels = txr_pixel_pointer(header);
  call.width = static_cast<uint16_t>(header->biWidth);
  call.height = static_cast<uint16_t>(header->biHeight);
  call.stride = row_stride(call.width);
  call.square_stride = call.stride;
  call.w = params->w;

  const StyleFn style = find_style_fn(params->w[0]);
  return style ? static_cast<WORD>(style(call)) : 0;
}

}  // namespace
}  // namespace pnv::texture

extern "C" {

// An exception thrown inside (the C++ allocator running out inside a
// generator) ends the call with result 0, as any other failure does; every
// resource of the call is owned by an object that the unwinding releases.
WORD TXR_ENGINEPROC(HGLOBAL FAR* handle_variable, const TXR_PARAMS FAR* params) PNV_NOEXCEPT {
  return pnv::guarded(WORD{0}, [&] { return pnv::texture::render(handle_variable, params); });
}

INT16 WEP(INT16 exit_type) PNV_NOEXCEPT { return 1; }

}  // extern "C"
