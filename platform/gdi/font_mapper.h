// The font mapper: which installed face, file and size a logical font
// stands for.
#pragma once

#include <memory>

#include "font_realized.h"
#include "font_table.h"
#include "gdi.h"

namespace pnv::gdi {

// The face named by the request when the table has it installed; else the
// first installed fallback for its pitch and family (then the fallbacks of
// no family). A face without the asked style's file simulates it from the
// regular one. An empty choice (no face) when nothing is installed.
FontChoice choose_font(const LOGFONT& request, const FontTable& table);

// The realised font for a request, shared by equal requests; null when no
// font can be loaded.
std::shared_ptr<RealizedFont> realize_font(const LOGFONT& request);

}  // namespace pnv::gdi
