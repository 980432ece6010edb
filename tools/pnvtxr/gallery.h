// `pnvtxr gallery DIR`: one PNG per style of the table, and a contact sheet.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "style_catalog.h"

namespace pnv::tool {

// "013_clouds.png": the number, then the name in lower case with anything
// but letters, digits and hyphens replaced by hyphens, so that every name
// makes one plain file inside the folder.
std::string gallery_file_name(const pnv::texture::TxrStyleInfo& style);

// Exit status: 0, 3 when the engine failed a style (the others are still
// written), 1 when a file cannot be written.
int run_gallery(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);

}  // namespace pnv::tool
