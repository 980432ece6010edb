// Reading bitmap files: the headers and colour table, the pixels, and both
// together into one DIB block.
#include <cstring>

#include "dib.h"
#include "dib_block.h"
#include "export_guard.h"
#include "file_pieces.h"

namespace pnv::utl::dib {

namespace {

constexpr UINT kFileError = static_cast<UINT>(HFILE_ERROR);
constexpr int64_t kMaxRows = 0x7FFFFFFF;

bool read_header(HFILE file, void* buffer, UINT count) {
  const UINT got = _lread(file, buffer, count);
  return got != 0 && got != kFileError;
}

// Fills in what a writer may leave 0. A table or image that could not be
// held in the 16-bit table size or a 32-bit block refuses the file, rather
// than letting a wrapped size allocate less than the reads then write.
bool complete_header(BITMAPINFOHEADER& info) {
  if (info.biSizeImage == 0) {
    const std::optional<DWORD> size = image_size(info.biWidth, info.biHeight, info.biBitCount);
    if (!size) return false;
    info.biSizeImage = *size;
  }
  if (info.biClrUsed == 0) info.biClrUsed = colour_count(&info);
  if (palette_bytes_wide(&info) != palette_size(&info)) return false;
  return block_size(kInfoHeaderSize, palette_size(&info), info.biSizeImage).has_value();
}

// The most bytes the rows of a header can take: uncompressed, its padded
// rows; run-length encoded, a run for every single pixel (two bytes each)
// and the end of every row and of the picture. none when it cannot be said.
std::optional<uint64_t> most_pixel_bytes(const BITMAPINFOHEADER& info) {
  const int64_t height = info.biHeight;
  const LONG rows = static_cast<LONG>(height < 0 ? (height < -kMaxRows ? kMaxRows : -height) : height);
  const std::optional<DWORD> plain = image_size(info.biWidth, rows, info.biBitCount);
  if (!plain) return std::nullopt;
  if (info.biCompression == BI_RGB) return *plain;
  return 2 * uint64_t{static_cast<DWORD>(info.biWidth)} * static_cast<uint64_t>(rows) +
         2 * uint64_t{static_cast<DWORD>(rows)} + 2;
}

// Bytes from the file's position to its end, asked of the file itself.
std::optional<uint64_t> bytes_left(HFILE file) {
  const LONG here = _llseek(file, 0, 1);
  const LONG end = here < 0 ? -1 : _llseek(file, 0, 2);
  if (end < 0 || _llseek(file, here, 0) != here || end < here) return std::nullopt;
  return static_cast<uint64_t>(end - here);
}

// The colour table and pixels a completed header claims must fit both the
// rows its own width, height and bit count describe and the rest of the
// file: a file that cannot hold what it claims is damaged, and nothing is
// allocated for it.
bool claims_are_backed(HFILE file, const BITMAPINFOHEADER& info) {
  const std::optional<uint64_t> most = most_pixel_bytes(info);
  if (!most || info.biSizeImage > *most) return false;
  const std::optional<uint64_t> left = bytes_left(file);
  return left && uint64_t{palette_size(&info)} + info.biSizeImage <= *left;
}

HGLOBAL read_palette(HFILE file, const BITMAPINFOHEADER& info) {
  const WORD bytes = palette_size(&info);
  NewBlock palette(GlobalAlloc(kBlockFlags, bytes));
  if (!palette) return 0;
  if (colour_count(&info) != 0) {
    auto* data = static_cast<BYTE*>(GlobalLock(palette.get()));
    if (!data) return 0;
    const bool read = read_pieces(file, data, bytes);
    GlobalUnlock(palette.get());
    if (!read) return 0;
  }
  return palette.release();
}

// The header and colour table in a new block sized for them alone.
HGLOBAL header_block(const BITMAPINFOHEADER& info, HGLOBAL palette) {
  const WORD table = palette_size(&info);
  NewBlock dib(GlobalAlloc(kBlockFlags, kInfoHeaderSize + table));
  if (!dib || !copy_into_block(dib.get(), 0, &info, kInfoHeaderSize)) return 0;
  if (colour_count(&info) != 0) {
    const auto* colours = static_cast<const BYTE*>(GlobalLock(palette));
    if (!colours) return 0;
    const bool copied = copy_into_block(dib.get(), kInfoHeaderSize, colours, table);
    GlobalUnlock(palette);
    if (!copied) return 0;
  }
  return dib.release();
}

bool read_pixels(HGLOBAL dib, HFILE file) {
  DibBlock block(dib);
  const std::optional<DWORD> offset = block.pixel_offset();
  if (!offset) return false;
  return read_pieces(file, block.data() + *offset, block.header().biSizeImage);
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API WORD DIB_READBMPINFOFROMFILE(HFILE file, DWORD reserved, BITMAPFILEHEADER FAR* file_header,
                                                BITMAPINFOHEADER FAR* info_header, HGLOBAL FAR* palette) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    if (file == HFILE_ERROR) return 0;
    if (!read_header(file, file_header, kFileHeaderSize) || file_header->bfType != kFileType) return 0;
    if (!read_header(file, info_header, kInfoHeaderSize)) return 0;
    // Core headers (12 bytes) and the later, longer ones are not read here.
    if (info_header->biSize != kInfoHeaderSize) return 0;
    if (!complete_header(*info_header) || !claims_are_backed(file, *info_header)) return 0;
    const HGLOBAL table = read_palette(file, *info_header);
    if (table == 0) return 0;
    *palette = table;
    return 1;
  });
}

extern "C" PNV_API HGLOBAL DIB_READDIBBITS(HGLOBAL dib, HFILE file, DWORD reserved) noexcept {
  return pnv::guarded(0, [&]() -> HGLOBAL { return read_pixels(dib, file) ? dib : 0; });
}

extern "C" PNV_API WORD DIB_LOADFILE_BMP(HFILE file, HGLOBAL FAR* dib, WORD pixels) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    *dib = 0;
    // Header bytes a short file does not supply read as zero.
    BITMAPFILEHEADER file_header{};
    BITMAPINFOHEADER info{};
    HGLOBAL palette = 0;
    if (!DIB_READBMPINFOFROMFILE(file, 0, &file_header, &info, &palette)) return 0;
    NewBlock block(header_block(info, palette));
    GlobalFree(palette);
    if (!block) return 0;
    if (LOBYTE(pixels) == 0) {
      *dib = block.release();
      return 1;
    }
    // complete_header has made sure this sum fits.
    const DWORD whole = kInfoHeaderSize + palette_size(&info) + info.biSizeImage;
    const HGLOBAL resized = GlobalReAlloc(block.get(), whole, kBlockFlags);
    if (resized == 0) return 0;
    block.adopt(resized);
    if (DIB_READDIBBITS(block.get(), file, 0) == 0) return 0;
    *dib = block.release();
    return 1;
  });
}
