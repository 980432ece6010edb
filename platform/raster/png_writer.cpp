#include "png_writer.h"

#include <png.h>

#include <cstdlib>
#include <limits>

namespace pnv::raster {

// libpng's simplified interface takes blue-first rows in either order as they
// lie in memory and reports its failures in the image record, so nothing here
// needs setjmp.
bool write_png_bgr(const char* host_path, const uint8_t* bytes, uint32_t width, uint32_t height, ptrdiff_t row_stride,
                   std::string* reason) {
  const auto fail = [&](const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  if (host_path == nullptr || bytes == nullptr) return fail("no file or no pixels");
  if (width == 0 || height == 0) return fail("a PNG needs at least one pixel");
  const uint64_t step = static_cast<uint64_t>(std::llabs(static_cast<long long>(row_stride)));
  if (step < 3 * static_cast<uint64_t>(width) || step > static_cast<uint64_t>(std::numeric_limits<png_int_32>::max()))
    return fail("row stride does not fit the width");

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_BGR;
  if (!png_image_write_to_file(&image, host_path, 0, bytes, static_cast<png_int_32>(row_stride), nullptr)) {
    if (reason != nullptr) *reason = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool write_png(const char* host_path, const Surface& surface, const Rect& rect) {
  const Rect r = intersect(rect, Rect{0, 0, surface.width(), surface.height()});
  if (r.empty()) return false;
  return write_png_bgr(host_path, surface.row(r.top) + 3 * static_cast<size_t>(r.left),
                       static_cast<uint32_t>(r.width()), static_cast<uint32_t>(r.height()),
                       static_cast<ptrdiff_t>(surface.stride()));
}

}  // namespace pnv::raster
