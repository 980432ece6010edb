// Pictures of device bitmaps as PNG files, for hosts and tests to look at.
#include "display.h"
#include "gdi_guard.h"
#include "gdi_objects.h"
#include "png_writer.h"

extern "C" {

PNV_API BOOL PnvDisplaySaveBitmap(const char* host_path, HBITMAP bitmap) noexcept {
  return pnv::gdi::with_object<pnv::gdi::BitmapObject>(bitmap, FALSE, [&](pnv::gdi::BitmapObject& object) -> BOOL {
    const pnv::raster::Surface& s = object.surface();
    return pnv::raster::write_png(host_path, s, pnv::raster::Rect{0, 0, s.width(), s.height()}) ? TRUE : FALSE;
  });
}

}  // extern "C"
