// The spinner's drag cursor, loaded when a spinner first needs it and
// freed by the kit's last shut-down.
#pragma once

#include "win16.h"

namespace pnv::utl::kit {

HCURSOR spinner_drag_cursor();
void release_spinner_cursor();

}  // namespace pnv::utl::kit
