#include "format_cache.h"

#include <array>
#include <vector>

#include "format.h"
#include "format_ids.h"

namespace pnv::utl::format {

namespace {

struct Entry {
  std::array<std::unique_ptr<PreparedFormat>, 4> by_kind;
};

struct Cache {
  std::vector<Entry> entries;  // by identifier index
  DWORD generation = 0;
  DWORD epoch = 0;
};

Cache& cache() {
  static Cache* c = new Cache;
  return *c;
}

std::unique_ptr<PreparedFormat> prepare(std::string_view stored, WORD kind) {
  auto p = std::make_unique<PreparedFormat>();
  p->kind = kind;
  switch (kind) {
    case FMT_KIND_NUMERIC:
      p->numeric = prepare_numeric(stored);
      break;
    case FMT_KIND_LINEAR:
      p->linear = prepare_linear(stored);
      break;
    case FMT_KIND_DATETIME:
      p->datetime = prepare_datetime(stored);
      break;
    default:
      p->general = prepare_general(stored);
      break;
  }
  return p;
}

}  // namespace

const PreparedFormat* prepared_format(WORD id, WORD kind) {
  const int index = format_id_index(id);
  if (index < 0) return nullptr;
  if (kind < FMT_KIND_GENERAL || kind > FMT_KIND_NUMERIC) kind = FMT_KIND_GENERAL;
  Cache& c = cache();
  if (c.generation != symbols_generation() || c.epoch != format_texts_epoch()) {
    c.entries.clear();
    c.generation = symbols_generation();
    c.epoch = format_texts_epoch();
  }
  if (c.entries.size() <= static_cast<size_t>(index)) c.entries.resize(static_cast<size_t>(index) + 1);
  std::unique_ptr<PreparedFormat>& slot = c.entries[static_cast<size_t>(index)].by_kind[kind - 1];
  if (!slot) slot = prepare(format_text_of(id), kind);
  return slot.get();
}

}  // namespace pnv::utl::format
