// The inner loops the colour operations share: a walk over an area's pixels,
// byte tables per channel or per field value, and a division that steps along
// a row without dividing per pixel. Private to the colour operations and the
// working square.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core_types.h"
#include "random_blocks.h"
#include "worker_pool.h"

namespace pnv::texture::loops {

// Calls f(p) for every pixel, rows in memory order, pixels left to right.
// The area's fields are copied first so the loop keeps them in registers
// although the pixel writes could alias anything.
template <typename F>
inline void for_each_pixel(const Area& area, F&& f) {
  uint8_t* const base = area.base;
  const size_t stride = area.stride;
  const size_t row_bytes = 3 * size_t{area.width};
  const unsigned rows = area.rows;
  for (unsigned r = 0; r < rows; ++r) {
    uint8_t* p = base + r * stride;
    uint8_t* const end = p + row_bytes;
    for (; p != end; p += 3) f(p);
  }
}

// Same walk, also handing over the pixel's index within its row.
template <typename F>
inline void for_each_pixel_indexed(const Area& area, F&& f) {
  uint8_t* const base = area.base;
  const size_t stride = area.stride;
  const unsigned width = area.width;
  const unsigned rows = area.rows;
  for (unsigned r = 0; r < rows; ++r) {
    uint8_t* p = base + r * stride;
    for (unsigned i = 0; i < width; ++i, p += 3) f(p, i);
  }
}

// The walk of for_each_pixel split into bands of rows on several threads, for
// operations whose result for a pixel depends on that pixel alone; f must
// not draw or write anything shared. Small areas, and areas whose rows all
// lie on top of each other (stride 0), stay on this thread.
template <typename F>
inline void for_each_pixel_split(const Area& area, F&& f) {
  if (area.stride == 0) return for_each_pixel(area, f);
  for_row_bands(area.rows, area.width, [&](uint32_t first, uint32_t end) {
    const Area band{area.base + size_t{first} * area.stride, area.stride, area.width,
                    static_cast<uint16_t>(end - first)};
    for_each_pixel(band, f);
  });
}

template <typename F>
inline void for_each_pixel_indexed_split(const Area& area, F&& f) {
  if (area.stride == 0) return for_each_pixel_indexed(area, f);
  for_row_bands(area.rows, area.width, [&](uint32_t first, uint32_t end) {
    const Area band{area.base + size_t{first} * area.stride, area.stride, area.width,
                    static_cast<uint16_t>(end - first)};
    for_each_pixel_indexed(band, f);
  });
}

// Calls f(p, chain) for every pixel in the order of for_each_pixel, f taking
// exactly kDraws draws from the chain per pixel, and leaves the thread's
// generator after all of them. Large areas are split into bands of rows on
// several threads, each band's chain starting where the pixels before it
// leave the generator.
template <unsigned kDraws, typename F>
inline void for_each_pixel_drawing(const Area& area, F&& f) {
  const RandomState start = random_state();
  const uint64_t row_draws = uint64_t{kDraws} * area.width;
  uint32_t parts = area.stride == 0 ? 1 : part_count(row_draws * area.rows, kDrawsPerPart);
  if (parts > area.rows) parts = area.rows;
  RandomState after = start;
  for_parts(parts, [&](uint32_t part) {
    const auto first = static_cast<uint32_t>(uint64_t{area.rows} * part / parts);
    const auto end = static_cast<uint32_t>(uint64_t{area.rows} * (part + 1) / parts);
    RandomChain chain(first == 0 ? start : state_after(start, row_draws * first));
    const Area band{area.base + size_t{first} * area.stride, area.stride, area.width,
                    static_cast<uint16_t>(end - first)};
    for_each_pixel(band, [&](uint8_t* p) { f(p, chain); });
    if (part + 1 == parts) after = chain.state();
  });
  set_random_state(after);
}

// Copies the first row's results to the area's other rows, for operations
// whose result depends only on the pixel's index within its row: all three
// bytes, or only the field byte when the others must stay untouched.
template <bool kFieldOnly>
inline void repeat_first_row(const Area& area) {
  const size_t stride = area.stride;
  if (stride == 0) return;  // every row is the first row
  const size_t row_bytes = 3 * size_t{area.width};
  const uint8_t* const first = area.base;
  for (unsigned r = 1; r < area.rows; ++r) {
    uint8_t* const dst = area.base + r * stride;
    if constexpr (kFieldOnly) {
      for (size_t k = 0; k < row_bytes; k += 3) dst[k] = first[k];
    } else {
      std::memmove(dst, first, row_bytes);
    }
  }
}

// One output byte for every input byte value.
using ByteTable = std::array<uint8_t, 256>;

// A byte table per channel, indexed by the channel's own value.
struct ChannelTables {
  ByteTable blue{};
  ByteTable green{};
  ByteTable red{};
};

template <typename F>
inline ByteTable make_byte_table(F&& f) {
  ByteTable t{};
  for (unsigned c = 0; c < 256; ++c) t[c] = f(c);
  return t;
}

// Builds the three tables from f(channel value, that channel's argument).
template <typename F>
inline ChannelTables make_channel_tables(Colour arg, F&& f) {
  return ChannelTables{make_byte_table([&](unsigned c) { return f(c, arg.blue); }),
                       make_byte_table([&](unsigned c) { return f(c, arg.green); }),
                       make_byte_table([&](unsigned c) { return f(c, arg.red); })};
}

inline void apply_channel_tables(const Area& area, const ChannelTables& t) {
  for_each_pixel_split(area, [&](uint8_t* p) {
    p[0] = t.blue[p[0]];
    p[1] = t.green[p[1]];
    p[2] = t.red[p[2]];
  });
}

// Sets each pixel's three bytes to those of entry v of a 3-byte-per-entry
// table, v being the pixel's field byte.
inline void map_field_through(const Area& area, const uint8_t* table) {
  for_each_pixel_split(area, [table](uint8_t* p) {
    const uint8_t* e = table + 3 * unsigned{p[0]};
    const uint8_t b0 = e[0], b1 = e[1], b2 = e[2];
    p[0] = b0;
    p[1] = b1;
    p[2] = b2;
  });
}

// A table of colours indexed by field value, built from f(v, channel
// argument of a, channel argument of b) for each of blue, green, red.
template <typename F>
inline ColourTable make_field_table(Colour a, Colour b, F&& f) {
  ColourTable t{};
  for (unsigned v = 0; v < 256; ++v) {
    t[3 * v] = f(v, a.blue, b.blue);
    t[3 * v + 1] = f(v, a.green, b.green);
    t[3 * v + 2] = f(v, a.red, b.red);
  }
  return t;
}

// floor((first + k * step) / divisor) for k = 0, 1, 2, ... without a division
// per step: the quotient and remainder move by the step's own quotient and
// remainder. Exact as long as the numerators stay non-negative, where floor
// and truncation agree.
class StepQuotient {
 public:
  StepQuotient(int64_t first, int64_t step, int64_t divisor)
      : m_quotient(first / divisor),
        m_remainder(first % divisor),
        m_step_quotient(floor_div(step, divisor)),
        m_step_remainder(step - m_step_quotient * divisor),
        m_divisor(divisor) {}

