// Merging one DIB into another through a transparent colour: the last entry
// of the colour table (255 at 8 bits, 15 at 4) marks the pixels of A that
// take B's pixel at the same place.
#include "dib.h"
#include "dib_picture.h"
#include "export_guard.h"

namespace pnv::utl::dib {

namespace {

bool same_pictures(const Picture& a, const Picture& b) {
  const BITMAPINFOHEADER ha = a.header();
  const BITMAPINFOHEADER hb = b.header();
  return ha.biWidth == hb.biWidth && ha.biHeight == hb.biHeight && ha.biSizeImage == hb.biSizeImage &&
         ha.biBitCount == hb.biBitCount;
}

WORD combine(HGLOBAL dib_a, HGLOBAL dib_b) {
  const Picture a(dib_a);
  const Picture b(dib_b);
  if (!a.valid() || !b.valid() || !same_pictures(a, b)) return 0;
  const WORD bits = a.shape().bits;
  if (bits != 8 && bits != 4) return 0;
  // The header's image size, kept to the rows both blocks are known to hold.
  const DWORD claimed = a.header().biSizeImage;
  const DWORD count = claimed < a.shape().pixels ? claimed : a.shape().pixels;
  BYTE* to = a.pixels();
  const BYTE* from = b.pixels();
  for (DWORD i = 0; i < count; ++i) {
    if (bits == 8) {
      if (to[i] == 0xFF) to[i] = from[i];
      continue;
    }
    BYTE merged = to[i];
    if ((merged & 0xF0) == 0xF0) merged = static_cast<BYTE>((merged & 0x0F) | (from[i] & 0xF0));
    if ((merged & 0x0F) == 0x0F) merged = static_cast<BYTE>((merged & 0xF0) | (from[i] & 0x0F));
    to[i] = merged;
  }
  return 1;
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API WORD DIB_COMBTRANS(HGLOBAL dib_a, HGLOBAL dib_b) noexcept {
  return pnv::guarded(WORD{0}, [&] { return combine(dib_a, dib_b); });
}
