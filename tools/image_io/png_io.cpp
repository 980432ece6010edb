// PNG files: written by the platform's one PNG writer, which takes the
// bottom-up, blue-first rows of a bitmap as they are; read through libpng's
// simplified interface.
#include <png.h>

#include <limits>

#include "display.h"
#include "image_io.h"

namespace pnv::image_io {
namespace {

void set_error(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

Status write_png(const std::filesystem::path& path, const DibPixels& pixels) {
  if (pixels.width == 0 || pixels.height == 0) return {"a PNG needs at least one pixel"};
  if (pixels.stride < 3 * static_cast<uint64_t>(pixels.width) ||
      pixels.stride > static_cast<uint64_t>(std::numeric_limits<png_int_32>::max()))
    return {"row stride does not fit the width"};
  char reason[256] = "";
  if (!PnvDisplayWritePng(path.c_str(), pixels.data, pixels.width, pixels.height, static_cast<DWORD>(pixels.stride),
                          reason, sizeof reason))
    return {path.string() + ": " + reason};
  return {};
}

std::optional<RgbImage> read_png(const std::filesystem::path& path, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    set_error(error, path.string() + ": " + image.message);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  RgbImage out;
  out.width = image.width;
  out.height = image.height;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    set_error(error, path.string() + ": " + image.message);
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

}  // namespace pnv::image_io
