// Any bytes as a menu template: the parser never reads outside them, a
// failure names an offset inside them, and a menu it accepts, written out
// again in the same layout, reads back as the same tree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "menu_template.h"

namespace {

#ifndef PNV_FUZZ_CHECK_FAILED
#define PNV_FUZZ_CHECK_FAILED() __builtin_trap()
#endif

void check(bool condition) {
  if (!condition) PNV_FUZZ_CHECK_FAILED();
}

void put_word(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// The layout of menu_template.h; extra header bytes are not kept, so none
// are written.
void write_level(std::vector<uint8_t>& out, const std::vector<pnv::user::MenuTemplateItem>& items, int depth) {
  check(!items.empty() && depth <= pnv::user::kMaxMenuDepth);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    check((item.options & pnv::user::kMenuTemplateEnd) == 0);
    const bool last = i + 1 == items.size();
    put_word(out, static_cast<uint16_t>(item.options | (last ? pnv::user::kMenuTemplateEnd : 0)));
    if (!item.is_popup()) put_word(out, item.id);
    check(item.is_popup() ? item.id == 0 : item.items.empty());
    out.insert(out.end(), item.text.begin(), item.text.end());
    out.push_back(0);
    if (item.is_popup()) write_level(out, item.items, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const auto first = pnv::user::parse_menu_template(bytes);
  if (!first.ok) {
    check(first.error_offset <= size && !first.error.empty());
    return 0;
  }
  std::vector<uint8_t> again;
  put_word(again, 0);
  put_word(again, 0);
  write_level(again, first.value.items, 0);
  // Past the header, what it read comes back byte for byte.
  const size_t extra = bytes[2] | (bytes[3] << 8);
  check(again.size() - 4 + extra <= size - 4 && std::equal(again.begin() + 4, again.end(), bytes.begin() + 4 + extra));
  const auto second = pnv::user::parse_menu_template(again);
  check(second.ok && second.value.items == first.value.items);
  return 0;
}
