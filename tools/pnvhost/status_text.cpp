#include "status_text.h"

#include <ctime>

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

StatusTexts picture_status_texts(const Picture& picture, const StatusFormats& formats, double date) {
  StatusTexts texts;
  if (picture.dib() == 0) {
    texts.readout = "No picture";
    return texts;
  }
  texts.readout = format_status_text(formats, PictureFacts{picture.width(), picture.height(), 96, date});
  const auto* style = pnv::texture::txr_style_info(picture.params().w[0]);
  texts.view = style != nullptr ? style->name : "style " + std::to_string(picture.params().w[0]);
  texts.view += ", zoom ";
  texts.view += zoom_text(picture.zoom());
  return texts;
}

double today_date() {
  // 25569 days lie between 30 December 1899 and 1 January 1970.
  constexpr double kUnixEpoch = 25569.0;
  const auto days = static_cast<long long>(std::time(nullptr) / 86400);
  return kUnixEpoch + static_cast<double>(days);
}

}  // namespace pnv::host
