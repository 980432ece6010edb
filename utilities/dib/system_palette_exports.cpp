// A palette whose entries name the system palette's slots one by one.
#include "dib.h"
#include "dib_palettes.h"
#include "export_guard.h"
#include "gdi_scope.h"
#include "palette_block.h"

namespace pnv::utl::dib {

// A true-colour screen has no palette and -1 colours: there is nothing for
// an entry to name, and GETSYSTEMPALETTE answers no palette.
std::optional<int> system_palette_slots() {
  const ScreenDc screen;
  if (!screen) return std::nullopt;
  const int size = GetDeviceCaps(screen.get(), SIZEPALETTE);
  const int slots = size != 0 ? size : GetDeviceCaps(screen.get(), NUMCOLORS);
  return slots > 0 && slots <= 0xFFFF ? slots : 0;
}

namespace {

HPALETTE system_palette() {
  const int slots = system_palette_slots().value_or(0);
  if (slots == 0) return 0;
  PaletteBlock palette(static_cast<WORD>(slots));
  if (!palette) return 0;
  for (int i = 0; i < slots; ++i) {
    palette.entries()[i] = PALETTEENTRY{static_cast<BYTE>(i & 0xFF), static_cast<BYTE>(i >> 8), 0, PC_EXPLICIT};
  }
  return palette.create();
}

}  // namespace

}  // namespace pnv::utl::dib

using namespace pnv::utl::dib;

extern "C" PNV_API HPALETTE GETSYSTEMPALETTE(void) noexcept {
  return pnv::guarded(HPALETTE{0}, [] { return system_palette(); });
}
