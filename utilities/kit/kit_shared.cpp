#include "kit_shared.h"

#include <array>

#include "foundation/library_instance.h"
#include "pnvutl40_ids.h"
#include "win16.h"

namespace pnv::utl::kit {

namespace {

HBMBREGISTRY g_registry = 0;
KitBrushes g_brushes;
std::array<HCURSOR, IDCUR_WAIT_FRAMES> g_wait_cursors{};

}  // namespace

HBMBREGISTRY kit_button_registry() { return g_registry; }
void set_kit_button_registry(HBMBREGISTRY registry) { g_registry = registry; }

const KitBrushes& kit_brushes() { return g_brushes; }
void set_kit_brushes(const KitBrushes& brushes) { g_brushes = brushes; }

void load_wait_cursors() {
  free_wait_cursors();
  for (int i = 0; i < IDCUR_WAIT_FRAMES; ++i)
    g_wait_cursors[i] = LoadCursor(library_instance(), MAKEINTRESOURCE(IDCUR_WAIT_FIRST + i));
}

void free_wait_cursors() {
  for (HCURSOR& c : g_wait_cursors) {
    if (c != 0) DestroyCursor(c);
    c = 0;
  }
}

HCURSOR wait_cursor_frame(int frame) { return frame >= 0 && frame < IDCUR_WAIT_FRAMES ? g_wait_cursors[frame] : 0; }

}  // namespace pnv::utl::kit
