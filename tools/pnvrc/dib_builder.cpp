#include "dib_builder.h"

#include "dibtypes.h"

namespace pnv::rc {
namespace {

constexpr uint32_t kInfoHeaderSize = 40;

size_t stride_of(int width, int bits) {
  return static_cast<size_t>(PnvDibRowStride(static_cast<unsigned long long>(width), static_cast<unsigned>(bits)));
}

void put_info_header(std::vector<uint8_t>& out, int width, int height, int bits, size_t image_size) {
  put_dword(out, kInfoHeaderSize);
  put_dword(out, static_cast<uint32_t>(width));
  put_dword(out, static_cast<uint32_t>(height));
  put_word(out, 1);  // planes
  put_word(out, static_cast<uint32_t>(bits));
  put_dword(out, 0);  // BI_RGB
  put_dword(out, static_cast<uint32_t>(image_size));
  put_dword(out, 0);  // pixels per metre, x and y
  put_dword(out, 0);
  put_dword(out, 0);  // colours used: the whole table
  put_dword(out, 0);  // colours important: all
}

void put_colour_table(std::vector<uint8_t>& out, const std::vector<Rgb>& colours, int bits) {
  if (bits > 8) return;
  const size_t entries = size_t{1} << bits;
  for (size_t i = 0; i < entries; ++i) {
    const Rgb c = i < colours.size() ? colours[i] : Rgb{};
    out.push_back(c.blue);
    out.push_back(c.green);
    out.push_back(c.red);
    out.push_back(0);
  }
}

void write_value(uint8_t* row, int x, int bits, uint32_t value) {
  switch (bits) {
    case 1:
      if (value) row[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
      break;
    case 4:
      row[x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? value << 4 : value);
      break;
    case 8:
      row[x] = static_cast<uint8_t>(value);
      break;
    default:  // 24: blue, green, red
      row[3 * x] = static_cast<uint8_t>(value);
      row[3 * x + 1] = static_cast<uint8_t>(value >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(value >> 16);
      break;
  }
}

uint32_t rgb_value(const Rgb& c) {
  return static_cast<uint32_t>(c.blue) | (static_cast<uint32_t>(c.green) << 8) | (static_cast<uint32_t>(c.red) << 16);
}

// Rows bottom first; pixel_value(x, y) gives what to store for image row y.
template <typename PixelValue>
void put_rows(std::vector<uint8_t>& out, int width, int height, int bits, PixelValue pixel_value) {
  const size_t stride = stride_of(width, bits);
  for (int y = height - 1; y >= 0; --y) {
    const size_t start = out.size();
    out.resize(start + stride, 0);
    for (int x = 0; x < width; ++x) write_value(out.data() + start, x, bits, pixel_value(x, y));
  }
}

// Colour rows of a picture whose colour table is colours (at bits <= 8) or
// literal colours (at 24); transparent pixels take entry `black`.
void put_colour_rows(std::vector<uint8_t>& out, const Picture& picture, const std::vector<Rgb>& colours, int bits,
                     int black) {
  put_rows(out, picture.width, picture.height, bits, [&](int x, int y) -> uint32_t {
    const int index = picture.at(x, y) == Picture::kTransparent ? black : picture.at(x, y);
    return bits == 24 ? rgb_value(colours[index]) : static_cast<uint32_t>(index);
  });
}

}  // namespace

void put_word(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void put_dword(std::vector<uint8_t>& out, uint32_t value) {
  put_word(out, value);
  put_word(out, value >> 16);
}

int bits_for_colours(size_t colour_count) {
  if (colour_count <= 2) return 1;
  if (colour_count <= 16) return 4;
  if (colour_count <= 256) return 8;
  return 24;
}

std::vector<uint8_t> packed_dib(const Picture& picture) {
  const int bits = bits_for_colours(picture.colours.size());
  std::vector<uint8_t> out;
  put_info_header(out, picture.width, picture.height, bits, stride_of(picture.width, bits) * picture.height);
  put_colour_table(out, picture.colours, bits);
  put_colour_rows(out, picture, picture.colours, bits, 0);
  return out;
}

std::vector<uint8_t> cursor_icon_image(const Picture& picture, HotSpot hot_spot) {
  // Transparent pixels need a black entry to point at.
  std::vector<Rgb> colours = picture.colours;
  int black = 0;
  if (picture.has_transparency()) {
    black = -1;
    for (size_t i = 0; i < colours.size() && black < 0; ++i)
      if (colours[i] == Rgb{}) black = static_cast<int>(i);
    if (black < 0) {
      colours.push_back(Rgb{});
      black = static_cast<int>(colours.size() - 1);
    }
  }
  const int bits = bits_for_colours(colours.size());
  const size_t image_size = (stride_of(picture.width, bits) + stride_of(picture.width, 1)) * picture.height;

  std::vector<uint8_t> out;
  put_word(out, static_cast<uint32_t>(hot_spot.x));
  put_word(out, static_cast<uint32_t>(hot_spot.y));
  put_info_header(out, picture.width, 2 * picture.height, bits, image_size);
  put_colour_table(out, colours, bits);
  put_colour_rows(out, picture, colours, bits, black);
  put_rows(out, picture.width, picture.height, 1,
           [&](int x, int y) -> uint32_t { return picture.at(x, y) == Picture::kTransparent ? 1 : 0; });
  return out;
}

}  // namespace pnv::rc
