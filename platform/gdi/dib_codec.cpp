#include "dib_codec.h"

#include <algorithm>

#include "gdi_objects.h"
#include "raster_names.h"
#include "system_palette.h"

namespace pnv::gdi {

namespace {

constexpr LONG kMaxSide = 32767;

int default_entries(int bits) { return bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0; }

Pixel palette_colour(const DeviceContext* dc, WORD index) {
  const auto* palette = dc != nullptr ? find_as<PaletteObject>(dc->state().palette) : nullptr;
  if (palette == nullptr || index >= palette->entries().size()) return kBlack;
  const PALETTEENTRY& e = palette->entries()[index];
  if (e.peFlags & PC_EXPLICIT) {
    const PALETTEENTRY& s = raster::system_palette().entries[e.peRed];
    return pixel_from_rgb(s.peRed, s.peGreen, s.peBlue);
  }
  return pixel_from_rgb(e.peRed, e.peGreen, e.peBlue);
}

}  // namespace

bool dib_layout(const BITMAPINFOHEADER& h, DibLayout& layout) {
  if (h.biSize < sizeof(BITMAPINFOHEADER)) return false;
  const bool rle =
      (h.biCompression == BI_RLE8 && h.biBitCount == 8) || (h.biCompression == BI_RLE4 && h.biBitCount == 4);
  if (h.biCompression != BI_RGB && !(rle && h.biHeight > 0)) return false;
  if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24) return false;
  if (h.biWidth <= 0 || h.biWidth > kMaxSide || h.biHeight == 0 || h.biHeight > kMaxSide || h.biHeight < -kMaxSide)
    return false;
  layout.width = static_cast<int>(h.biWidth);
  layout.top_down = h.biHeight < 0;
  layout.height = static_cast<int>(layout.top_down ? -h.biHeight : h.biHeight);
  layout.bits = h.biBitCount;
  layout.compression = h.biCompression;
  layout.stride = dib_stride(layout.width, layout.bits);
  const int full = default_entries(layout.bits);
  if (h.biClrUsed > 256) return false;
  layout.table_entries =
      h.biClrUsed != 0 && h.biClrUsed < static_cast<DWORD>(full) ? static_cast<int>(h.biClrUsed) : full;
  layout.stored_entries = h.biClrUsed != 0 ? static_cast<int>(h.biClrUsed) : full;
  return true;
}

std::vector<Pixel> dib_colours(const BITMAPINFO& info, const DibLayout& layout, UINT usage, const DeviceContext* dc) {
  std::vector<Pixel> colours(static_cast<size_t>(default_entries(layout.bits)), kBlack);
  const uint8_t* table = reinterpret_cast<const uint8_t*>(&info) + info.bmiHeader.biSize;
  for (int i = 0; i < layout.table_entries; ++i) {
    if (usage == DIB_PAL_COLORS) {
      const WORD index = static_cast<WORD>(table[2 * i] | (table[2 * i + 1] << 8));
      colours[static_cast<size_t>(i)] = palette_colour(dc, index);
    } else {
      const uint8_t* q = table + 4 * i;
      colours[static_cast<size_t>(i)] = pixel_from_rgb(q[2], q[1], q[0]);
    }
  }
  return colours;
}

uint32_t dib_read_value(const uint8_t* row, int x, int bits) {
  switch (bits) {
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4:
      return x & 1 ? row[x >> 1] & 0x0Fu : row[x >> 1] >> 4;
    case 8:
      return row[x];
    default: {
      const uint8_t* p = row + 3 * static_cast<size_t>(x);
      return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16);
    }
  }
}

void dib_write_value(uint8_t* row, int x, int bits, uint32_t value) {
  switch (bits) {
    case 1: {
      const uint8_t bit = static_cast<uint8_t>(0x80u >> (x & 7));
      row[x >> 3] = static_cast<uint8_t>(value ? row[x >> 3] | bit : row[x >> 3] & ~bit);
      break;
    }
    case 4: {
      uint8_t& b = row[x >> 1];
      b = x & 1 ? static_cast<uint8_t>((b & 0xF0) | (value & 0x0F)) : static_cast<uint8_t>((b & 0x0F) | (value << 4));
      break;
    }
    case 8:
      row[x] = static_cast<uint8_t>(value);
      break;
    default: {
      uint8_t* p = row + 3 * static_cast<size_t>(x);
      p[0] = static_cast<uint8_t>(value);
      p[1] = static_cast<uint8_t>(value >> 8);
      p[2] = static_cast<uint8_t>(value >> 16);
    }
  }
}

DibPalette::DibPalette(int bits, const DeviceContext* dc) {
  if (bits == 1) {
    m_colours = {kBlack, kWhite};
  } else if (bits == 4) {
    m_colours.assign(standard_colours16(), standard_colours16() + 16);
  } else if (bits == 8) {
    // The context's palette first, the rest of the system palette after it.
    const auto* palette = dc != nullptr ? find_as<PaletteObject>(dc->state().palette) : nullptr;
    const size_t own = palette != nullptr ? std::min<size_t>(palette->entries().size(), 256) : 0;
    for (size_t i = 0; i < 256; ++i) {
      if (i < own) {
        m_colours.push_back(palette_colour(dc, static_cast<WORD>(i)));
      } else {
        const PALETTEENTRY& e = raster::system_palette().entries[i];
        m_colours.push_back(pixel_from_rgb(e.peRed, e.peGreen, e.peBlue));
      }
    }
  }
}

uint32_t DibPalette::index_of(Pixel value) {
  if (m_has_last && value == m_last_value) return m_last_index;
  uint32_t best = 0;
  int best_distance = 1 << 30;
  for (size_t i = 0; i < m_colours.size(); ++i) {
    const Pixel c = m_colours[i];
    const int dr = static_cast<int>((c >> 16) & 0xFF) - static_cast<int>((value >> 16) & 0xFF);
    const int dg = static_cast<int>((c >> 8) & 0xFF) - static_cast<int>((value >> 8) & 0xFF);
    const int db = static_cast<int>(c & 0xFF) - static_cast<int>(value & 0xFF);
    const int d = dr * dr + dg * dg + db * db;
    if (d < best_distance) {
      best_distance = d;
      best = static_cast<uint32_t>(i);
      if (d == 0) break;
    }
  }
  m_last_value = value;
  m_last_index = best;
  m_has_last = true;
  return best;
}

}  // namespace pnv::gdi
