// The kit's counted start-up and shut-down. The first UI_INIT makes what
// every kit control, roll-up, menu and cursor of every client program
// shares; the UI_SHUTDOWN that balances the last one releases it in the
// reverse spirit. A start-up that cannot finish undoes what it did, so a
// later attempt starts from a clean slate and nothing is left behind.
#include "ctlclass_state.h"
#include "export_guard.h"
#include "foundation/fatal_report.h"
#include "foundation/library_instance.h"
#include "kit_shared.h"
#include "pnvmem40.h"
#include "spinner_state.h"
#include "ui_init_steps.h"
#include "uikit.h"
#include "walctl/walctl_shared.h"

using namespace pnv::utl::kit;

namespace {

// UI_INIT calls not yet balanced, shared by every client.
INT16 g_count = 0;

// What a start-up got as far as, so that a failure part-way (an
// exception out of a later step included) undoes exactly that.
struct Progress {
  bool memory = false;
  HBMBREGISTRY registry = 0;
};

void undo(const Progress& done) {
  release_menu_bitmaps();
  free_wait_cursors();
  release_rollup_brushes();
  if (done.registry != 0) BMBSHUTDOWN(done.registry);
  set_kit_button_registry(0);
  release_control_class_objects();
  if (done.memory) MemShutdown();
}

bool run_start_steps(Progress& done) {
  create_control_class_objects();
  done.memory = MemStartup() != 0;
  if (!done.memory) return false;
  done.registry = BMBINIT(pnv::utl::library_instance(), 1);
  if (done.registry == 0) return false;
  set_kit_button_registry(done.registry);
  load_rollup_metrics();
  pnv::utl::load_fatal_report_texts();
  pnv::utl::walctl::load_unit_names();
  load_wait_cursors();
  load_menu_bitmaps();  // the menus do without their bitmaps
  return true;
}

bool start_kit() {
  Progress done;
  try {
    if (run_start_steps(done)) return true;
  } catch (...) {
    undo(done);
    throw;
  }
  undo(done);
  return false;
}

void stop_kit() {
  release_menu_bitmaps();
  release_control_class_objects();
  release_rollup_brushes();
  free_wait_cursors();
  release_spinner_cursor();
  BMBSHUTDOWN(kit_button_registry());
  set_kit_button_registry(0);
  MemShutdown();
}

}  // namespace

extern "C" {

PNV_API WORD UI_INIT(void) noexcept {
  return pnv::guarded(static_cast<WORD>(0), [] {
    if (g_count <= 0) {
      g_count = 0;
      if (!start_kit()) return static_cast<WORD>(0);
    }
    ++g_count;
    return static_cast<WORD>(1);
  });
}

PNV_API void UI_SHUTDOWN(void) noexcept {
  pnv::guarded([] {
    // An unbalanced shut-down finds nothing to release and leaves the count
    // at 0, so the next start-up still starts.
    if (g_count <= 0) return;
    if (--g_count == 0) stop_kit();
  });
}

}  // extern "C"
