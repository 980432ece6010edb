// What the status bar says about the picture: the read-out of its size and
// date in the program's formats, and, in the second panel, its style and
// the zoom.
#pragma once

#include <string>

#include "host_dialogs.h"
#include "picture.h"

namespace pnv::host {

// The two panels' texts, apart.
struct StatusTexts {
  std::string readout;
  std::string view;
};

// path: the picture's file, empty for a new picture (the style is shown).
StatusTexts picture_status_texts(const Picture& picture, const std::string& path, const StatusFormats& formats,
                                 double date);

// Today as a date value (days since 30 December 1899, no time of day).
double today_date();
// The day a file was last changed, as a date value; today when it has none.
double file_date(const std::string& dos_path);
// The name of a file without its folder ("C:\\PNVHOST\\CLOUDS.BMP": "CLOUDS.BMP").
std::string file_title(const std::string& dos_path);

}  // namespace pnv::host
