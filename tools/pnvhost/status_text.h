// What the status bar says about the picture.
#pragma once

#include <string>

#include "picture.h"

namespace pnv::host {

std::string picture_status_text(const Picture& picture);

}  // namespace pnv::host
