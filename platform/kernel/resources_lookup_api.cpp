// FindResource and SizeofResource: matching types and names of either kind.
#include "resources_lookup.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>

#include "export_guard.h"
#include "module_table.h"

namespace pnv::kernel {
namespace {

// What a caller asked for: a number (MAKEINTRESOURCE or "#123") or a string.
struct ResourceKey {
  std::optional<WORD> id;
  std::string_view name;
};

std::optional<WORD> parse_number_name(std::string_view text) {
  if (text.size() < 2 || text.size() > 6 || text[0] != '#') return std::nullopt;
  DWORD value = 0;
  for (char c : text.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<DWORD>(c - '0');
  }
  if (value > 0xFFFF) return std::nullopt;
  return static_cast<WORD>(value);
}

ResourceKey make_key(LPCSTR given) {
  if (IS_INTRESOURCE(given)) return ResourceKey{static_cast<WORD>(reinterpret_cast<uintptr_t>(given)), {}};
  std::string_view text(given);
  if (auto id = parse_number_name(text)) return ResourceKey{id, {}};
  return ResourceKey{std::nullopt, text};
}

bool same_name_ignoring_case(std::string_view a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool matches(const ResourceKey& key, const PNV_RESOURCE_ID& id) {
  if (key.id) return id.name == nullptr && id.id == *key.id;
  return id.name != nullptr && same_name_ignoring_case(key.name, id.name);
}

}  // namespace

const PNV_RESOURCE_ENTRY* resource_entry(HINSTANCE instance, HRSRC resource) {
  const PNV_RESOURCE_TABLE* table = module_resources(instance);
  if (!table || resource == 0 || resource > table->count) return nullptr;
  return &table->entries[resource - 1];
}

HRSRC find_resource_entry(const PNV_RESOURCE_TABLE* table, LPCSTR name, LPCSTR type) {
  if (!table) return 0;
  const ResourceKey name_key = make_key(name);
  const ResourceKey type_key = make_key(type);
  const DWORD count = table->count < 0xFFFF ? table->count : 0xFFFF;
  for (DWORD i = 0; i < count; ++i) {
    const PNV_RESOURCE_ENTRY& e = table->entries[i];
    if (matches(type_key, e.type) && matches(name_key, e.name)) return static_cast<HRSRC>(i + 1);
  }
  return 0;
}

const PNV_RESOURCE_ENTRY* find_string_bundle(HINSTANCE instance, UINT id) {
  const WORD bundle = static_cast<WORD>(id / 16 + 1);
  HRSRC found = find_resource_entry(module_resources(instance), MAKEINTRESOURCE(bundle), RT_STRING);
  return found ? resource_entry(instance, found) : nullptr;
}

}  // namespace pnv::kernel

extern "C" {

HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type) noexcept {
  return pnv::guarded(0, [&]() -> HRSRC {
    return pnv::kernel::find_resource_entry(pnv::kernel::module_resources(instance), name, type);
  });
}

DWORD SizeofResource(HINSTANCE instance, HRSRC resource) noexcept {
  return pnv::guarded(0, [&]() -> DWORD {
    const PNV_RESOURCE_ENTRY* entry = pnv::kernel::resource_entry(instance, resource);
    return entry ? entry->size : 0;
  });
}

}  // extern "C"
