/*
 * Makes a 24-bit bitmap block and has the texture engine fill it; after fill_bitmap_block the
 * caller must use only the handle it answers, since the one passed in may have been replaced or
 * freed.
 */
#include "texture_fill.h"

#include "dibtypes.h"

namespace pnv::host {

HGLOBAL make_bitmap_block(uint16_t width, uint16_t height) {
  const DWORD stride = static_cast<DWORD>(PnvDibRowStride(width, 24));
  const DWORD size = static_cast<DWORD>(sizeof(BITMAPINFOHEADER)) + stride * height;
  // GHND zeroes the block, so the header fields not set below are 0.
  const HGLOBAL block = GlobalAlloc(GHND, size);
  if (block == 0) return 0;
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(block));
  if (header == nullptr) {
    GlobalFree(block);
    return 0;
  }
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = width;
  // A positive height means the rows run from the bottom up.
  header->biHeight = height;
  header->biPlanes = 1;
  header->biBitCount = 24;
  header->biCompression = BI_RGB;
  header->biSizeImage = stride * height;
  GlobalUnlock(block);
  return block;
}

HGLOBAL fill_bitmap_block(HGLOBAL block, const TXR_PARAMS& params) {
  HGLOBAL handle = block;
  const WORD done = TXR_ENGINEPROC(&handle, &params);
  // Whatever the outcome, the variable holds the block's current handle.
  if (done == 1) return handle;
  if (handle != 0) GlobalFree(handle);
  return 0;
}

}  // namespace pnv::host
