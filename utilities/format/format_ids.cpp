#include "format_ids.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pnv::utl::format {

namespace {

struct InternTable {
  // The texts own their bytes; the map's keys view them, so each text is
  // kept once. A deque-like vector of strings would move short strings, so
  // the texts are held by pointer.
  std::vector<std::unique_ptr<std::string>> texts;
  std::unordered_map<std::string_view, WORD> ids;
};

InternTable& table() {
  static InternTable* t = new InternTable;  // lives for the process, like atoms
  return *t;
}

constexpr size_t kCapacity = 0x10000 - kFirstFormatId;

}  // namespace

WORD intern_format_text(std::string_view text) {
  if (text.empty() || text.size() > kMaxStoredLength) return 0;
  InternTable& t = table();
  if (auto it = t.ids.find(text); it != t.ids.end()) return it->second;
  if (t.texts.size() >= kCapacity) return 0;
  auto owned = std::make_unique<std::string>(text);
  const WORD id = static_cast<WORD>(kFirstFormatId + t.texts.size());
  const std::string_view key = *owned;
  t.texts.push_back(std::move(owned));
  try {
    t.ids.emplace(key, id);
  } catch (...) {
    t.texts.pop_back();
    throw;
  }
  return id;
}

int format_id_index(WORD id) {
  if (id < kFirstFormatId) return -1;
  const size_t index = id - kFirstFormatId;
  return index < table().texts.size() ? static_cast<int>(index) : -1;
}

size_t format_text_count() { return table().texts.size(); }

DWORD g_epoch = 0;

DWORD format_texts_epoch() { return g_epoch; }

void forget_format_texts() {
  ++g_epoch;
  table().ids.clear();
  table().texts.clear();
}

std::string_view format_text_of(WORD id) {
  const int index = format_id_index(id);
  return index < 0 ? std::string_view() : std::string_view(*table().texts[static_cast<size_t>(index)]);
}

}  // namespace pnv::utl::format
