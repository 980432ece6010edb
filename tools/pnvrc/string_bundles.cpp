#include "string_bundles.h"

#include <array>

namespace pnv::rc {

std::vector<Resource> make_string_bundles(const Script& script) {
  std::vector<Resource> bundles;
  auto it = script.strings.begin();
  while (it != script.strings.end()) {
    const unsigned bundle = it->first / 16u + 1u;
    std::array<const std::string*, 16> slots{};
    Resource r;
    r.where = it->second.where;
    for (; it != script.strings.end() && it->first / 16u + 1u == bundle; ++it)
      slots[it->first % 16u] = &it->second.text;
    r.type = ResourceId{{}, kTypeString};
    r.name = ResourceId{{}, static_cast<uint16_t>(bundle)};
    r.flags = script.string_flags;
    for (const std::string* s : slots) {
      r.data.push_back(static_cast<uint8_t>(s ? s->size() : 0));
      if (s) r.data.insert(r.data.end(), s->begin(), s->end());
    }
    bundles.push_back(std::move(r));
  }
  return bundles;
}

}  // namespace pnv::rc
