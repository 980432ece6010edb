#include "list_edit.h"

namespace pnv::utl::listman {
namespace {

// Room the offset array must gain for `needed` more bytes of words, in
// steps of 4 so that one spare word is usually left for the next change.
DWORD growth_for(DWORD spare, DWORD needed) { return needed > spare ? ((needed - spare + 3) & ~DWORD{3}) : 0; }

// What a change that adds data takes from the block: the old and new total
// lengths and how far the data area moves up for the new offset words.
struct Room {
  DWORD total;
  DWORD growth;
  DWORD new_total;
};

// Grows the block for `words` more bytes of offsets and `length` bytes of
// data; false, with the list as it was, when it cannot.
bool make_room(LockedList& list, DWORD words, WORD length, Room& room) {
  const ListView v = list.view();
  room.total = v.total_length();
  room.growth = growth_for(v.spare(), words);
  room.new_total = room.total + room.growth + length;
  if (!fits_block(room.new_total)) return false;
  return room.new_total == room.total || list.resize(room.new_total);
}

void copy_in(BYTE* to, const void* data, WORD length) {
  if (data != nullptr && length != 0) std::memcpy(to, data, length);
}

// Closes the bytes of element i in the data area; the offsets after it come
// down by its length. The header's total length is left to the caller.
void close_element_bytes(ListView& v, WORD i) {
  const WORD length = v.length(i);
  if (length == 0) return;
  move_bytes(v.base(), v.offset(i + 1), v.offset(i), v.total_length() - v.offset(i + 1));
  v.add_to_offsets(DWORD{i} + 1, v.count(), -length);
}

// Ends a change that made the list shorter; the list is already whole.
bool shrink_to(LockedList& list, DWORD new_total, const std::vector<BYTE>& old_contents) {
  return list.shrink(new_total, old_contents);
}

}  // namespace

bool append_element(LockedList& list, const void* data, WORD length) {
  const DWORD n = list.view().count();
  Room room;
  if (!make_room(list, 2, length, room)) return false;
  ListView v = list.view();
  const DWORD data_start = v.offset(0);
  move_bytes(v.base(), data_start, data_start + room.growth, room.total - data_start);
  v.add_to_offsets(0, n, static_cast<int>(room.growth));
  v.set_offset(n + 1, v.offset(n) + length);
  v.set_count(n + 1);
  v.set_total_length(room.new_total);
  copy_in(v.element(n), data, length);
  return true;
}

bool insert_element(LockedList& list, WORD i, const void* data, WORD length) {
  const DWORD n = list.view().count();
  Room room;
  if (!make_room(list, 2, length, room)) return false;
  ListView v = list.view();
  const DWORD data_start = v.offset(0);
  const DWORD start = v.offset(i);
  move_bytes(v.base(), start, start + room.growth + length, room.total - start);
  if (i > 0) move_bytes(v.base(), data_start, data_start + room.growth, start - data_start);
  // Words i..n move up one place; word i then appears twice.
  move_bytes(v.base(), v.offset_position(i), v.offset_position(DWORD{i} + 1), 2 * (n - i + 1));
  v.add_to_offsets(0, i, static_cast<int>(room.growth));
  v.add_to_offsets(DWORD{i} + 1, n + 1, static_cast<int>(room.growth + length));
  v.set_count(n + 1);
  v.set_total_length(room.new_total);
  copy_in(v.element(i), data, length);
  return true;
}

bool put_element_beyond(LockedList& list, WORD i, const void* data, WORD length) {
  const DWORD n = list.view().count();
  Room room;
  if (!make_room(list, 2 * (DWORD{i} - n + 1), length, room)) return false;
  ListView v = list.view();
  const DWORD data_start = v.offset(0);
  move_bytes(v.base(), data_start, data_start + room.growth, room.total - data_start);
  v.add_to_offsets(0, n, static_cast<int>(room.growth));
  const WORD end = v.offset(n);
  for (DWORD k = n + 1; k <= i; ++k) v.set_offset(k, end);
  v.set_offset(DWORD{i} + 1, end + length);
  v.set_count(DWORD{i} + 1);
  v.set_total_length(room.new_total);
  copy_in(v.element(i), data, length);
  return true;
}

bool resize_element(LockedList& list, WORD i, const void* data, WORD length) {
  ListView v = list.view();
  const DWORD total = v.total_length();
  const WORD old_length = v.length(i);
  // Removing the element would free its word, inserting it again would take
  // the spare word; the net effect is one spare word less when there was one.
  const int dropped = v.spare() >= 2 ? 2 : 0;
  const long new_total = static_cast<long>(total) - old_length + length - dropped;
  if (!fits_block(static_cast<DWORD>(new_total))) return false;
  const bool grows = new_total > static_cast<long>(total);
  if (grows && !list.resize(static_cast<DWORD>(new_total))) return false;
  const std::vector<BYTE> old_contents = grows ? std::vector<BYTE>() : list.snapshot();
  v = list.view();
  const DWORD data_start = v.offset(0);
  const DWORD start = v.offset(i);
  const DWORD end = v.offset(DWORD{i} + 1);
  const int tail_shift = length - old_length - dropped;
  // The elements before i go first: with a short new element the tail comes
  // down over the last bytes they leave.
  move_bytes(v.base(), data_start, data_start - dropped, start - data_start);
  move_bytes(v.base(), end, end + tail_shift, total - end);
  v.add_to_offsets(0, i, -dropped);
  v.add_to_offsets(DWORD{i} + 1, v.count(), tail_shift);
  v.set_total_length(static_cast<DWORD>(new_total));
  copy_in(v.element(i), data, length);
  return grows || shrink_to(list, static_cast<DWORD>(new_total), old_contents);
}

bool remove_element(LockedList& list, WORD i, void* buffer, WORD size) {
  ListView v = list.view();
  const DWORD total = v.total_length();
  const DWORD n = v.count();
  const WORD length = v.length(i);
  const DWORD spare = v.spare();
  const std::vector<BYTE> old_contents = list.snapshot();
  copy_out(v.element(i), length, buffer, size);
  close_element_bytes(v, i);
  const DWORD data_end = total - length;
  DWORD dropped = 0;
  if (spare < 2) {
    // The freed word becomes the spare one.
    move_bytes(v.base(), v.offset_position(DWORD{i} + 1), v.offset_position(i), 2 * (n - i));
  } else {
    // There is a spare word already: close the gap and give the 2 bytes back.
    move_bytes(v.base(), v.offset_position(DWORD{i} + 1), v.offset_position(i), data_end - v.offset_position(i + 1));
    dropped = 2;
    v.add_to_offsets(0, n - 1, -2);
  }
  v.set_count(n - 1);
  const DWORD new_total = data_end - dropped;
  v.set_total_length(new_total);
  return shrink_to(list, new_total, old_contents);
}

bool clear_element(LockedList& list, WORD i, void* buffer, WORD size) {
  ListView v = list.view();
  const DWORD total = v.total_length();
  const WORD length = v.length(i);
  copy_out(v.element(i), length, buffer, size);
  if (length == 0) return true;
  const std::vector<BYTE> old_contents = list.snapshot();
  close_element_bytes(v, i);
  v.set_total_length(total - length);
  return shrink_to(list, total - length, old_contents);
}

bool clear_elements(LockedList& list, const std::vector<bool>& marked) {
  ListView v = list.view();
  const std::vector<BYTE> old_contents = list.snapshot();
  // From the last element down, so each move carries as little as it can.
  for (DWORD i = v.count(); i-- > 0;) {
    if (!marked[i]) continue;
    const WORD length = v.length(i);
    close_element_bytes(v, static_cast<WORD>(i));
    v.set_total_length(v.total_length() - length);
  }
  return shrink_to(list, v.total_length(), old_contents);
}

WORD first_free_slot(const ListView& list) {
  WORD i = 0;
  while (i < list.count() && !list.is_free(i)) ++i;
  return i;
}

bool fill_free_slot(LockedList& list, WORD i, const void* data, WORD length) {
  ListView v = list.view();
  const DWORD total = v.total_length();
  const DWORD new_total = total + length;
  if (!fits_block(new_total)) return false;
  if (new_total != total && !list.resize(new_total)) return false;
  v = list.view();
  const DWORD start = v.offset(i);
  move_bytes(v.base(), start, start + length, total - start);
  v.add_to_offsets(DWORD{i} + 1, v.count(), length);
  v.set_total_length(new_total);
  copy_in(v.element(i), data, length);
  return true;
}

}  // namespace pnv::utl::listman
