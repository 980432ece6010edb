#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace pnv::raster {

namespace {

struct FileCloser {
  void operator()(FILE* f) const {
    if (f != nullptr) std::fclose(f);
  }
};

// libpng reports errors by longjmp; everything it touches is plain data
// allocated before setjmp, so the jump leaks nothing.
bool encode(FILE* file, const Surface& surface, const Rect& r, std::vector<png_byte>& row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(r.width()), static_cast<png_uint_32>(r.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = r.top; y < r.bottom; ++y) {
    const uint8_t* from = surface.row(y) + 3 * static_cast<size_t>(r.left);
    for (int x = 0; x < r.width(); ++x) {
      row[3 * static_cast<size_t>(x)] = from[3 * x + 2];
      row[3 * static_cast<size_t>(x) + 1] = from[3 * x + 1];
      row[3 * static_cast<size_t>(x) + 2] = from[3 * x];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const char* host_path, const Surface& surface, const Rect& rect) {
  const Rect r = raster::intersect(rect, Rect{0, 0, surface.width(), surface.height()});
  if (host_path == nullptr || r.empty()) return false;
  std::unique_ptr<FILE, FileCloser> file(std::fopen(host_path, "wb"));
  if (!file) return false;
  std::vector<png_byte> row(3 * static_cast<size_t>(r.width()));
  const bool written = encode(file.get(), surface, r, row);
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace pnv::raster
