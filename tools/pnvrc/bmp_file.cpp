#include "bmp_file.h"

#include "dibtypes.h"

#include <cstdlib>

namespace pnv::rc {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

uint32_t word_at(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8);
}
uint32_t dword_at(const std::vector<uint8_t>& b, size_t at) { return word_at(b, at) | (word_at(b, at + 2) << 16); }

void set_dword(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

bool is_bmp(const std::vector<uint8_t>& bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

std::vector<uint8_t> packed_dib_from_bmp(const std::vector<uint8_t>& bytes, const std::string& file_name,
                                         const SourceLocation& where) {
  const std::string file = "\"" + file_name + "\"";
  if (!is_bmp(bytes) || bytes.size() < kFileHeaderSize + 4) fail(where, file + " is not a BMP file");
  const uint32_t header_size = dword_at(bytes, kFileHeaderSize);
  if (header_size != kInfoHeaderSize)
    fail(where, file + " has a " + std::to_string(header_size) +
                    "-byte bitmap header; only BMP files with the 40-byte header are taken");
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) fail(where, file + " ends inside its bitmap header");

  const size_t h = kFileHeaderSize;
  const auto width = static_cast<int32_t>(dword_at(bytes, h + 4));
  const auto height = static_cast<int32_t>(dword_at(bytes, h + 8));
  const uint32_t planes = word_at(bytes, h + 12);
  const uint32_t bits = word_at(bytes, h + 14);
  const uint32_t compression = dword_at(bytes, h + 16);
  const uint32_t colours_used = dword_at(bytes, h + 32);
  const uint32_t bits_offset = dword_at(bytes, 10);

  if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
    fail(where, file + " has " + std::to_string(bits) + " bits per pixel; 1, 4, 8 or 24 are taken");
  if (planes != 1) fail(where, file + " has " + std::to_string(planes) + " planes, not 1");
  if (compression != 0) fail(where, file + " is compressed; only uncompressed BMP files are taken");
  if (width <= 0 || width > 16384 || height == 0 || height < -16384 || height > 16384)
    fail(where, file + " has a size of " + std::to_string(width) + " x " + std::to_string(height));

  const uint32_t full_table = bits <= 8 ? 1u << bits : 0u;
  if (bits <= 8 && colours_used > full_table)
    fail(where, file + " lists " + std::to_string(colours_used) + " colours, more than its " + std::to_string(bits) +
                    " bits can index");
  if (colours_used > 256) fail(where, file + " lists " + std::to_string(colours_used) + " colours");
  const size_t table_bytes = 4 * static_cast<size_t>(colours_used != 0 ? colours_used : full_table);
  const size_t stride = static_cast<size_t>(PnvDibRowStride(static_cast<unsigned long long>(width), bits));
  const size_t image_size = stride * static_cast<size_t>(std::abs(height));
  const size_t table_end = h + kInfoHeaderSize + table_bytes;
  if (bits_offset < table_end || bits_offset > bytes.size() || bytes.size() - bits_offset < image_size)
    fail(where, file + " is shorter than its header says");

  // Header and table as they are, then the rows wherever the file put them.
  std::vector<uint8_t> out(bytes.begin() + h, bytes.begin() + static_cast<std::ptrdiff_t>(table_end));
  set_dword(out, 20, static_cast<uint32_t>(image_size));
  out.insert(out.end(), bytes.begin() + bits_offset,
             bytes.begin() + static_cast<std::ptrdiff_t>(bits_offset + image_size));
  return out;
}

}  // namespace pnv::rc
