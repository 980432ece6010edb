// The engine's counted start-up and shutdown and its international
// settings.
#include "format.h"
#include "format_guard.h"
#include "symbol_set.h"
#include "text_copy.h"
#include "uikit.h"

namespace pnv::utl::format {
namespace {

// FMTFORMATINIT calls not yet balanced, shared by every client.
WORD g_start_count = 0;

}  // namespace
}  // namespace pnv::utl::format

using namespace pnv::utl::format;

extern "C" {

PNV_API WORD FMTFORMATINIT(void) {
  if (g_start_count == 0) {
    MemStartup();
    UI_INIT();  // ignored: formatting works without the kit
    guarded<int>(0, [] {
      load_symbol_sets();
      return 1;
    });
  }
  ++g_start_count;
  return 1;
}

PNV_API WORD FMTFORMATSHUTDOWN(void) {
  // An unbalanced shutdown is ignored rather than wrapping the count, which
  // would keep the next start-up from starting anything.
  if (g_start_count == 0) return 1;
  if (--g_start_count == 0) {
    UI_SHUTDOWN();
    MemShutdown();
  }
  return 1;
}

PNV_API WORD FMTHANDLEWININIFORMATCHANGES(DWORD unused) {
  (void)unused;
  guarded<int>(0, [] {
    read_intl_settings();
    return 1;
  });
  return 1;
}

PNV_API LPSTR FMTGETLISTSEP(LPSTR destination, WORD size) {
  copy_to_destination(display_set().list.view(), destination, size);
  return destination;
}

}  // extern "C"
