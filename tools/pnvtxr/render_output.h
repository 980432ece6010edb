// Writing a rendered block to the file the command line names.
#pragma once

#include "image_io.h"
#include "render.h"
#include "render_options.h"

namespace pnv::tool {

// PNG or BMP of the pixel area, or with `block` the whole block behind a BMP
// file header, exactly as the engine left it.
pnv::image_io::Status write_render_output(const Rendered& rendered, const RenderJob& job, const RenderOptions& options);

}  // namespace pnv::tool
