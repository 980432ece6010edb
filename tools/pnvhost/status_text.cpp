/*
 * Builds the two texts of the status bar from the picture, and the day values that go with them.
 * Without a bitmap the read-out says so and the second text stays empty; otherwise the second is
 * the file's name, or the style when there is no path, followed by the zoom.
 */
#include "status_text.h"

#include <ctime>

#include "style_catalog.h"
#include "win16.h"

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

StatusTexts picture_status_texts(const Picture& picture, const std::string& path, const StatusFormats& formats,
                                 double date) {
  StatusTexts texts;
  if (picture.dib() == 0) {
    texts.readout = "No picture";
    return texts;
  }
  texts.readout = format_status_text(formats, PictureFacts{picture.width(), picture.height(), 96, date});
  const auto* style = pnv::texture::txr_style_info(picture.params().w[0]);
  if (!path.empty()) {
    texts.view = file_title(path);
  } else {
    // A style number the catalogue does not know is shown as it is, such as style 7.
    texts.view = style != nullptr ? style->name : "style " + std::to_string(picture.params().w[0]);
  }
  texts.view += ", zoom ";
  texts.view += zoom_text(picture.zoom());
  return texts;
}

namespace {

// A date value from seconds since 1 January 1970, the day only; 25569 days
// lie between 30 December 1899 and that day.
double date_of_seconds(long long seconds) {
  constexpr double kUnixEpoch = 25569.0;
  // The integer division drops the time of day: 172799 seconds give 1, so 25570.
  return kUnixEpoch + static_cast<double>(seconds / 86400);
}

}  // namespace

double today_date() { return date_of_seconds(static_cast<long long>(std::time(nullptr))); }

double file_date(const std::string& dos_path) {
  PNV_FILE_STATUS status{};
  if (PnvGetFileStatus(dos_path.c_str(), &status) != 0) return today_date();
  return date_of_seconds(static_cast<long long>(status.modified));
}

std::string file_title(const std::string& dos_path) {
  // The colon counts too, so C:CLOUDS.BMP, without a folder, gives CLOUDS.BMP.
  const size_t cut = dos_path.find_last_of("\\:");
  return cut == std::string::npos ? dos_path : dos_path.substr(cut + 1);
}

}  // namespace pnv::host