  int64_t value() const { return m_quotient; }

  void advance() {
    m_quotient += m_step_quotient;
    m_remainder += m_step_remainder;
    if (m_remainder >= m_divisor) {
      m_remainder -= m_divisor;
      ++m_quotient;
    }
  }

 private:
  static int64_t floor_div(int64_t a, int64_t d) {
    const int64_t q = a / d;
    return (a % d != 0 && a < 0) ? q - 1 : q;
  }

  int64_t m_quotient;
  int64_t m_remainder;
  int64_t m_step_quotient;
  int64_t m_step_remainder;
  int64_t m_divisor;
};

// r mod d for a draw r (0..32767) and a divisor d >= 1, by multiplying with a
// rounded-up reciprocal of d. For r < 2^15 and d <= 2^16 the error of the
// reciprocal stays below 2^-17 while r/d's fraction is at least 1/d away from
// the next integer, so the quotient is exact; larger divisors exceed every
// draw and leave it as it is.
class DrawRemainder {
 public:
  explicit DrawRemainder(uint32_t divisor)
      : m_divisor(divisor), m_reciprocal(divisor <= 0x10000 ? ((uint64_t{1} << 32) + divisor - 1) / divisor : 0) {}

  uint32_t operator()(uint32_t r) const {
    if (m_divisor > 0x10000) return r;
    const auto q = static_cast<uint32_t>((r * m_reciprocal) >> 32);
    return r - q * m_divisor;
  }

 private:
  uint32_t m_divisor;
  uint64_t m_reciprocal;  // up to 2^32, for a divisor of 1
};

}  // namespace pnv::texture::loops
