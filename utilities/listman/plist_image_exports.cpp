// Flat images of property lists: a 32-bit length L, then the L bytes of the
// list's block. Hosts keep them inside their own records and files, so an
// image is read only after its header has been found to describe a sound
// property list inside those L bytes.
#include "export_guard.h"
#include "list_create.h"

using namespace pnv::utl::listman;

namespace {

constexpr DWORD kLengthFieldSize = 4;

DWORD load_dword(const BYTE* p) {
  DWORD value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

}  // namespace

extern "C" {

PNV_API void FAR* PLIST_COPYTOADDRESS(void FAR* destination, HPLIST plist) noexcept {
  return pnv::guarded(nullptr, [&]() -> void FAR* {
    if (destination == nullptr) return nullptr;
    LockedList locked(plist, MEM_LOCK_WRITE, Shape::plist);
    if (!locked) return nullptr;
    const DWORD length = MemSize(plist);
    auto* out = static_cast<BYTE*>(destination);
    std::memcpy(out, &length, kLengthFieldSize);
    std::memcpy(out + kLengthFieldSize, locked.base(), length);
    return out + kLengthFieldSize + length;
  });
}

PNV_API const void FAR* PLIST_READFROMADDRESS(const void FAR* source, HPLIST FAR* out) noexcept {
  return pnv::guarded(nullptr, [&]() -> const void FAR* {
    if (out == nullptr) return nullptr;
    *out = 0;
    if (source == nullptr) return nullptr;
    const auto* image = static_cast<const BYTE*>(source);
    // Only the low word of the length counts: no list block is larger.
    const WORD length = static_cast<WORD>(load_dword(image));
    const BYTE* bytes = image + kLengthFieldSize;
    if (!is_sound_plist(bytes, length)) return nullptr;
    // The new block is an empty list of the image's length, 2 bytes longer
    // than that; the image's header then governs.
    const MEMHANDLE plist = create_list(length, Shape::plist);
    if (plist == 0) return nullptr;
    {
      LockedList locked(plist, MEM_LOCK_WRITE, Shape::plist);
      if (!locked) {
        MemFree(plist);
        return nullptr;
      }
      std::memcpy(locked.base(), bytes, length);
    }
    *out = plist;
    return bytes + length;
  });
}

}  // extern "C"
