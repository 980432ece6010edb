#include "picture_resources.h"

#include <string_view>

#include "bmp_file.h"
#include "dib_builder.h"
#include "xpm_reader.h"

namespace pnv::rc {
namespace {

Picture read_picture(const PictureFile& file, const SourceLocation& where) {
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  if (!is_xpm(text)) fail(where, "\"" + file.name + "\" is not an XPM picture");
  return read_xpm(text, file.path);
}

std::vector<uint8_t> bitmap_data(const PictureFile& file, const SourceLocation& where) {
  if (is_bmp(file.bytes)) return packed_dib_from_bmp(file.bytes, file.name, where);
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  if (!is_xpm(text)) fail(where, "\"" + file.name + "\" is neither an XPM picture nor a BMP file");
  const Picture picture = read_xpm(text, file.path);
  if (picture.has_transparency())
    fail(where, "\"" + file.name + "\" has transparent (None) pixels, which a bitmap cannot hold");
  return packed_dib(picture);
}

// The one entry of a group directory.
std::vector<uint8_t> group_directory(PictureKind kind, const Picture& picture, const std::vector<uint8_t>& image,
                                     uint16_t image_number) {
  const uint32_t bits = image[4 + 14] | (image[4 + 15] << 8);
  std::vector<uint8_t> out;
  put_word(out, 0);
  put_word(out, kind == PictureKind::kIcon ? 1 : 2);
  put_word(out, 1);
  if (kind == PictureKind::kIcon) {
    out.push_back(static_cast<uint8_t>(picture.width));  // 256 is written as 0
    out.push_back(static_cast<uint8_t>(picture.height));
    out.push_back(static_cast<uint8_t>(bits < 8 ? 1u << bits : 0u));
    out.push_back(0);
  } else {
    put_word(out, static_cast<uint32_t>(picture.width));
    put_word(out, static_cast<uint32_t>(2 * picture.height));  // colour rows and mask rows
  }
  put_word(out, 1);  // planes
  put_word(out, bits);
  put_dword(out, static_cast<uint32_t>(image.size()));
  put_word(out, image_number);
  return out;
}

}  // namespace

uint16_t image_type(PictureKind kind) { return kind == PictureKind::kIcon ? kTypeIcon : kTypeCursor; }

std::vector<Resource> picture_resources(PictureKind kind, const Resource& statement, const PictureFile& file,
                                        uint16_t image_number) {
  Resource first = statement;
  if (kind == PictureKind::kBitmap) {
    first.type = ResourceId{{}, kTypeBitmap};
    first.data = bitmap_data(file, statement.where);
    return {first};
  }

  const Picture picture = read_picture(file, statement.where);
  if (picture.width > 256 || picture.height > 256)
    fail(statement.where, "\"" + file.name + "\" is larger than 256 x 256, the most a cursor or icon can be");
  const HotSpot hot = picture.hot_spot.value_or(
      kind == PictureKind::kIcon ? HotSpot{picture.width / 2, picture.height / 2} : HotSpot{0, 0});
  Resource image = statement;
  image.type = ResourceId{{}, image_type(kind)};
  image.name = ResourceId{{}, image_number};
  image.data = cursor_icon_image(picture, hot);

  first.type = ResourceId{{}, kind == PictureKind::kIcon ? kTypeGroupIcon : kTypeGroupCursor};
  first.data = group_directory(kind, picture, image.data, image_number);
  return {first, image};
}

}  // namespace pnv::rc
