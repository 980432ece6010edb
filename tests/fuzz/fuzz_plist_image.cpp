// Any flat property-list image: reading it must never touch bytes outside
// the image, and a list it accepts must then walk, look up, change, dump
// and copy out again without a single fatal report or stray byte.
//
// Input: one control byte, then the image. Control bit 0 set: the bytes are
// the whole image, its own length field first (the buffer is padded with
// zeros to cover what that field claims). Clear: the bytes are the block,
// the image takes as many as the block's first word says (at most all of
// them) with that count as its length field, and the bytes after it drive a
// few changes of the rebuilt list.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kernel.h"
#include "plist.h"
#include "testsupport.h"

namespace {

int g_boxes = 0;

INT16 count_box(void*, HWND, LPCSTR, LPCSTR, UINT) {
  ++g_boxes;
  return 0;
}

// The tests replay this target over its seeds and their mutations and
// define how a failed check is told; under libFuzzer it is a crash.
#ifndef PNV_FUZZ_CHECK_FAILED
#define PNV_FUZZ_CHECK_FAILED() __builtin_trap()
#endif

void check(bool condition) {
  if (!condition) PNV_FUZZ_CHECK_FAILED();
}

DWORD g_sum = 0;
DWORD g_walked = 0;

// Reads every byte, so a value reaching outside its block shows at once.
INT16 CALLBACK touch_value(void FAR* value, WORD id, WORD length, DWORD user) {
  const auto* bytes = static_cast<const BYTE*>(value);
  for (WORD i = 0; i < length; ++i) g_sum += bytes[i];
  ++g_walked;
  return 1;
}

// Every value reached by index and by id agrees with itself.
void look_up_everything(HPLIST plist) {
  g_walked = 0;
  const INT16 count = PLIST_ENUM(plist, touch_value, 0);
  check(count >= 0 && g_walked == static_cast<DWORD>(count));
  auto* locked = static_cast<BYTE*>(MemLock(plist, MEM_LOCK_READ));
  check(locked != nullptr);
  check(PLIST_LSIZE(locked) == count && PLIST_LLENGTH(locked) <= MemSize(plist));
  for (INT16 i = 0; i < count; ++i) {
    WORD id = 0, length = 0;
    const auto* value = static_cast<const BYTE*>(PLIST_LGETITH(locked, i, &id, &length));
    check(value != nullptr && value >= locked && value + length <= locked + PLIST_LLENGTH(locked));
    WORD found_length = 0;
    check(PLIST_GETPROP(locked, id, &found_length) != nullptr);
    BYTE buffer[64];
    const INT16 got = PLIST_UGETPROP(plist, id, buffer, sizeof buffer);
    check(got >= 0 && got <= static_cast<INT16>(sizeof buffer));
    PLIST_EXISTPROP(plist, id);
    PLIST_PROPSIZE(plist, id);
    PLIST_GETWORDPROP(plist, id);
  }
  check(PLIST_LGETITH(locked, count, nullptr, nullptr) == nullptr);
  MemUnlock(plist);
}

void change(HPLIST plist, const uint8_t* data, size_t size) {
  for (size_t i = 0; i + 3 <= size && i < 3 * 16; i += 3) {
    const WORD id = static_cast<WORD>(data[i] | data[i + 1] << 8);
    const WORD length = data[i + 2] % 24;  // 0 removes
    static const BYTE kValue[24] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    // Only a list near the largest block may refuse, and silently.
    const bool near_limit = MemSize(plist) + length + 4 > 65535;
    const INT16 result = PLIST_PUTPROP(plist, id, kValue, length);
    check(result == 0 || (result == -1 && near_limit));
  }
}

// Written out and read back, the list is the same list.
void copy_round_trip(HPLIST plist) {
  std::vector<BYTE> image(4 + MemSize(plist));
  check(PLIST_COPYTOADDRESS(image.data(), plist) == image.data() + image.size());
  HPLIST again = 0;
  const void* end = PLIST_READFROMADDRESS(image.data(), &again);
  // Rebuilt, a block is 2 bytes longer than its image says: that must fit.
  if (MemSize(plist) + 2 > 65535) {
    check(end == nullptr && again == 0);
    return;
  }
  check(end == image.data() + image.size() && again != 0);
  const auto* a = static_cast<const BYTE*>(MemLock(plist, MEM_LOCK_READ));
  const auto* b = static_cast<const BYTE*>(MemLock(again, MEM_LOCK_READ));
  check(std::memcmp(a, b, PLIST_LLENGTH(a)) == 0);
  MemUnlock(again);
  MemUnlock(plist);
  PLIST_DTOR(again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool own_length = data[0] & 1;
  const uint8_t* bytes = data + 1;
  size_t count = size - 1;
  std::vector<BYTE> image;
  size_t image_length = 0;
  if (own_length) {
    if (count < 4) return 0;
    image.assign(bytes, bytes + count);
    image_length = static_cast<WORD>(image[0] | image[1] << 8);  // only the low word counts
    if (image.size() < 4 + image_length) image.resize(4 + image_length, 0);
  } else {
    const size_t stated = count >= 2 ? static_cast<size_t>(bytes[0] | bytes[1] << 8) : count;
    image_length = stated < count ? stated : count;
    const DWORD length = static_cast<DWORD>(image_length);
    image.resize(4);
    std::memcpy(image.data(), &length, 4);
    image.insert(image.end(), bytes, bytes + image_length);
  }
  const uint8_t* rest = own_length ? bytes + count : bytes + image_length;
  const size_t rest_size = own_length ? 0 : count - image_length;

  PnvSetMessageBoxResponder(count_box, nullptr);
  g_boxes = 0;
  PnvDebugCaptureStart();
  const DWORD handles = PnvGlobalHandleCount();
  HPLIST plist = 12345;
  const void* end = PLIST_READFROMADDRESS(image.data(), &plist);
  if (end == nullptr) {
    check(plist == 0);
  } else {
    check(end == image.data() + 4 + image_length && plist != 0);
    look_up_everything(plist);
    DBUGSHOWPLISTVERBOSE(plist);
    change(plist, rest, rest_size);
    look_up_everything(plist);
    copy_round_trip(plist);
    HPLIST copy = PLIST_DUPCTOR(plist);
    check(copy != 0);
    PLIST_DTOR(copy);
    PLIST_DTOR(plist);
  }
  check(g_boxes == 0);
  check(PnvGlobalHandleCount() == handles);
  PnvDebugCaptureStop();
  PnvSetMessageBoxResponder(nullptr, nullptr);
  return 0;
}
