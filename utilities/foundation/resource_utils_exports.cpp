// Raw-data resources of a module, loaded and locked in one step.
#include "export_guard.h"
#include "kernel.h"
#include "utils.h"

extern "C" {

PNV_API void FAR* VRNGETRESOURCE(HINSTANCE instance, DWORD unused1, WORD unused2, WORD id, HGLOBAL FAR* resource,
                                 void FAR* FAR* data) noexcept {
  return pnv::guarded(nullptr, [&]() -> void FAR* {
    *resource = 0;
    *data = nullptr;
    const HRSRC found = FindResource(instance, MAKEINTRESOURCE(id), RT_RCDATA);
    if (found == 0) return nullptr;
    *resource = LoadResource(instance, found);
    if (*resource == 0) return nullptr;
    *data = LockResource(*resource);
    if (*data == nullptr) {
      // A caller seeing no address takes the resource for absent and would
      // never free it.
      FreeResource(*resource);
      *resource = 0;
    }
    return *data;
  });
}

PNV_API BOOL VRNFREERESOURCE(HGLOBAL resource) noexcept {
  GlobalUnlock(resource);
  return FreeResource(resource);
}

}  // extern "C"
