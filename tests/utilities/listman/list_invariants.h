// Checks of the layout every change must leave behind.
#pragma once

#include "listman_fixture.h"

namespace pnv::test {

// A block list: the block holds exactly its total length, the offset array
// is followed by 0 or 2 spare bytes, and the offsets rise to the end.
inline ::testing::AssertionResult compact_list(HLIST list) {
  const Bytes b = block_bytes(list);
  if (b.size() < 6) return ::testing::AssertionFailure() << "block of " << b.size() << " bytes";
  const WORD total = word_at(b, 0), n = word_at(b, 2), spa = word_at(b, 4);
  if (total != b.size()) return ::testing::AssertionFailure() << "total " << total << " in " << b.size();
  const size_t spare = word_at(b, spa) - (spa + 2u * (n + 1));
  if (spare != 0 && spare != 2) return ::testing::AssertionFailure() << "spare " << spare;
  for (WORD i = 0; i < n; ++i) {
    if (word_at(b, spa + 2 * i) > word_at(b, spa + 2 * (i + 1))) return ::testing::AssertionFailure() << "word " << i;
  }
  if (word_at(b, spa + 2 * n) != total) return ::testing::AssertionFailure() << "last word";
  return ::testing::AssertionSuccess();
}

// A property list: no spare words, ids falling in value order, no empty
// value, the block exactly its total length.
inline ::testing::AssertionResult compact_plist(HPLIST plist) {
  const Bytes b = block_bytes(plist);
  if (b.size() < 8) return ::testing::AssertionFailure() << "block of " << b.size() << " bytes";
  const WORD total = word_at(b, 0), n = word_at(b, 2), spa = word_at(b, 4), prop = word_at(b, 6);
  if (total != b.size()) return ::testing::AssertionFailure() << "total " << total << " in " << b.size();
  if (prop != spa + 2 * (n + 1)) return ::testing::AssertionFailure() << "spaProp " << prop;
  if (word_at(b, spa) != prop + 2 * n) return ::testing::AssertionFailure() << "first offset";
  for (WORD i = 0; i < n; ++i) {
    if (word_at(b, spa + 2 * i) >= word_at(b, spa + 2 * (i + 1))) return ::testing::AssertionFailure() << "value " << i;
    if (i + 1 < n && word_at(b, prop + 2 * i) >= word_at(b, prop + 2 * (i + 1))) {
      return ::testing::AssertionFailure() << "id order at " << i;
    }
  }
  if (word_at(b, spa + 2 * n) != total) return ::testing::AssertionFailure() << "last word";
  return ::testing::AssertionSuccess();
}

// The elements as the block's offsets delimit them, read straight from the
// bytes (for checks that must not cost a call per element).
inline std::vector<std::string> elements_in_block(const Bytes& b) {
  std::vector<std::string> out;
  const WORD n = word_at(b, 2), spa = word_at(b, 4);
  for (WORD i = 0; i < n; ++i) {
    const WORD start = word_at(b, spa + 2 * i), end = word_at(b, spa + 2 * (i + 1));
    out.emplace_back(b.begin() + start, b.begin() + end);
  }
  return out;
}

}  // namespace pnv::test
