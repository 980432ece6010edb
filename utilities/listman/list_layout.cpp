#include "list_layout.h"

namespace pnv::utl::listman {
namespace {

// The offsets from word 0 to word count() never fall and end at the total
// length, so every element lies in the data area.
bool offsets_rise_to_end(const ListView& list) {
  WORD previous = list.offset(0);
  for (DWORD i = 1; i <= list.count(); ++i) {
    const WORD next = list.offset(i);
    if (next < previous) return false;
    previous = next;
  }
  return previous == list.total_length();
}

}  // namespace

bool is_sound_list(const BYTE* base, DWORD size) {
  if (base == nullptr || size < sizeof(LISTHEADER)) return false;
  const ListView list(const_cast<BYTE*>(base));
  if (list.total_length() > size || list.spa_offset() < sizeof(LISTHEADER)) return false;
  // offsets_end() is computed in 32 bits, so a huge count cannot wrap; the
  // array must be inside the list before any offset word is read.
  if (list.offsets_end() > list.total_length()) return false;
  if (list.offset(0) < list.offsets_end()) return false;
  return offsets_rise_to_end(list);
}

bool is_sound_plist(const BYTE* base, DWORD size) {
  if (base == nullptr || size < sizeof(PLISTHEADER)) return false;
  const ListView list(const_cast<BYTE*>(base));
  if (list.total_length() > size || list.spa_offset() < sizeof(PLISTHEADER)) return false;
  const DWORD ids_end = list.spa_prop() + 2 * DWORD{list.count()};
  if (list.spa_prop() != list.offsets_end() || ids_end > list.total_length()) return false;
  if (list.offset(0) != ids_end) return false;
  return offsets_rise_to_end(list);
}

bool locked_list_sane(const BYTE* base) {
  if (base == nullptr) return false;
  const ListView list(const_cast<BYTE*>(base));
  return list.spa_offset() >= sizeof(LISTHEADER) && list.offsets_end() <= list.total_length();
}

bool locked_plist_sane(const BYTE* base) {
  if (base == nullptr) return false;
  const ListView list(const_cast<BYTE*>(base));
  return list.spa_offset() >= sizeof(PLISTHEADER) && list.spa_prop() >= list.offsets_end() &&
         list.spa_prop() + 2 * DWORD{list.count()} <= list.total_length();
}

bool element_within(const BYTE* base, DWORD i) {
  const ListView list(const_cast<BYTE*>(base));
  if (i >= list.count()) return false;
  const WORD start = list.offset(i);
  const WORD end = list.offset(i + 1);
  return start >= list.offsets_end() && start <= end && end <= list.total_length();
}

}  // namespace pnv::utl::listman
