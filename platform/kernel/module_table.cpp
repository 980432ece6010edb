// Module instances: each library and host program registers once at load.
#include <mutex>
#include <string>
#include <vector>

#include "kernel.h"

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
  static ModuleTable* t = new ModuleTable;
  return *t;
}

}  // namespace

extern "C" {

HINSTANCE PnvRegisterModule(const char* name, const PNV_RESOURCE_TABLE* resources) {
  ModuleTable& t = table();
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
}

void PnvUnregisterModule(HINSTANCE instance) {
  ModuleTable& t = table();
  std::lock_guard guard(t.mutex);
  if (instance != 0 && instance < t.modules.size()) t.modules[instance] = Module{};
}

}  // extern "C"
