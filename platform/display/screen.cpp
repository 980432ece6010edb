#include "screen.h"

#include <memory>
#include <mutex>

#include "colour_map.h"
#include "display.h"
#include "system_palette.h"

namespace pnv::display {

namespace {

constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
constexpr int kDefaultDepth = 24;
constexpr int kMaxSide = 4096;

std::unique_ptr<raster::Surface>& screen_slot() {
  static std::unique_ptr<raster::Surface> screen;
  return screen;
}

void clear_to_desktop(raster::Surface& screen) {
  const raster::Pixel desktop = raster::pixel_from_colorref(GetSysColor(COLOR_BACKGROUND));
  screen.fill(raster::nearest_for_depth(screen.depth(), desktop));
}

}  // namespace

raster::Surface& screen_surface() {
  std::unique_ptr<raster::Surface>& screen = screen_slot();
  if (!screen) {
    screen = std::make_unique<raster::Surface>(kDefaultWidth, kDefaultHeight, kDefaultDepth);
    clear_to_desktop(*screen);
  }
  return *screen;
}

int screen_depth() { return screen_surface().depth(); }

bool configure_screen(int width, int height, int bits_per_pixel) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
  if (bits_per_pixel != 24 && bits_per_pixel != 8 && bits_per_pixel != 4) return false;
  raster::reset_system_palette();
  auto& screen = screen_slot();
  screen = std::make_unique<raster::Surface>(width, height, bits_per_pixel);
  clear_to_desktop(*screen);
  return true;
}

}  // namespace pnv::display
