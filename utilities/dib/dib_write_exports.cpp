// Writing DIBs to bitmap files: the file header that leads them, the whole
// file, or only its headers and colour table.
#include "dib.h"
#include "dib_block.h"
#include "export_guard.h"
#include "file_pieces.h"

namespace pnv::utl::dib {

namespace {

bool write_file_header(HFILE file, const BITMAPINFOHEADER& info) {
  const BITMAPFILEHEADER file_header = file_header_for(info);
  return _lwrite(file, &file_header, kFileHeaderSize) == kFileHeaderSize;
}

// Writes the file header and the block's first count bytes, provided the
// block holds that many. The callers' files are written from their start,
// so the block's bytes begin right after the file header.
bool save(HFILE file, const DibBlock& block, std::optional<DWORD> count) {
  if (!block.has_header() || !count || *count > block.size()) return false;
  return write_file_header(file, block.header()) && write_pieces(file, block.data(), *count, kFileHeaderSize);
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API WORD DIB_GETFILEHEADER(BITMAPFILEHEADER FAR* file_header, HGLOBAL dib) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    const DibBlock block(dib);
    if (!block.has_header()) return 0;
    *file_header = file_header_for(block.header());
    return 1;
  });
}

extern "C" PNV_API WORD DIB_SAVE(HFILE file, HGLOBAL dib) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    const DibBlock block(dib);
    const BITMAPINFOHEADER info = block.header();
    return save(file, block, block_size(info.biSize, palette_size(&info), info.biSizeImage)) ? 1 : 0;
  });
}

extern "C" PNV_API WORD DIB_HEADERSAVE(HFILE file, HGLOBAL dib) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    const DibBlock block(dib);
    const BITMAPINFOHEADER info = block.header();
    return save(file, block, block_size(info.biSize, palette_size(&info), 0)) ? 1 : 0;
  });
}
