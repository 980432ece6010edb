#include "param_block.h"

namespace pnv::tool {
namespace {

uint16_t as_word(int32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

std::string style_mismatch(const std::string& option, uint16_t value, uint16_t style) {
  return option + ": W[0] is the style number; it gives " + std::to_string(value) + " but --style is " +
         std::to_string(style);
}

}  // namespace

const pnv::texture::TxrWordInfo* find_word(const pnv::texture::TxrStyleInfo& info, std::string_view name) {
  for (const auto& word : info.words)
    if (name == word.name) return &word;
  return nullptr;
}

ParamResult build_params(const ParamRequest& request, const pnv::texture::TxrStyleInfo* info) {
  ParamResult out;
  uint16_t* w = out.params.w;
  if (info)
    for (const auto& word : info->words)
      if (word.index < TXR_PARAM_WORDS) w[word.index] = as_word(word.default_value);
  w[0] = request.style;

  if (request.words.size() > TXR_PARAM_WORDS) {
    out.error = "--words: at most " + std::to_string(TXR_PARAM_WORDS) + " values (W[0] to W[24])";
    return out;
  }
  if (!request.words.empty() && request.words[0] != request.style) {
    out.error = style_mismatch("--words", request.words[0], request.style);
    return out;
  }
  for (size_t k = 0; k < request.words.size(); ++k) w[k] = request.words[k];

  for (const WordSetting& s : request.settings) {
    unsigned index = 0;
    if (s.index) {
      index = *s.index;
    } else if (const auto* word = info ? find_word(*info, s.name) : nullptr) {
      index = word->index;
    } else {
      out.error = s.option + ": style " + std::to_string(request.style) + " has no word named '" + s.name +
                  "' (pnvtxr styles lists them)";
      return out;
    }
    if (index >= TXR_PARAM_WORDS) {
      out.error = s.option + ": words are W[0] to W[24]";
      return out;
    }
    if (index == 0 && s.value != request.style) {
      out.error = style_mismatch(s.option, s.value, request.style);
      return out;
    }
    w[index] = s.value;
  }
  return out;
}

}  // namespace pnv::tool
