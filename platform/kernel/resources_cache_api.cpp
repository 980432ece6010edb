// LoadResource, LockResource and FreeResource.
//
// A loaded resource is a copy in a moveable global block, so callers may
// write to it (the measurement controls keep state in a loaded control
// table) and GlobalSize and friends work on it as on the original platform.
// Loading the same resource again hands out the same block and counts the
// load; the block goes with the last FreeResource.
#include "resources_cache.h"

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "export_guard.h"
#include "resources_lookup.h"

namespace pnv::kernel {
namespace {

using ResourceKey = std::pair<HINSTANCE, HRSRC>;

struct Loaded {
  HGLOBAL block = 0;
  unsigned loads = 0;
};

struct ResourceCache {
  std::mutex mutex;
  std::map<ResourceKey, Loaded> by_resource;
  std::map<HGLOBAL, ResourceKey> by_block;
};

ResourceCache& cache() {
  static ResourceCache* c = new ResourceCache;
  return *c;
}

HGLOBAL copy_to_global(const PNV_RESOURCE_ENTRY& entry) {
  // An empty resource still gets a block of one byte, so that it can be
  // locked like any other.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, entry.size == 0 ? 1 : entry.size);
  if (block == 0) return 0;
  void* p = GlobalLock(block);
  if (!p) {
    GlobalFree(block);
    return 0;
  }
  if (entry.size != 0) std::memcpy(p, entry.data, entry.size);
  GlobalUnlock(block);
  return block;
}

}  // namespace

void release_module_resources(HINSTANCE instance) {
  ResourceCache& c = cache();
  std::lock_guard guard(c.mutex);
  auto it = c.by_resource.lower_bound(ResourceKey{instance, 0});
  while (it != c.by_resource.end() && it->first.first == instance) {
    GlobalFree(it->second.block);
    c.by_block.erase(it->second.block);
    it = c.by_resource.erase(it);
  }
}

}  // namespace pnv::kernel

using pnv::kernel::ResourceCache;

extern "C" {

HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource) noexcept {
  return pnv::guarded(0, [&]() -> HGLOBAL {
    const PNV_RESOURCE_ENTRY* entry = pnv::kernel::resource_entry(instance, resource);
    if (!entry) return 0;
    ResourceCache& c = pnv::kernel::cache();
    std::lock_guard guard(c.mutex);
    auto [it, inserted] = c.by_resource.try_emplace({instance, resource});
    if (!inserted) {
      ++it->second.loads;
      return it->second.block;
    }
    HGLOBAL block = pnv::kernel::copy_to_global(*entry);
    if (block == 0) {
      c.by_resource.erase(it);
      return 0;
    }
    // Both maps hold the block or neither does: a failing allocator gives
    // the block back rather than leave it loaded with no way to free it.
    try {
      c.by_block[block] = it->first;
    } catch (...) {
      GlobalFree(block);
      c.by_resource.erase(it);
      throw;
    }
    it->second = {block, 1};
    return block;
  });
}

void FAR* LockResource(HGLOBAL loaded) noexcept {
  return pnv::guarded(nullptr, [&]() -> void FAR* { return GlobalLock(loaded); });
}

BOOL FreeResource(HGLOBAL loaded) noexcept {
  return pnv::guarded(FALSE, [&]() -> BOOL {
    ResourceCache& c = pnv::kernel::cache();
    std::lock_guard guard(c.mutex);
    auto found = c.by_block.find(loaded);
    if (found == c.by_block.end()) return TRUE;
    auto it = c.by_resource.find(found->second);
    if (--it->second.loads == 0) {
      GlobalFree(loaded);
      c.by_resource.erase(it);
      c.by_block.erase(found);
    }
    return FALSE;
  });
}

}  // extern "C"
