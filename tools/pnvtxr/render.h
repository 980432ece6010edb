// One call of the texture engine on a freshly made bitmap block.
#pragma once

#include <cstdint>
#include <string>

#include "global_block.h"
#include "image_io.h"
#include "number_text.h"
#include "pnvtxr.h"

namespace pnv::tool {

struct RenderJob {
  TXR_PARAMS params{};
  Size size;
  uint32_t clr_used = 0;
  uint8_t fill = 0;
};

enum class RenderStatus { kOk, kNoMemory, kEngineFailed, kBadBlock };

struct Rendered {
  RenderStatus status = RenderStatus::kOk;
  std::string message;  // one line when not ok
  GlobalBlock block;    // as the engine left it (may be none after a failure)
};

// Makes the block (header, zero colour table, pixel area filled with the fill
// byte), calls the engine and checks that what comes back still holds the
// pixel area.
Rendered render_texture(const RenderJob& job);

// Where the pixel area of a rendered block lies: 40-byte header, then
// clr_used colour-table entries.
uint32_t pixel_offset(uint32_t clr_used);

// The pixel area of a locked rendered block.
pnv::image_io::DibPixels pixel_view(const LockedBlock& lock, const RenderJob& job);

}  // namespace pnv::tool
