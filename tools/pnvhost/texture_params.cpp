#include "texture_params.h"

#include <string_view>

#include "param_block.h"

namespace pnv::host {
namespace {

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

StyleControls style_controls(const pnv::texture::TxrStyleInfo& style) {
  StyleControls c;
  for (const pnv::texture::TxrWordInfo& w : style.words) {
    const std::string_view name = w.name;
    if (name == "seed") {
      if (!c.seed) c.seed = w.index;
    } else if (name == "colour1-red") {
      c.colours[0] = w.index;
    } else if (name == "colour2-red") {
      c.colours[1] = w.index;
    } else if (!starts_with(name, "colour") && name != "brightness" && !starts_with(name, "seed") && !c.detail) {
      c.detail = w.index;
      c.detail_min = w.min;
      c.detail_max = w.max;
    }
  }
  return c;
}

TXR_PARAMS default_params(const pnv::texture::TxrStyleInfo& style) {
  pnv::tool::ParamRequest request;
  request.style = style.number;
  return pnv::tool::build_params(request, &style).params;
}

bool style_is_offered(const pnv::texture::TxrStyleInfo& style) { return !style.words.empty(); }

}  // namespace pnv::host
