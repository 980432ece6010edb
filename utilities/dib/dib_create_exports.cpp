// Creating empty DIBs and the header queries and conversions around them.
#include <cstring>

#include "dib.h"
#include "dib_block.h"
#include "dib_picture.h"
#include "export_guard.h"

namespace pnv::utl::dib {

namespace {

// Core headers keep their sizes in 16-bit words that read as signed.
LONG signed_word(WORD value) { return static_cast<INT16>(value); }

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API HGLOBAL DIB_CREATEDIB(LONG width, LONG height, INT16 bits) noexcept {
  return pnv::guarded(0, [&]() -> HGLOBAL {
    BITMAPINFOHEADER info{};
    info.biSize = kInfoHeaderSize;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = created_bit_count(bits);
    info.biCompression = BI_RGB;
    const std::optional<DWORD> pixels = image_size(width, height, info.biBitCount);
    if (!pixels) return 0;
    info.biSizeImage = *pixels;
    const std::optional<DWORD> whole = block_size(kInfoHeaderSize, palette_size(&info), *pixels);
    if (!whole) return 0;
    NewBlock dib(GlobalAlloc(kBlockFlags, *whole));
    if (!dib || !copy_into_block(dib.get(), 0, &info, kInfoHeaderSize)) return 0;
    return dib.release();
  });
}

extern "C" PNV_API WORD DIB_DIBINFO(HGLOBAL dib, BITMAPINFOHEADER FAR* info_header) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    const DibBlock block(dib);
    if (!block.has_header()) return 0;
    *info_header = block.header();
    return 1;
  });
}

extern "C" PNV_API WORD DIB_ISDIBVALID(HGLOBAL dib) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    const DibBlock block(dib);
    if (!block.has_header()) return 0;
    const BITMAPINFOHEADER info = block.header();
    return info.biSize == kInfoHeaderSize && info.biWidth != 0 && info.biHeight != 0 ? 1 : 0;
  });
}

extern "C" PNV_API WORD DIB_BMPCORDTOBMPINFO(void FAR* header) noexcept {
  return pnv::guarded(0, [&]() -> WORD {
    CoreHeader core;
    std::memcpy(&core, header, sizeof core);
    BITMAPINFOHEADER info{};
    info.biSize = kInfoHeaderSize;
    info.biWidth = signed_word(core.bcWidth);
    info.biHeight = signed_word(core.bcHeight);
    info.biPlanes = core.bcPlanes;
    info.biBitCount = core.bcBitCount;
    std::memcpy(header, &info, sizeof info);
    return 1;
  });
}
