// Screenshots of the screen and pictures of device bitmaps.
#include "display.h"
#include "gdi_objects.h"
#include "png_writer.h"
#include "screen.h"

extern "C" {

PNV_API BOOL PnvDisplayScreenshot(const char* host_path) {
  const pnv::gdi::Surface& screen = pnv::display::screen_surface();
  return pnv::display::write_png(host_path, screen, pnv::gdi::Rect{0, 0, screen.width(), screen.height()}) ? TRUE
                                                                                                           : FALSE;
}

PNV_API BOOL PnvDisplayScreenshotRect(const char* host_path, const RECT* rect) {
  if (rect == nullptr) return FALSE;
  const pnv::gdi::Rect r{rect->left, rect->top, rect->right, rect->bottom};
  return pnv::display::write_png(host_path, pnv::display::screen_surface(), r) ? TRUE : FALSE;
}

PNV_API BOOL PnvDisplaySaveBitmap(const char* host_path, HBITMAP bitmap) {
  auto* object = pnv::gdi::find_as<pnv::gdi::BitmapObject>(bitmap);
  if (object == nullptr) return FALSE;
  const pnv::gdi::Surface& s = object->surface();
  return pnv::display::write_png(host_path, s, pnv::gdi::Rect{0, 0, s.width(), s.height()}) ? TRUE : FALSE;
}

}  // extern "C"
