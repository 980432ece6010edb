#include "status_text.h"

#include "style_catalog.h"

namespace pnv::host {
namespace {

const char* zoom_text(Zoom zoom) {
  switch (zoom) {
    case Zoom::kHalf:
      return "1:2";
    case Zoom::kTwo:
      return "2:1";
    case Zoom::kFour:
      return "4:1";
    case Zoom::kOne:
      break;
  }
  return "1:1";
}

}  // namespace

std::string picture_status_text(const Picture& picture) {
  if (picture.dib() == 0) return "No picture";
  const auto* style = pnv::texture::txr_style_info(picture.params().w[0]);
  std::string text = style != nullptr ? style->name : "style " + std::to_string(picture.params().w[0]);
  text += "   " + std::to_string(picture.width()) + " x " + std::to_string(picture.height()) + " pixels";
  text += "   zoom ";
  text += zoom_text(picture.zoom());
  return text;
}

}  // namespace pnv::host
