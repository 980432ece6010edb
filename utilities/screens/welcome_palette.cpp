#include <vector>

#include "dibtypes.h"
#include "kernel.h"
#include "user.h"
#include "welcome_paint.h"

namespace pnv::utl::screens {

HPALETTE make_picture_palette(HGLOBAL picture) {
  HDC screen = GetDC(0);
  const bool palette_screen =
      (GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) != 0 && GetDeviceCaps(screen, SIZEPALETTE) == 256;
  ReleaseDC(0, screen);
  if (!palette_screen || picture == 0) return 0;
  const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(picture));
  HPALETTE palette = 0;
  if (header != nullptr && header->biBitCount <= 8) {
    DWORD count = header->biClrUsed != 0 ? header->biClrUsed : DWORD{1} << header->biBitCount;
    if (count > 256) count = 256;
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
    std::vector<BYTE> block(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(count);
    for (DWORD i = 0; i < count; ++i) {
      logical->palPalEntry[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
    }
    palette = CreatePalette(logical);
  }
  GlobalUnlock(picture);
  return palette;
}

HPALETTE realise_palette(HWND window, HPALETTE palette) {
  if (palette == 0) return 0;
  HDC dc = GetDC(window);
  const HPALETTE before = SelectPalette(dc, palette, FALSE);
  RealizePalette(dc);
  ReleaseDC(window, dc);
  return before;
}

}  // namespace pnv::utl::screens
