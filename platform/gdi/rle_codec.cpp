#include "rle_codec.h"

namespace pnv::gdi {

namespace {

class RowWriter {
 public:
  RowWriter(std::vector<uint8_t>& rows, const DibLayout& layout) : m_rows(rows), m_layout(layout) {}

  void put(uint32_t value) {
    if (m_y < m_layout.height && m_x < m_layout.width) {
      dib_write_value(m_rows.data() + static_cast<size_t>(m_y) * m_layout.stride, m_x, m_layout.bits, value);
    }
    ++m_x;
  }
  void next_line() {
    m_x = 0;
    ++m_y;
  }
  void move(int dx, int dy) {
    m_x += dx;
    m_y += dy;
  }
  bool finished() const { return m_y >= m_layout.height; }

 private:
  std::vector<uint8_t>& m_rows;
  const DibLayout& m_layout;
  int m_x = 0;
  int m_y = 0;
};

}  // namespace

std::vector<uint8_t> rle_expand(const uint8_t* data, size_t size, const DibLayout& layout) {
  std::vector<uint8_t> rows(layout.stride * static_cast<size_t>(layout.height), 0);
  RowWriter out(rows, layout);
  const bool four = layout.bits == 4;
  size_t at = 0;
  while (at + 1 < size && !out.finished()) {
    const uint8_t count = data[at];
    const uint8_t value = data[at + 1];
    at += 2;
    if (count > 0) {
      // A repeated run; at four bits the two nibbles alternate.
      for (int i = 0; i < count; ++i) out.put(four ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      continue;
    }
    if (value == 0) {
      out.next_line();
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      if (at + 1 >= size) break;
      out.move(data[at], data[at + 1]);
      at += 2;
    } else {
      // Absolute run of `value` pixels, padded to a whole 16-bit word.
      const size_t bytes = four ? (value + 1u) / 2 : value;
      if (at + bytes > size) break;
      for (int i = 0; i < value; ++i) {
        const uint8_t b = data[at + (four ? static_cast<size_t>(i / 2) : static_cast<size_t>(i))];
        out.put(four ? (i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
      }
      at += (bytes + 1) & ~static_cast<size_t>(1);
    }
  }
  return rows;
}

std::vector<uint8_t> rle_compress(const uint8_t* rows, const DibLayout& layout, int first, int count) {
  std::vector<uint8_t> out;
  const bool four = layout.bits == 4;
  for (int r = first; r < first + count; ++r) {
    const uint8_t* row = rows + static_cast<size_t>(r) * layout.stride;
    int x = 0;
    while (x < layout.width) {
      const uint32_t v = dib_read_value(row, x, layout.bits);
      int run = 1;
      while (x + run < layout.width && run < 255 && dib_read_value(row, x + run, layout.bits) == v) ++run;
      out.push_back(static_cast<uint8_t>(run));
      out.push_back(static_cast<uint8_t>(four ? (v << 4) | v : v));
      x += run;
    }
    out.push_back(0);
    out.push_back(0);
  }
  out.push_back(0);
  out.push_back(1);
  return out;
}

}  // namespace pnv::gdi
