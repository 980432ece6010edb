// Module instances: each library and host program registers once at load.
#include "module_table.h"

#include <mutex>
#include <string>
#include <vector>

#include "export_guard.h"
#include "resources_cache.h"

namespace pnv::kernel {
namespace {

struct Module {
  std::string name;
  const PNV_RESOURCE_TABLE* resources = nullptr;
  bool in_use = false;
};

struct ModuleTable {
  std::mutex mutex;
  std::vector<Module> modules = std::vector<Module>(1);  // slot 0 is "no instance"
};

ModuleTable& table() {
  // Never destroyed: modules unregister from their destructors, which may run
  // after this file's static objects are gone.
  static ModuleTable* t = new ModuleTable;
  return *t;
}

}  // namespace

const PNV_RESOURCE_TABLE* module_resources(HINSTANCE instance) {
  ModuleTable& t = table();
  std::lock_guard guard(t.mutex);
  if (instance == 0 || instance >= t.modules.size() || !t.modules[instance].in_use) return nullptr;
  return t.modules[instance].resources;
}

}  // namespace pnv::kernel

using pnv::kernel::Module;
using pnv::kernel::ModuleTable;

extern "C" {

HINSTANCE PnvRegisterModule(const char* name, const PNV_RESOURCE_TABLE* resources) noexcept {
  return pnv::guarded(0, [&]() -> HINSTANCE {
    ModuleTable& t = pnv::kernel::table();
    std::lock_guard guard(t.mutex);
    for (size_t i = 1; i < t.modules.size(); ++i) {
      if (!t.modules[i].in_use) {
        t.modules[i] = Module{name ? name : "", resources, true};
        return static_cast<HINSTANCE>(i);
      }
    }
    if (t.modules.size() > 0xFFFF) return 0;
    t.modules.push_back(Module{name ? name : "", resources, true});
    return static_cast<HINSTANCE>(t.modules.size() - 1);
  });
}

void PnvUnregisterModule(HINSTANCE instance) noexcept {
  pnv::guarded([&] {
    ModuleTable& t = pnv::kernel::table();
    std::lock_guard guard(t.mutex);
    if (instance == 0 || instance >= t.modules.size() || !t.modules[instance].in_use) return;
    t.modules[instance] = Module{};
    // Resources the module left loaded go with it, as when Windows unloads a
    // module; done under the table's lock so that no new module can take the
    // slot and load into it first.
    pnv::kernel::release_module_resources(instance);
  });
}

}  // extern "C"
