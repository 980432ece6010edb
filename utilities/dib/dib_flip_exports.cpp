// The half-turn: the last stored row becomes the first, and every row's
// pixels run the other way. Rows are reversed within their pixels, not their
// padding, so pictures whose rows do not fill whole bytes or 32-bit words
// turn as exactly as the others.
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "dib.h"
#include "dib_picture.h"
#include "export_guard.h"

namespace pnv::utl::dib {

namespace {

// Pictures from this size on are written past the cache.
constexpr DWORD kStreamedBytes = DWORD{4} << 20;

// Each nibble's bits reversed.
constexpr BYTE kNibbleReversed[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};

BYTE bits_reversed(BYTE b) { return static_cast<BYTE>((kNibbleReversed[b & 0x0F] << 4) | kNibbleReversed[b >> 4]); }
BYTE nibbles_swapped(BYTE b) { return static_cast<BYTE>((b << 4) | (b >> 4)); }

// Words of the result written through the cache, the usual way.
struct CachedStore {
  void operator()(BYTE* to, uint64_t word) const { std::memcpy(to, &word, 8); }
  void finish() const {}
};

// Words written past the cache: a large new picture is not read again soon,
// and its lines need not be fetched before they are overwritten.
struct StreamingStore {
#if defined(__x86_64__) && defined(__SSE2__)
  void operator()(BYTE* to, uint64_t word) const {
    _mm_stream_si64(reinterpret_cast<long long*>(to), static_cast<long long>(word));
  }
  void finish() const { _mm_sfence(); }
#else
  void operator()(BYTE* to, uint64_t word) const { std::memcpy(to, &word, 8); }
  void finish() const {}
#endif
};

// Eight pixels at a time as three 8-byte words, their order reversed within
// the 24 bytes; the rest one by one.
template <class Store>
void turn_24(const BYTE* from, LONG width, BYTE* to, const Store& store) {
  constexpr uint64_t kPixel = 0xFFFFFF;
  LONG x = 0;
  for (; x + 8 <= width; x += 8, to += 24) {
    const BYTE* group = from + 3 * static_cast<size_t>(width - 8 - x);
    uint64_t w0, w1, w2;
    std::memcpy(&w0, group, 8);
    std::memcpy(&w1, group + 8, 8);
    std::memcpy(&w2, group + 16, 8);
    const uint64_t p0 = w0 & kPixel;
    const uint64_t p1 = (w0 >> 24) & kPixel;
    const uint64_t p2 = (w0 >> 48) | ((w1 & 0xFF) << 16);
    const uint64_t p3 = (w1 >> 8) & kPixel;
    const uint64_t p4 = (w1 >> 32) & kPixel;
    const uint64_t p5 = (w1 >> 56) | ((w2 & 0xFFFF) << 8);
    const uint64_t p6 = (w2 >> 16) & kPixel;
    const uint64_t p7 = w2 >> 40;
    store(to, p7 | (p6 << 24) | (p5 << 48));
    store(to + 8, (p5 >> 16) | (p4 << 8) | (p3 << 32) | (p2 << 56));
    store(to + 16, (p2 >> 8) | (p1 << 16) | (p0 << 40));
  }
  for (; x < width; ++x, to += 3) std::memcpy(to, from + 3 * static_cast<size_t>(width - 1 - x), 3);
}

void turn_8(const BYTE* from, LONG width, BYTE* to) {
  for (LONG x = 0; x < width; ++x) to[x] = from[width - 1 - x];
}

void turn_4(const BYTE* from, LONG width, BYTE* to) {
  if (width % 2 == 0) {
    const LONG bytes = width / 2;
    for (LONG k = 0; k < bytes; ++k) to[k] = nibbles_swapped(from[bytes - 1 - k]);
    return;
  }
  for (LONG x = 0; x < width; ++x) {
    const LONG s = width - 1 - x;
    const BYTE value = s & 1 ? from[s >> 1] & 0x0F : from[s >> 1] >> 4;
    to[x >> 1] = static_cast<BYTE>(x & 1 ? to[x >> 1] | value : value << 4);
  }
}

void turn_1(const BYTE* from, LONG width, BYTE* to) {
  if (width % 8 == 0) {
    const LONG bytes = width / 8;
    for (LONG k = 0; k < bytes; ++k) to[k] = bits_reversed(from[bytes - 1 - k]);
    return;
  }
  for (LONG x = 0; x < width; ++x) {
    const LONG s = width - 1 - x;
    if ((from[s >> 3] >> (7 - (s & 7))) & 1) to[x >> 3] = static_cast<BYTE>(to[x >> 3] | (0x80u >> (x & 7)));
  }
}

void turn_row(WORD bits, const BYTE* from, LONG width, BYTE* to) {
  switch (bits) {
    case 24:
      turn_24(from, width, to, CachedStore{});
      break;
    case 8:
      turn_8(from, width, to);
      break;
    case 4:
      turn_4(from, width, to);
      break;
    default:
      turn_1(from, width, to);
  }
}

// The caller describes the rows it wants turned; they must be the DIB's
// own. The row size may be the padded one or just the pixels' bytes.
bool describes(const PictureShape& shape, WORD width, WORD height, WORD row_size, WORD bits) {
  const uint64_t pixel_bytes = (static_cast<uint64_t>(shape.width) * shape.bits + 7) / 8;
  return width == shape.width && height == shape.rows && bits == shape.bits && row_size >= pixel_bytes &&
         row_size <= shape.stride;
}

HGLOBAL flip(HGLOBAL dib, WORD width, WORD height, WORD row_size, WORD bits) {
  const Picture source(dib);
  if (!source.valid() || !describes(source.shape(), width, height, row_size, bits)) return 0;
  const PictureShape& shape = source.shape();
  NewBlock result(new_dib_like(source, shape));
  if (!result) return 0;
  const Picture target(result.get());
  if (!target.valid()) return 0;
  if (shape.bits == 24 && shape.pixels >= kStreamedBytes) {
    const StreamingStore store;
    for (LONG y = 0; y < shape.rows; ++y) turn_24(source.row(y), shape.width, target.row(shape.rows - 1 - y), store);
    store.finish();
    return result.release();
  }
  for (LONG y = 0; y < shape.rows; ++y)
    turn_row(shape.bits, source.row(y), shape.width, target.row(shape.rows - 1 - y));
  return result.release();
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API HGLOBAL DIB_FLIPBITS(HGLOBAL dib, WORD width, WORD height, WORD row_size, WORD bits) noexcept {
  return pnv::guarded(HGLOBAL{0}, [&] { return flip(dib, width, height, row_size, bits); });
}
