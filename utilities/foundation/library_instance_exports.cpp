// Load and unload of the library. Loading only records the instance (and
// registers the library's resources with it); each family starts itself
// through its own start-up call.
#include "library_instance.h"

#include "kernel.h"

PNV_DECLARE_RESOURCES(pnvutl40);

namespace pnv::utl {
namespace {

HINSTANCE g_instance = 0;

__attribute__((constructor)) void library_load() { g_instance = PNV_RESOURCE_HOOK(pnvutl40)("PNVUTL40"); }
__attribute__((destructor)) void library_unload() { PnvUnregisterModule(g_instance); }

constexpr int kTextBufferSize = 128;

char* load_text(char (&buffer)[kTextBufferSize], UINT id) {
  LoadString(g_instance, id, buffer, kTextBufferSize);
  return buffer;
}

}  // namespace

HINSTANCE library_instance() { return g_instance; }

// Static buffers: the texts are shared state, like the rest of the library's
// data; each loader owns one.
char* UtlLoadText1(UINT id) {
  static char buffer[kTextBufferSize];
  return load_text(buffer, id);
}

char* UtlLoadText2(UINT id) {
  static char buffer[kTextBufferSize];
  return load_text(buffer, id);
}

char* UtlLoadText3(UINT id) {
  static char buffer[kTextBufferSize];
  return load_text(buffer, id);
}

}  // namespace pnv::utl

extern "C" PNV_API INT16 WEP(INT16 exit_type) { return 1; }
