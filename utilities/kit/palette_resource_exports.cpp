// The standard palette of the suite's programs, bitmap-resource sizes and
// the position of the last message.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "export_guard.h"
#include "utlwin.h"
#include "win16.h"

namespace {

constexpr int kStaticColours = 20;
constexpr int kMaxGreys = 256;
constexpr WORD kPaletteVersion = 0x300;

// Steps of a ramp of count values from 0 to 255 in 16-bit unsigned
// arithmetic; a ramp of one value has no step and stays at 0.
BYTE ramp(WORD i, WORD count) {
  if (count < 2) return 0;
  return static_cast<BYTE>(static_cast<WORD>(i * 255u) / static_cast<WORD>(count - 1));
}

PALETTEENTRY entry(BYTE r, BYTE g, BYTE b) { return PALETTEENTRY{r, g, b, PC_NOCOLLAPSE}; }

}  // namespace

extern "C" {

PNV_API BOOL UTLGETBITMAPRESOURCEDIMS(HINSTANCE instance, WORD id, WORD FAR* width, WORD FAR* height) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    const HBITMAP bitmap = LoadBitmap(instance, MAKEINTRESOURCE(id));
    if (bitmap == 0) return FALSE;
    BITMAP b{};
    const bool known = GetObject(bitmap, sizeof b, &b) == static_cast<int>(sizeof b);
    DeleteObject(bitmap);
    if (!known) return FALSE;
    if (width != nullptr) *width = static_cast<WORD>(b.bmWidth);
    if (height != nullptr) *height = static_cast<WORD>(b.bmHeight);
    return TRUE;
  });
}

PNV_API HPALETTE UTLCREATESTANDARDPALETTE(WORD count) noexcept {
  return pnv::guarded(static_cast<HPALETTE>(0), [&]() -> HPALETTE {
    const int free_entries = static_cast<int>(count) - kStaticColours;
    if (free_entries <= 0) return 0;
    // Kept in double precision as given: an exact cube may come out one
    // short (216 gives 5), and its greys then fill the rest.
    const int k = static_cast<int>(std::pow(static_cast<double>(free_entries), 0.3333333333333333));
    const int greys = std::min(kMaxGreys, free_entries - k * k * k);
    std::vector<PALETTEENTRY> entries;
    entries.reserve(static_cast<size_t>(k * k * k + greys));
    for (int r = 0; r < k; ++r)
      for (int g = 0; g < k; ++g)
        for (int b = 0; b < k; ++b)
          entries.push_back(entry(ramp(static_cast<WORD>(r), static_cast<WORD>(k)),
                                  ramp(static_cast<WORD>(g), static_cast<WORD>(k)),
                                  ramp(static_cast<WORD>(b), static_cast<WORD>(k))));
    for (int i = 0; i < greys; ++i) {
      const BYTE v = ramp(static_cast<WORD>(i), static_cast<WORD>(greys));
      entries.push_back(entry(v, v, v));
    }
    if (entries.empty()) return 0;
    std::vector<BYTE> bytes(sizeof(LOGPALETTE) + (entries.size() - 1) * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(bytes.data());
    palette->palVersion = kPaletteVersion;
    palette->palNumEntries = static_cast<WORD>(entries.size());
    std::memcpy(bytes.data() + offsetof(LOGPALETTE, palPalEntry), entries.data(),
                entries.size() * sizeof(PALETTEENTRY));
    return CreatePalette(palette);
  });
}

PNV_API DWORD VRNGETMESSAGEPOS(DWORD FAR* position) noexcept {
  return pnv::guarded(static_cast<DWORD>(0), [&]() -> DWORD {
    const DWORD at = GetMessagePos();
    if (position != nullptr) *position = at;
    return at;
  });
}

}  // extern "C"
