// The bitmap block a host hands the texture engine, built once for every
// test, benchmark and fuzz target of the engine: a moveable global block with
// a 40-byte header, clr_used colour-table entries and width x height pixels
// of 24 bits at the DIB row stride. The header may claim another bit count
// (the engine must refuse it); the block is sized for 24 bits all the same.
#pragma once

#include <cstdint>
#include <cstring>

#include "dibtypes.h"
#include "kernel.h"

namespace pnv::test {

inline DWORD texture_row_stride(DWORD width) { return static_cast<DWORD>(PnvDibRowStride(width, 24)); }

inline DWORD texture_block_size(LONG width, LONG height, DWORD clr_used) {
  const DWORD rows = height > 0 ? static_cast<DWORD>(height) : 1;
  return sizeof(BITMAPINFOHEADER) + 4 * clr_used + texture_row_stride(width > 0 ? static_cast<DWORD>(width) : 1) * rows;
}

// byte(k) gives byte k of the block (k counting from the block's start) for
// everything the header does not cover. 0 when the block cannot be had.
template <class Byte>
HGLOBAL make_texture_block(LONG width, LONG height, DWORD clr_used, WORD bits, UINT flags, Byte&& byte) {
  const DWORD size = texture_block_size(width, height, clr_used);
  HGLOBAL h = GlobalAlloc(flags, size);
  if (h == 0) return 0;
  auto* p = static_cast<uint8_t*>(GlobalLock(h));
  if (p == nullptr) {
    GlobalFree(h);
    return 0;
  }
  for (DWORD k = sizeof(BITMAPINFOHEADER); k < size; ++k) p[k] = byte(k);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = bits;
  header.biClrUsed = clr_used;
  std::memcpy(p, &header, sizeof header);
  GlobalUnlock(h);
  return h;
}

}  // namespace pnv::test
