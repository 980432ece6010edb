// LoadCursor, LoadIcon, DestroyCursor and DestroyIcon.
//
// As on the original platform, a cursor or icon is its loaded image
// resource: loading it again hands out the same handle, and a module's
// cursors go away with the module.
#include "cursor_load.h"

#include <cstring>

#include "cursor_icon_image.h"
#include "kernel.h"

namespace pnv::user {
namespace {

constexpr size_t kDirectoryHeaderSize = 6;
constexpr size_t kDirectoryEntrySize = 14;

uint16_t word_at(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The number of the image the group directory lists first: a group made by
// the resource compiler holds one image.
WORD image_number(HINSTANCE instance, HRSRC group, CursorIconKind kind) {
  const DWORD size = SizeofResource(instance, group);
  const HGLOBAL loaded = LoadResource(instance, group);
  if (loaded == 0) return 0;
  WORD number = 0;
  const auto* bytes = static_cast<const uint8_t*>(LockResource(loaded));
  const WORD type = kind == CursorIconKind::kIcon ? 1 : 2;
  if (bytes != nullptr && size >= kDirectoryHeaderSize + kDirectoryEntrySize && word_at(bytes) == 0 &&
      word_at(bytes + 2) == type && word_at(bytes + 4) >= 1) {
    number = word_at(bytes + kDirectoryHeaderSize + kDirectoryEntrySize - 2);
  }
  if (bytes != nullptr) UnlockResource(loaded);
  FreeResource(loaded);
  return number;
}

bool is_cursor_icon(HANDLE handle) { return CursorIconLock(handle).valid(); }

BOOL destroy_cursor_icon(HANDLE handle) {
  if (is_stock_cursor_icon(handle) || !is_cursor_icon(handle)) return FALSE;
  if (FreeResource(handle) != FALSE) return FALSE;
  if (GlobalSize(handle) == 0) forget_cursor(handle);
  return TRUE;
}

}  // namespace

HANDLE load_cursor_icon(HINSTANCE instance, LPCSTR name, CursorIconKind kind) {
  const bool icon = kind == CursorIconKind::kIcon;
  const HRSRC group = FindResource(instance, name, icon ? RT_GROUP_ICON : RT_GROUP_CURSOR);
  if (group == 0) return 0;
  const WORD number = image_number(instance, group, kind);
  if (number == 0) return 0;
  const HRSRC image = FindResource(instance, MAKEINTRESOURCE(number), icon ? RT_ICON : RT_CURSOR);
  if (image == 0) return 0;
  const HGLOBAL loaded = LoadResource(instance, image);
  if (loaded == 0) return 0;
  // Reading the image can run out of memory: the resource goes back then.
  bool valid = false;
  try {
    valid = is_cursor_icon(loaded);
  } catch (...) {
    valid = false;
  }
  if (!valid) {
    FreeResource(loaded);
    return 0;
  }
  return loaded;
}

}  // namespace pnv::user

using pnv::user::CursorIconKind;

extern "C" {

PNV_API HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (instance == 0) return pnv::user::stock_cursor_icon(name, CursorIconKind::kCursor);
  return pnv::user::load_cursor_icon(instance, name, CursorIconKind::kCursor);
}

PNV_API HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  if (instance == 0) return pnv::user::stock_cursor_icon(name, CursorIconKind::kIcon);
  return pnv::user::load_cursor_icon(instance, name, CursorIconKind::kIcon);
}

PNV_API BOOL DestroyCursor(HCURSOR cursor) { return pnv::user::destroy_cursor_icon(cursor); }

PNV_API BOOL DestroyIcon(HICON icon) { return pnv::user::destroy_cursor_icon(icon); }

}  // extern "C"
