// The bitmap block a host hands the texture engine, for every test,
// benchmark and fuzz target of the engine: the shared packed-DIB builder's
// bytes in a global block, a 40-byte header, clr_used colour-table entries
// and width x height pixels of 24 bits at the DIB row stride. The header may claim another bit count
// (the engine must refuse it); the block is sized for 24 bits all the same.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "dibtypes.h"
#include "kernel.h"
#include "packed_dib.h"

namespace pnv::test {

inline DWORD texture_row_stride(DWORD width) { return static_cast<DWORD>(PnvDibRowStride(width, 24)); }

// byte(k) gives byte k of the block (k counting from the block's start) for
// everything the header does not cover. 0 when the block cannot be had.
template <class Byte>
HGLOBAL make_texture_block(LONG width, LONG height, DWORD clr_used, WORD bits, UINT flags, Byte&& byte) {
  PackedDib dib(width > 0 ? width : 1, height > 0 ? height : 1, 24, std::vector<RGBQUAD>(clr_used));
  dib.header().biWidth = width;
  dib.header().biHeight = height;
  dib.header().biBitCount = bits;
  std::vector<uint8_t>& bytes = dib.bytes();
  for (size_t k = sizeof(BITMAPINFOHEADER); k < bytes.size(); ++k) bytes[k] = byte(static_cast<DWORD>(k));
  HGLOBAL h = GlobalAlloc(flags, static_cast<DWORD>(bytes.size()));
  if (h == 0) return 0;
  void* p = GlobalLock(h);
  if (p == nullptr) {
    GlobalFree(h);
    return 0;
  }
  std::memcpy(p, bytes.data(), bytes.size());
  GlobalUnlock(h);
  return h;
}

}  // namespace pnv::test
