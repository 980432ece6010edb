// Picture files for tools and tests: the pixel area of a 24-bit packed bitmap
// (rows bottom-up, blue-green-red, each row padded to a multiple of 4 bytes)
// written as PNG or BMP, and PNG or BMP files read back into plain RGB.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pnv::image_io {

// A result that carries a one-line reason when it is a failure.
struct Status {
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Bytes in a row of `width` 24-bit pixels (PnvDibRowStride of the platform).
uint64_t dib_stride(uint32_t width);

// A view of a pixel area as a packed 24-bit bitmap holds it.
struct DibPixels {
  const uint8_t* data = nullptr;
  uint32_t width = 0;
  uint32_t height = 0;
  uint64_t stride = 0;  // at least 3 * width
};

// An owned pixel area in the same layout, addressed top-down for drawing.
class DibImage {
 public:
  DibImage(uint32_t width, uint32_t height);
  // A copy of a pixel area, narrowed to the packed stride.
  explicit DibImage(const DibPixels& pixels);

  uint32_t width() const { return m_width; }
  uint32_t height() const { return m_height; }
  uint64_t stride() const { return m_stride; }
  DibPixels view() const { return DibPixels{m_bytes.data(), m_width, m_height, m_stride}; }

  // The three bytes (blue, green, red) of the pixel in column x of row y,
  // row 0 being the top of the picture.
  uint8_t* pixel(uint32_t x, uint32_t y);
  const uint8_t* pixel(uint32_t x, uint32_t y) const;
  void set_rgb(uint32_t x, uint32_t y, uint8_t red, uint8_t green, uint8_t blue);
  void fill_rgb(uint8_t red, uint8_t green, uint8_t blue);

 private:
  uint32_t m_width;
  uint32_t m_height;
  uint64_t m_stride;
  std::vector<uint8_t> m_bytes;
};

// A picture read from a file: top row first, three bytes red, green, blue.
struct RgbImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgb;

  std::array<uint8_t, 3> at(uint32_t x, uint32_t y) const;
};

Status write_png(const std::filesystem::path& path, const DibPixels& pixels);

// A plain BMP file: 14-byte file header, 40-byte information header, rows.
Status write_bmp(const std::filesystem::path& path, const DibPixels& pixels);

// A BMP file around a packed bitmap as it lies in memory (header, colour
// table, rows): the 14-byte file header followed by the block's bytes, with
// the pixels at 14 + pixel_offset.
Status write_bmp_block(const std::filesystem::path& path, std::span<const uint8_t> packed_dib, uint32_t pixel_offset);

// Any PNG libpng reads, converted to 8-bit RGB (alpha composited on black).
std::optional<RgbImage> read_png(const std::filesystem::path& path, std::string* error = nullptr);

// Uncompressed 24-bit BMP files, bottom-up or top-down.
std::optional<RgbImage> read_bmp(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace pnv::image_io
