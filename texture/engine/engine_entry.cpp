// The library boundary: load and unload, and the one working export.
#include "kernel.h"
#include "pnvtxr.h"
#include "style_call.h"
#include "working_square.h"

namespace pnv::texture {
namespace {

HINSTANCE g_instance = 0;

__attribute__((constructor)) void library_load() { g_instance = PnvRegisterModule("PNVTXR", nullptr); }
__attribute__((destructor)) void library_unload() { PnvUnregisterModule(g_instance); }

bool header_is_usable(const BITMAPINFOHEADER& h) {
  return h.biBitCount == 24 && h.biWidth != 0 && h.biHeight != 0;
}

}  // namespace
}  // namespace pnv::texture

using namespace pnv::texture;

extern "C" {

WORD TXR_ENGINEPROC(HGLOBAL FAR* handle_variable, const TXR_PARAMS FAR* params) {
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(*handle_variable));
  if (!header) return 0;
  if (!header_is_usable(*header)) {
    GlobalUnlock(*handle_variable);
    return 0;
  }
  TxrStyleCall call;
  call.handle_variable = handle_variable;
  call.header = header;
  call.pixels = txr_pixel_pointer(header);
  call.width = static_cast<uint16_t>(header->biWidth);
  call.height = static_cast<uint16_t>(header->biHeight);
  call.stride = txr_row_stride(call.width);
  call.square_stride = call.stride;
  call.w = params->w;

  WORD result = 0;
  if (TxrStyleFn style = txr_find_style_fn(params->w[0])) result = static_cast<WORD>(style(call));
  if (*handle_variable != 0) GlobalUnlock(*handle_variable);
  return result;
}

INT16 WEP(INT16 exit_type) { return 1; }

}  // extern "C"
