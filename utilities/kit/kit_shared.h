// What the kit's start-up makes for the rest of the kit: the library's own
// button registry and the wait-cursor family. The start-up sets and loads
// them; until it has, the registry is 0 and the wait cursor shows no frames.
#pragma once

#include "bmb.h"

namespace pnv::utl::kit {

HBMBREGISTRY kit_button_registry();
void set_kit_button_registry(HBMBREGISTRY registry);

// The ten frames, cursor resources 3150 to 3159 of the library; a frame
// that cannot be loaded stays 0. Loading again first frees what is loaded.
void load_wait_cursors();
void free_wait_cursors();
// The kit's face, shadow and highlight brushes, made by the start-up from
// the nearest colours the screen offers; 0 before (painting with a 0 brush
// draws nothing).
struct KitBrushes {
  HBRUSH face = 0;
  HBRUSH shadow = 0;
  HBRUSH highlight = 0;
};
const KitBrushes& kit_brushes();
void set_kit_brushes(const KitBrushes& brushes);

// Frame 0..9 of the family (0 when not loaded).
HCURSOR wait_cursor_frame(int frame);

}  // namespace pnv::utl::kit
