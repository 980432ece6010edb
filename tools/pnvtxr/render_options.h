// The command line of `pnvtxr render`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "number_text.h"
#include "param_block.h"

namespace pnv::tool {

enum class OutputKind { kPng, kBmp };

struct RenderOptions {
  ParamRequest params;
  Size size;
  uint32_t clr_used = 0;  // zero colour-table entries between header and pixels
  uint8_t fill = 0;       // every pixel-area byte before the call
  bool block = false;     // write the block as the engine left it
  std::filesystem::path output;
  OutputKind kind = OutputKind::kPng;
};

struct RenderParse {
  std::optional<RenderOptions> options;
  std::string error;  // names the bad argument
};

// Arguments after the word "render".
RenderParse parse_render_options(std::span<const std::string> args);

// Bytes of the bitmap block: 40-byte header, colour table, rows; 0 when it
// would not fit a 32-bit size.
uint32_t block_size(Size size, uint32_t clr_used);

}  // namespace pnv::tool
