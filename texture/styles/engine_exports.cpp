// The library boundary: load and unload, and the one working export, which
// never lets an exception out.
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

WORD render_unguarded(HGLOBAL* handle_variable, const TXR_PARAMS* params) {
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(*handle_variable));
  if (!header) return 0;
  const DWORD block_size = GlobalSize(*handle_variable);
  if (block_size < sizeof(BITMAPINFOHEADER) || !header_is_usable(*header, block_size)) {
    GlobalUnlock(*handle_variable);
    return 0;
  }
  StyleCall call;
  call.handle_variable = handle_variable;
  call.header = header;
  call.pixels = txr_pixel_pointer(header);
  call.width = static_cast<uint16_t>(header->biWidth);
  call.height = static_cast<uint16_t>(header->biHeight);
  call.stride = row_stride(call.width);
  call.square_stride = call.stride;
  call.w = params->w;

  WORD result = 0;
  if (StyleFn style = find_style_fn(params->w[0])) result = static_cast<WORD>(style(call));
  if (*handle_variable != 0) GlobalUnlock(*handle_variable);
  return result;
}

// Every call runs through here: an exception thrown inside (the C++
// allocator running out inside a generator) ends the call with result 0, as
// any other failure does. The block is then unlocked; the variable holds the
// block the call had reached (the bitmap, or its working square), which the
// host frees as always. Every other resource of the call is owned by an
// object that the unwinding releases.
WORD render(HGLOBAL* handle_variable, const TXR_PARAMS* params) noexcept {
  try {
    return render_unguarded(handle_variable, params);
  } catch (...) {
    if (*handle_variable != 0) GlobalUnlock(*handle_variable);
    return 0;
  }
}

}  // namespace
}  // namespace pnv::texture

extern "C" {

WORD TXR_ENGINEPROC(HGLOBAL FAR* handle_variable, const TXR_PARAMS FAR* params) noexcept {
  return pnv::texture::render(handle_variable, params);
}

INT16 WEP(INT16 exit_type) noexcept { return 1; }

}  // extern "C"
