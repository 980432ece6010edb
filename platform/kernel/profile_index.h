// A hash index of a settings file's names: open addressing over plain
// numbers (positions in the document), so that building it for a hundred
// thousand names costs one array and no allocation per name, and copying a
// document copies the index as it is. The caller hashes names without
// regard to case and says which filed number has the name looked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pnv::kernel {

// FNV-1a over the name folded to upper case (ASCII letters only, as DOS
// folds), started from seed so that one name hashes apart in each section.
inline uint64_t folded_name_hash(std::string_view name, uint64_t seed = 0) {
  uint64_t h = 14695981039346656037ull ^ (seed * 0x9E3779B97F4A7C15ull);
  for (char c : name) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    h = (h ^ static_cast<unsigned char>(upper)) * 1099511628211ull;
  }
  return h;
}

class ProfileIndex {
 public:
  // Empties the index and makes room for up to names entries.
  void reset(size_t names) {
    size_t capacity = 16;
    while (capacity < 2 * names) capacity *= 2;
    m_slots.assign(capacity, kEmpty);
  }

  // The number filed under the name that same(number) recognises.
  template <typename Same>
  std::optional<uint64_t> find(uint64_t hash, Same same) const {
    if (m_slots.empty()) return std::nullopt;
    for (size_t i = slot_of(hash);; i = (i + 1) & (m_slots.size() - 1)) {
      if (m_slots[i] == kEmpty) return std::nullopt;
      if (same(m_slots[i])) return m_slots[i];
    }
  }

  // Files number unless the name is filed already; answers whether it did.
  // reset must have made room for it.
  template <typename Same>
  bool insert(uint64_t hash, uint64_t number, Same same) {
    for (size_t i = slot_of(hash);; i = (i + 1) & (m_slots.size() - 1)) {
      if (m_slots[i] == kEmpty) {
        m_slots[i] = number;
        return true;
      }
      if (same(m_slots[i])) return false;
    }
  }

 private:
  static constexpr uint64_t kEmpty = ~uint64_t{0};
  size_t slot_of(uint64_t hash) const { return static_cast<size_t>(hash ^ (hash >> 29)) & (m_slots.size() - 1); }

  std::vector<uint64_t> m_slots;
};

}  // namespace pnv::kernel
