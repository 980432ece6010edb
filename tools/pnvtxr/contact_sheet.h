// One picture showing many renders side by side, each labelled.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "image_io.h"

namespace pnv::tool {

struct SheetTile {
  std::string label;                             // e.g. "13 clouds"
  std::optional<pnv::image_io::DibImage> image;  // none: the render failed
};

// Tiles in rows of up to eight, in the order given, each with its label
// underneath; all tiles are drawn at tile_width x tile_height.
pnv::image_io::DibImage make_contact_sheet(std::span<const SheetTile> tiles, uint32_t tile_width, uint32_t tile_height);

}  // namespace pnv::tool
