#include "styles_listing.h"

#include <iomanip>

#include "style_catalog.h"

namespace pnv::tool {

void print_styles(std::ostream& out) {
  for (const auto& style : pnv::texture::txr_style_catalog()) {
    out << std::setw(5) << style.number << "  " << style.name << ": " << style.summary << '\n';
    for (const auto& word : style.words) {
      const std::string index = "W[" + std::to_string(word.index) + "]";
      const std::string range = std::to_string(word.min) + ".." + std::to_string(word.max);
      out << "         " << std::left << std::setw(6) << index << std::setw(22) << word.name << std::setw(13) << range
          << "default " << std::setw(6) << word.default_value << std::right << "  " << word.meaning << '\n';
    }
  }
}

}  // namespace pnv::tool
