// BMP files: a 14-byte file header before a packed bitmap, all fields
// little-endian whatever the host's byte order.
#include <cstring>
#include <fstream>
#include <limits>

#include "image_io.h"

namespace pnv::image_io {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v));
  put16(out, static_cast<uint16_t>(v >> 16));
}

uint32_t get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

std::vector<uint8_t> file_header(uint32_t file_size, uint32_t pixel_offset_in_file) {
  std::vector<uint8_t> h;
  h.push_back('B');
  h.push_back('M');
  put32(h, file_size);
  put16(h, 0);
  put16(h, 0);
  put32(h, pixel_offset_in_file);
  return h;
}

Status write_all(const std::filesystem::path& path, std::span<const uint8_t> head, std::span<const uint8_t> body) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return {path.string() + ": cannot open for writing"};
  file.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
  file.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
  file.close();
  if (!file) return {path.string() + ": write failed"};
  return {};
}

void set_error(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

Status write_bmp_block(const std::filesystem::path& path, std::span<const uint8_t> packed_dib, uint32_t pixel_offset) {
  const uint64_t file_size = kFileHeaderSize + static_cast<uint64_t>(packed_dib.size());
  if (file_size > std::numeric_limits<uint32_t>::max() || pixel_offset > packed_dib.size())
    return {"bitmap too large for a BMP file"};
  const auto head = file_header(static_cast<uint32_t>(file_size), kFileHeaderSize + pixel_offset);
  return write_all(path, head, packed_dib);
}

Status write_bmp(const std::filesystem::path& path, const DibPixels& pixels) {
  const uint64_t row_bytes = dib_stride(pixels.width);
  const uint64_t pixel_bytes = 3 * static_cast<uint64_t>(pixels.width);
  const uint64_t image_size = row_bytes * pixels.height;
  const uint64_t file_size = kFileHeaderSize + kInfoHeaderSize + image_size;
  if (file_size > std::numeric_limits<uint32_t>::max()) return {"bitmap too large for a BMP file"};
  if (pixels.stride < pixel_bytes) return {"row stride does not fit the width"};

  std::vector<uint8_t> head = file_header(static_cast<uint32_t>(file_size), kFileHeaderSize + kInfoHeaderSize);
  put32(head, kInfoHeaderSize);
  put32(head, pixels.width);
  put32(head, pixels.height);
  put16(head, 1);   // planes
  put16(head, 24);  // bits per pixel
  put32(head, 0);   // BI_RGB
  put32(head, static_cast<uint32_t>(image_size));
  put32(head, 2835);  // 72 dots per inch, in pixels per metre
  put32(head, 2835);
  put32(head, 0);
  put32(head, 0);

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return {path.string() + ": cannot open for writing"};
  file.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
  // Rows without padding that follow each other in the source go out in one
  // write; otherwise row by row, so that a source stride wider than the
  // file's own is narrowed and the padding written as zero.
  const char padding[4] = {};
  if (pixels.stride == pixel_bytes && row_bytes == pixel_bytes)
    file.write(reinterpret_cast<const char*>(pixels.data), static_cast<std::streamsize>(image_size));
  for (uint32_t row = 0; row < pixels.height && file && row_bytes != pixel_bytes; ++row) {
    file.write(reinterpret_cast<const char*>(pixels.data + row * pixels.stride),
               static_cast<std::streamsize>(pixel_bytes));
    file.write(padding, static_cast<std::streamsize>(row_bytes - pixel_bytes));
  }
  file.close();
  if (!file) return {path.string() + ": write failed"};
  return {};
}

std::optional<RgbImage> read_bmp(const std::filesystem::path& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    set_error(error, path.string() + ": cannot open");
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto fail = [&](const char* why) {
    set_error(error, path.string() + ": " + why);
    return std::nullopt;
  };
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
    return fail("not a BMP file");
  const uint8_t* info = bytes.data() + kFileHeaderSize;
  const uint32_t offset = get32(bytes.data() + 10);
  const auto width = static_cast<int32_t>(get32(info + 4));
  const auto height = static_cast<int32_t>(get32(info + 8));
  if (get32(info) < kInfoHeaderSize || get16(info + 14) != 24 || get32(info + 16) != 0)
    return fail("only uncompressed 24-bit BMP files are read");
  if (width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min()) return fail("bad dimensions");

  const uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
  const uint64_t stride = dib_stride(static_cast<uint32_t>(width));
  if (offset > bytes.size() || stride * rows > bytes.size() - offset) return fail("file shorter than its pixels");

  RgbImage out;
  out.width = static_cast<uint32_t>(width);
  out.height = rows;
  out.rgb.resize(static_cast<size_t>(out.width) * rows * 3);
  for (uint32_t y = 0; y < rows; ++y) {
    const uint32_t stored_row = height > 0 ? rows - 1 - y : y;
    const uint8_t* src = bytes.data() + offset + stored_row * stride;
    uint8_t* dst = out.rgb.data() + static_cast<size_t>(y) * out.width * 3;
    for (uint32_t x = 0; x < out.width; ++x) {
      dst[3 * x + 0] = src[3 * x + 2];
      dst[3 * x + 1] = src[3 * x + 1];
      dst[3 * x + 2] = src[3 * x + 0];
    }
  }
  return out;
}

}  // namespace pnv::image_io
