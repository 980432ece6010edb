// The parameter block a render passes to the engine, from the style table's
// defaults and the words given on the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pnvtxr.h"
#include "style_catalog.h"

namespace pnv::tool {

// One word set on the command line, by number (--seed, --word) or by its
// name in the style table (--set).
struct WordSetting {
  std::string option;             // as typed, for messages
  std::optional<unsigned> index;  // W[index]; empty when set by name
  std::string name;
  uint16_t value = 0;
};

struct ParamRequest {
  uint16_t style = 0;
  std::vector<uint16_t> words;        // --words: W[0], W[1], ... in order
  std::vector<WordSetting> settings;  // in command-line order
};

struct ParamResult {
  TXR_PARAMS params{};
  std::string error;  // names the bad argument; empty on success
};

// The style's defaults, overlaid by --words, overlaid by the single-word
// settings in the order given, so a later setting of a word wins. W[0] is the
// style number throughout; a word list or setting that gives it another value
// is an error. `info` may be null for a number the table does not describe:
// its words then default to 0 and cannot be set by name.
ParamResult build_params(const ParamRequest& request, const pnv::texture::TxrStyleInfo* info);

// The word of the style with the given name, or null.
const pnv::texture::TxrWordInfo* find_word(const pnv::texture::TxrStyleInfo& info, std::string_view name);

}  // namespace pnv::tool
