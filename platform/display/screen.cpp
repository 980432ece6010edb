#include "screen.h"

#include <memory>
#include <mutex>

#include "colour_map.h"
#include "display.h"

namespace pnv::display {

namespace {

constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
constexpr int kDefaultDepth = 24;
constexpr int kMaxSide = 4096;

std::unique_ptr<gdi::Surface>& screen_slot() {
  static std::unique_ptr<gdi::Surface> screen;
  return screen;
}

void clear_to_desktop(gdi::Surface& screen) {
  const gdi::Pixel desktop = gdi::pixel_from_colorref(GetSysColor(COLOR_BACKGROUND));
  screen.fill(gdi::nearest_for_depth(screen.depth(), desktop));
}

}  // namespace

gdi::Surface& screen_surface() {
  std::unique_ptr<gdi::Surface>& screen = screen_slot();
  if (!screen) {
    screen = std::make_unique<gdi::Surface>(kDefaultWidth, kDefaultHeight, kDefaultDepth);
    clear_to_desktop(*screen);
  }
  return *screen;
}

int screen_depth() { return screen_surface().depth(); }

}  // namespace pnv::display

using pnv::display::screen_surface;

extern "C" {

PNV_API BOOL PnvDisplayConfigure(int width, int height, int bits_per_pixel) {
  if (width < 1 || height < 1 || width > pnv::display::kMaxSide || height > pnv::display::kMaxSide) return FALSE;
  if (bits_per_pixel != 24 && bits_per_pixel != 8 && bits_per_pixel != 4) return FALSE;
  pnv::display::reset_system_palette();
  auto& screen = pnv::display::screen_slot();
  screen = std::make_unique<pnv::gdi::Surface>(width, height, bits_per_pixel);
  pnv::display::clear_to_desktop(*screen);
  return TRUE;
}

PNV_API int PnvDisplayWidth(void) { return screen_surface().width(); }
PNV_API int PnvDisplayHeight(void) { return screen_surface().height(); }
PNV_API int PnvDisplayBitsPerPixel(void) { return screen_surface().depth(); }

}  // extern "C"
