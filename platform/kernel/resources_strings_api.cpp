// LoadString: one string of a module's string table.
//
// Reads the compiled bundle directly instead of going through LoadResource:
// the result is the same, and a text lookup takes no global block, so fault
// injection on global memory does not make texts disappear.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "export_guard.h"
#include "resources_lookup.h"

namespace pnv::kernel {
namespace {

// String index of its bundle, or an empty view when the bundle ends first.
std::string_view string_in_bundle(const PNV_RESOURCE_ENTRY& bundle, unsigned index) {
  DWORD at = 0;
  for (unsigned i = 0; at < bundle.size; ++i) {
    const DWORD length = bundle.data[at];
    if (at + 1 + length > bundle.size) break;
    if (i == index) return {reinterpret_cast<const char*>(bundle.data + at + 1), length};
    at += 1 + length;
  }
  return {};
}

}  // namespace
}  // namespace pnv::kernel

extern "C" {

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int buffer_size) noexcept {
  return pnv::guarded(0, [&]() -> int {
    if (!buffer || buffer_size <= 0) return 0;
    std::string_view text;
    if (const PNV_RESOURCE_ENTRY* bundle = pnv::kernel::find_string_bundle(instance, id))
      text = pnv::kernel::string_in_bundle(*bundle, id % 16);
    const size_t copied = std::min(text.size(), static_cast<size_t>(buffer_size - 1));
    if (copied != 0) std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
  });
}

}  // extern "C"
