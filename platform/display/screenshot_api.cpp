// Screenshots of the screen or of a part of it.
#include "display.h"
#include "png_writer.h"
#include "screen.h"

extern "C" {

PNV_API BOOL PnvDisplayScreenshot(const char* host_path) {
  const pnv::raster::Surface& screen = pnv::display::screen_surface();
  return pnv::raster::write_png(host_path, screen, pnv::raster::Rect{0, 0, screen.width(), screen.height()}) ? TRUE
                                                                                                             : FALSE;
}

PNV_API BOOL PnvDisplayScreenshotRect(const char* host_path, const RECT* rect) {
  if (rect == nullptr) return FALSE;
  const pnv::raster::Rect r{rect->left, rect->top, rect->right, rect->bottom};
  return pnv::raster::write_png(host_path, pnv::display::screen_surface(), r) ? TRUE : FALSE;
}

}  // extern "C"
