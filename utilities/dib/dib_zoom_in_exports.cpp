// Enlarging a DIB by whole factors: every pixel repeated fx times along its
// row, every row repeated fy times.
#include <cstdint>
#include <cstring>

#include "dib.h"
#include "dib_picture.h"
#include "export_guard.h"

namespace pnv::utl::dib {

namespace {

void widen_24(const BYTE* from, LONG width, BYTE* to, int fx) {
  if (fx == 2) {
    // Each pixel twice as one 6-byte store, the usual enlargement.
    for (LONG x = 0; x + 1 < width; ++x, from += 3, to += 6) {
      uint32_t pixel;
      std::memcpy(&pixel, from, 4);  // the fourth byte is the next pixel's
      const uint64_t twice = (pixel & 0xFFFFFFu) | (uint64_t{pixel & 0xFFFFFFu} << 24);
      std::memcpy(to, &twice, 6);
    }
    std::memcpy(to, from, 3);
    std::memcpy(to + 3, from, 3);
    return;
  }
  for (LONG x = 0; x < width; ++x, from += 3) {
    for (int k = 0; k < fx; ++k, to += 3) std::memcpy(to, from, 3);
  }
}

void widen_8(const BYTE* from, LONG width, BYTE* to, int fx) {
  for (LONG x = 0; x < width; ++x, to += fx) std::memset(to, from[x], static_cast<size_t>(fx));
}

// Each source byte holds a left and a right pixel: fx div 2 bytes of the
// left one twice, the byte itself when fx is odd, then fx div 2 bytes of the
// right one twice. Bytes past the new row's pixels are not written, so an
// odd width's padding nibble never spills into the next row.
void widen_4(const BYTE* from, LONG width, BYTE* to, DWORD out_bytes, int fx) {
  DWORD at = 0;
  const int half = fx / 2;
  for (LONG x = 0; x < width && at < out_bytes; x += 2) {
    const BYTE both = from[x / 2];
    const BYTE left = static_cast<BYTE>((both & 0xF0) | (both >> 4));
    const BYTE right = static_cast<BYTE>((both & 0x0F) | (both << 4));
    for (int k = 0; k < half && at < out_bytes; ++k) to[at++] = left;
    if (fx % 2 != 0 && at < out_bytes) to[at++] = both;
    for (int k = 0; k < half && at < out_bytes; ++k) to[at++] = right;
  }
}

void widen_1(const BYTE* from, LONG width, BYTE* to, int fx) {
  int64_t out = 0;
  for (LONG x = 0; x < width; ++x) {
    const bool set = (from[x >> 3] >> (7 - (x & 7))) & 1;
    if (!set) {
      out += fx;
      continue;
    }
    for (int k = 0; k < fx; ++k, ++out) to[out >> 3] = static_cast<BYTE>(to[out >> 3] | (0x80u >> (out & 7)));
  }
}

void widen(const PictureShape& from, const BYTE* source, const PictureShape& to, BYTE* target, int fx) {
  switch (from.bits) {
    case 24:
      widen_24(source, from.width, target, fx);
      break;
    case 8:
      widen_8(source, from.width, target, fx);
      break;
    case 4:
      widen_4(source, from.width, target, (static_cast<DWORD>(to.width) + 1) / 2, fx);
      break;
    default:
      widen_1(source, from.width, target, fx);
  }
}

HGLOBAL zoom_in(HGLOBAL dib, INT16 fx, INT16 fy) {
  if (fx <= 0 || fy <= 0) return 0;
  const Picture source(dib);
  if (!source.valid()) return 0;
  const PictureShape& from = source.shape();
  const std::optional<PictureShape> to = resized(from, int64_t{from.width} * fx, int64_t{from.rows} * fy);
  if (!to) return 0;
  NewBlock result(new_dib_like(source, *to));
  if (!result) return 0;
  const Picture target(result.get());
  if (!target.valid()) return 0;
  for (LONG y = 0; y < from.rows; ++y) {
    BYTE* first = target.row(y * fy);
    widen(from, source.row(y), *to, first, fx);
    for (int k = 1; k < fy; ++k) std::memcpy(target.row(y * fy + k), first, to->stride);
  }
  return result.release();
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API HGLOBAL DIB_ZOOMIN(HGLOBAL dib, INT16 fx, INT16 fy) noexcept {
  return pnv::guarded(HGLOBAL{0}, [&] { return zoom_in(dib, fx, fy); });
}
