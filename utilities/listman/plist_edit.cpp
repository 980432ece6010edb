#include "plist_edit.h"

namespace pnv::utl::listman {
namespace {

// A new property takes an offset word and an id word.
constexpr DWORD kWordsPerValue = 4;

bool shrink_to(LockedList& list, DWORD new_total, const std::vector<BYTE>& old_contents) {
  return list.shrink(new_total, old_contents);
}

}  // namespace

WORD plist_position(const ListView& list, WORD id, bool* found) {
  *found = false;
  WORD i = 0;
  for (; i < list.count(); ++i) {
    const WORD here = list.id(i);
    if (here == id) {
      *found = true;
      break;
    }
    if (here < id) break;
  }
  return i;
}

bool insert_value(LockedList& list, WORD i, WORD id, const void* data, WORD length) {
  ListView v = list.view();
  const DWORD total = v.total_length();
  const DWORD n = v.count();
  const DWORD new_total = total + length + kWordsPerValue;
  if (!fits_block(new_total)) return false;
  if (!list.resize(new_total)) return false;
  v = list.view();
  BYTE* base = v.base();
  const DWORD data_start = v.offset(0);
  const DWORD start = v.offset(i);
  const DWORD spa_prop = v.spa_prop();
  // Everything moves up; the highest region goes first. The id array is in
  // reverse value order: the ids of values i.. come first, those of values
  // before i after the gap for the new id.
  const DWORD ids_after = n - i;
  move_bytes(base, start, start + length + kWordsPerValue, total - start);
  move_bytes(base, data_start, data_start + kWordsPerValue, start - data_start);
  move_bytes(base, spa_prop + 2 * ids_after, spa_prop + 2 * ids_after + 4, 2 * DWORD{i});
  move_bytes(base, spa_prop, spa_prop + 2, 2 * ids_after);
  move_bytes(base, v.offset_position(i), v.offset_position(DWORD{i} + 1), 2 * (n - i + 1));
  store_word(base, spa_prop + 2 + 2 * ids_after, id);
  if (i > 0) v.add_to_offsets(0, DWORD{i} - 1, kWordsPerValue);
  v.set_offset(i, start + kWordsPerValue);
  v.add_to_offsets(DWORD{i} + 1, n + 1, static_cast<int>(length + kWordsPerValue));
  v.set_count(n + 1);
  v.set_spa_prop(spa_prop + 2);
  v.set_total_length(new_total);
  if (data != nullptr) {
    std::memcpy(v.element(i), data, length);
  } else if (i < n) {
    std::memset(v.element(i), 0, length);
  }
  return true;
}

bool replace_value(LockedList& list, WORD i, const void* data, WORD length) {
  ListView v = list.view();
  const DWORD total = v.total_length();
  const int delta = length - v.length(i);
  const DWORD new_total = total + delta;
  if (!fits_block(new_total)) return false;
  if (delta > 0 && !list.resize(new_total)) return false;
  const std::vector<BYTE> old_contents = delta > 0 ? std::vector<BYTE>() : list.snapshot();
  v = list.view();
  const DWORD end = v.offset(DWORD{i} + 1);
  move_bytes(v.base(), end, end + delta, total - end);
  v.add_to_offsets(DWORD{i} + 1, v.count(), delta);
  v.set_total_length(new_total);
  if (data != nullptr) std::memcpy(v.element(i), data, length);
  return delta > 0 || shrink_to(list, new_total, old_contents);
}

bool remove_value(LockedList& list, WORD i) {
  ListView v = list.view();
  BYTE* base = v.base();
  const DWORD total = v.total_length();
  const DWORD n = v.count();
  const DWORD length = v.length(i);
  const DWORD data_start = v.offset(0);
  const DWORD start = v.offset(i);
  const DWORD end = v.offset(DWORD{i} + 1);
  const DWORD spa_prop = v.spa_prop();
  const DWORD ids_after = n - 1 - i;  // ids of the values after i, stored first
  const std::vector<BYTE> old_contents = list.snapshot();
  // Everything moves down; the lowest region goes first.
  move_bytes(base, v.offset_position(DWORD{i} + 1), v.offset_position(i), 2 * (n - i));
  move_bytes(base, spa_prop, spa_prop - 2, 2 * ids_after);
  move_bytes(base, spa_prop + 2 * (ids_after + 1), spa_prop + 2 * ids_after - 2, 2 * DWORD{i});
  move_bytes(base, data_start, data_start - kWordsPerValue, start - data_start);
  move_bytes(base, end, end - length - kWordsPerValue, total - end);
  if (i > 0) v.add_to_offsets(0, DWORD{i} - 1, -static_cast<int>(kWordsPerValue));
  v.add_to_offsets(i, n - 1, -static_cast<int>(length + kWordsPerValue));
  const DWORD new_total = total - length - kWordsPerValue;
  v.set_count(n - 1);
  v.set_spa_prop(spa_prop - 2);
  v.set_total_length(new_total);
  return shrink_to(list, new_total, old_contents);
}

}  // namespace pnv::utl::listman
