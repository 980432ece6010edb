// The resources of BITMAP, CURSOR and ICON statements.
//
//   name BITMAP "file.xpm" | "file.bmp"   one RT_BITMAP: a packed DIB
//   name CURSOR "file.xpm"                RT_GROUP_CURSOR name + RT_CURSOR n
//   name ICON   "file.xpm"                RT_GROUP_ICON name + RT_ICON n
//
// A group is a directory of one image, as the platform's loaders expect: a
// header (reserved 0, type 1 for icons or 2 for cursors, count 1) and one
// 14-byte entry, whose last word is the number n of the image resource. An
// image is a hot spot and a packed DIB with its AND mask (see
// cursor_icon_image). A cursor's hot spot comes from the XPM values line,
// else the top-left pixel; an icon's from the same line, else its centre.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resource_script.h"

namespace pnv::rc {

enum class PictureKind { kBitmap, kCursor, kIcon };

inline constexpr uint16_t kTypeCursor = 1;
inline constexpr uint16_t kTypeBitmap = 2;
inline constexpr uint16_t kTypeIcon = 3;
inline constexpr uint16_t kTypeGroupCursor = 12;
inline constexpr uint16_t kTypeGroupIcon = 14;

struct PictureFile {
  std::string name;  // as the script wrote it
  std::string path;  // where it was found
  std::vector<uint8_t> bytes;
};

// `statement` carries the name, memory options and place of the statement;
// image_number is the number the image of a cursor or icon gets.
std::vector<Resource> picture_resources(PictureKind kind, const Resource& statement, const PictureFile& file,
                                        uint16_t image_number);

// The type of the image resource of a cursor or icon.
uint16_t image_type(PictureKind kind);

}  // namespace pnv::rc
