// The size and depth of the screen, as hosts and tests set and read them.
#include "display.h"
#include "export_guard.h"
#include "screen.h"

using pnv::display::screen_surface;

extern "C" {

PNV_API BOOL PnvDisplayConfigure(int width, int height, int bits_per_pixel) noexcept {
  return pnv::guarded(
      FALSE, [&]() -> BOOL { return pnv::display::configure_screen(width, height, bits_per_pixel) ? TRUE : FALSE; });
}

PNV_API int PnvDisplayWidth(void) noexcept {
  return pnv::guarded(0, [&]() -> int { return screen_surface().width(); });
}
PNV_API int PnvDisplayHeight(void) noexcept {
  return pnv::guarded(0, [&]() -> int { return screen_surface().height(); });
}
PNV_API int PnvDisplayBitsPerPixel(void) noexcept {
  return pnv::guarded(0, [&]() -> int { return screen_surface().depth(); });
}

}  // extern "C"
